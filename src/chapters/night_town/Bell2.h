#pragma once
// The call bell on the reception counter. Rung after the empty paper (item 1024) was picked up, it
// calls the receptionist and closes under a black cross-fade; otherwise it only rings.

#include "framework/CloseUpLayer.h"

class Bell2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bell2.csb";
    static constexpr float FLASH = 0.2f;
    static constexpr float SOUND_DELAY = 0.1f;
    static constexpr float CALL_BLOCK = 5.0f;
    static constexpr float RING_BLOCK = 1.0f;
    static constexpr float CLOSE_WAIT = 1.0f;

    static Bell2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }
    void close();

protected:
    Bell2() = default;

private:
    void ring();

    engine::ui::Widget* touchSpot = nullptr;
    engine::ui::Widget* obj = nullptr;
    // The call is made once, however many taps reach the bell in one frame.
    bool calling = false;
};
