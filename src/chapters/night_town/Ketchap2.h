#pragma once
// The ketchup stand by the square (view 2). The brush (item 1002) dipped in it becomes the red
// brush (item 1003) the flag painting needs; the box and the opened box follow the rubbish corner.

#include "framework/CloseUpLayer.h"

namespace engine::ui {
class ImageView;
}

class Ketchap2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Ketchap2.csb";
    static constexpr float BLOCK_TIME = 2.2f;
    static constexpr float INK_DELAY = 1.0f;

    static Ketchap2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    using ObjectLayer::close;
    void close();

protected:
    Ketchap2() = default;

private:
    engine::ui::ImageView* box = nullptr;
    engine::ui::ImageView* touch = nullptr;
    engine::ui::ImageView* open = nullptr;
    engine::ui::ImageView* action = nullptr;
    // Set from the dip until the red brush is given: a second move finds the stand busy.
    bool busy = false;
};
