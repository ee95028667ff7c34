#pragma once
// The guitarist's open case: the effector (item 1001) plugged into its socket starts the effector
// game, which then lies directly on the corner.

#include "framework/CloseUpLayer.h"

class GuitarCaseOpen : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "GuitarCaseOpen.csb";
    static constexpr float BLOCK_TIME = 5.0f;
    static constexpr float CONNECT_FADE = 1.0f;
    static constexpr float CONNECT_WAIT = 1.0f;
    static constexpr float GAME_DELAY = 0.1f;

    static GuitarCaseOpen* create();
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    void close();

protected:
    GuitarCaseOpen() = default;

private:
    engine::ui::Widget* connect = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
    // Two moves in one frame may both pass canMix; the effector plugs in once.
    bool plugging = false;
};
