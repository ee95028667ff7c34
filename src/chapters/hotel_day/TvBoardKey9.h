#pragma once
// The keyhole of the left cabinet door of the TV board by day (view 9). The key (item 1057)
// turns in two steps; the keyhole then closes itself and the cabinet below opens its door.

#include "framework/CloseUpLayer.h"

class TvBoardKey9 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TvBoardKey9.csb";
    static constexpr int KEY = 1057;
    static constexpr float TURN_BLOCK = 6.2f;
    static constexpr float SOUND_DELAY = 2.5f;
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr float STEP_FADE = 1.0f;
    static constexpr float STEP_HOLD = 1.0f;
    static constexpr float SECOND_STEP_DELAY = 2.0f;
    static constexpr float CLOSE_AT = 4.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static TvBoardKey9* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // Pops the keyhole 1 s later, while it is on top.
    void close();

protected:
    TvBoardKey9() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* step1 = nullptr;
    engine::ui::Widget* step2 = nullptr;
    // One turn per close-up: a second drop in the same frame finds it turning.
    bool turning = false;
};
