#pragma once
// The garbage bag of the trash corner (view 2), printed with the bin lock's shapes ("mark"). The
// net (item 1006) dropped on it catches the fluttering figures: a cut-scene shows the cardboard
// man of view 4 and brings the closed box into the corner. The magic hand (item 1011) lies here too.

#include "framework/CloseUpLayer.h"

namespace engine::ui {
class ImageView;
}

class GarbageBag2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "GarbageBag2.csb";
    static constexpr float SCENE_TIME = 16.0f;
    static constexpr float GROW_SCALE = 1.65f;

    static GarbageBag2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    using ObjectLayer::close;
    void close();

protected:
    GarbageBag2() = default;
    ~GarbageBag2() override;

private:
    engine::ui::ImageView* item = nullptr;
    engine::ui::ImageView* touch = nullptr;
    engine::ui::ImageView* net = nullptr;
    // Set by the first use of the net: a second move in the same frame finds it done.
    bool netting = false;
};
