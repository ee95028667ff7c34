#pragma once
// The telephone box's keyhole (view 15): the key (item 1076) turns in it in two pictures, then the
// keyhole leaves and the box opens.

#include "framework/CloseUpLayer.h"

class TelephoneBoxKey15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TelephoneBoxKey15.csb";
    static constexpr int PHONE_BOX_KEY = 1076;
    static constexpr int BUS_LEFT = 2115;
    static constexpr float TURN_BLOCK = 6.0f;
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr float SOUND_DELAY = 2.5f;
    static constexpr float STEP_FADE = 1.0f;
    static constexpr float STEP_HOLD = 1.0f;
    static constexpr float SECOND_STEP_DELAY = 2.0f;
    static constexpr float CLOSE_AT = 4.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static TelephoneBoxKey15* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    // Pops the keyhole 1 s later, while it is on top.
    void close();

protected:
    TelephoneBoxKey15() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* step1 = nullptr;
    engine::ui::Widget* step2 = nullptr;
    bool turning = false;
};
