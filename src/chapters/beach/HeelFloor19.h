#pragma once
// A heel half buried in the sand by the red sign (view 19): digging there with the scoop (item
// 1087) uncovers the broken heel (item 1088). The scoop is used up here when the toolbox has
// already been dug up with it (condition 2121), else it stays for the toolbox.

#include "framework/CloseUpLayer.h"

class HeelFloor19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "HeelFloor19.csb";
    static constexpr float BLOCK_TIME = 4.2f;
    static constexpr float SCOOP_FADE = 1.0f;
    static constexpr float SCOOP_WAIT = 1.0f;
    static constexpr float UNCOVER_FADE = 1.0f;
    static constexpr float HAND_OVER_WAIT = 2.0f;
    static constexpr float LEAVE_FADE = 0.2f;

    static HeelFloor19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

protected:
    HeelFloor19() = default;

private:
    void uncover();

    engine::ui::Widget* actionScoop = nullptr;
    engine::ui::Widget* touchSpot = nullptr;
    engine::ui::Widget* half = nullptr;
    engine::ui::Widget* item = nullptr;
    bool digging = false;
};
