#pragma once
// The trap by the fence (view 16): the sweet potato (item 1083) lies beside it; once it is taken
// the spanner (item 1063) opens the trap, and then the steak (item 1070) is put in.

#include "framework/CloseUpLayer.h"

class Trap16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Trap16.csb";
    static constexpr float OPEN_BLOCK = 3.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float DOOR_GONE = 2.0f;
    static constexpr float WATER_DELAY = 1.0f;
    static constexpr float BAIT_BLOCK = 1.0f;
    static constexpr float STEAK_FADE = 1.0f;

    static Trap16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    Trap16() = default;

private:
    void openTrap();
    void bait();

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* door = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* steak = nullptr;
    engine::ui::Widget* imo = nullptr;
    engine::ui::Widget* bicycle = nullptr;
};
