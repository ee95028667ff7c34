#pragma once
// The rubbish corner close-up of view 2: the hub of the bin, the garbage bag and, once the net
// has caught the fluttering figures, the cardboard box. The magic hand (item 1011) lies here too.

#include "framework/CloseUpLayer.h"

namespace engine {
class Node;
namespace ui {
class ImageView;
}
}  // namespace engine

class TrashView2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TrashView2.csb";
    static constexpr float BOX_WAIT = 3.0f;
    static constexpr float FIGURE_BEAT = 0.2f;
    static constexpr float FIGURE_HOVER = 10.0f;

    static TrashView2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    // The flutter both close-ups of the corner give their figures "1", "2", "3" (index 0 to 2):
    // the two frames toggle every beat while the figure hovers, the middle one against the others.
    static void flutter(engine::Node* figure, int index);

protected:
    TrashView2() = default;

private:
    engine::ui::ImageView* cardboard = nullptr;
    engine::ui::ImageView* net = nullptr;
    engine::ui::ImageView* cardboardClose = nullptr;
    engine::ui::ImageView* cardboardOpen = nullptr;
    engine::ui::ImageView* hand = nullptr;
    engine::ui::ImageView* handWithBox = nullptr;
};
