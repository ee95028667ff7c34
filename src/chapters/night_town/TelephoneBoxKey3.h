#pragma once
// The lock of the telephone box's door: the key (item 1005) turns in it and the lock closes.

#include "framework/CloseUpLayer.h"

class TelephoneBoxKey3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TelephoneBoxKey3.csb";
    // Input and the header and footer are off for the whole turn of the key and the door's opening.
    static constexpr float TURN_BLOCK = 6.0f;
    static constexpr float CLOSE_AT = 4.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static TelephoneBoxKey3* create();
    ~TelephoneBoxKey3() override = default;
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    void close();

protected:
    TelephoneBoxKey3() = default;

private:
    engine::ui::Widget* touch = nullptr;
    // One turn of the key, however many moves reach the lock in one frame.
    bool turning = false;
};
