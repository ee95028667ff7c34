#pragma once
// The heart box at the bar (view 20), where the diver stood: the key (item 1109) turns in it in
// two pictures and it opens on the ring (item 1102). It is drawn shut at every visit; once the
// key has been used a tap opens it at once.

#include "framework/CloseUpLayer.h"

class HeartBox20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "HeartBox20.csb";
    static constexpr float BLOCK = 6.0f;
    static constexpr float OPEN_AFTER = 6.0f;
    static constexpr float DOOR_DELAY = 2.5f;
    static constexpr float DOOR_VOLUME = 0.5f;

    static HeartBox20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    bool canMix() override;
    // The key turns: two pictures, then the box opens.
    void mix() override;
    // Shows the open box, the ring while it is not got.
    void open();

protected:
    HeartBox20() = default;

private:
    void tapBox();

    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* turn1 = nullptr;
    engine::ui::Widget* turn2 = nullptr;
    // The key turns once per close-up.
    bool turning = false;
};
