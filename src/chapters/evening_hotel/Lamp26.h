#pragma once
// The bedside lamp on the right chest (view 26): each pull of its cord ("touch") tints the lamp
// with the next colour of its cycle, starting afresh at every opening.

#include "engine/base/Color3B.h"
#include "framework/EveningCloseUp.h"

class Lamp26 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Lamp26.csb";
    static constexpr float ROPE_PULL = 50.0f;
    static constexpr float ROPE_TIME = 0.2f;
    static constexpr float ROPE_PAUSE = 0.1f;
    static constexpr float TINT_TIME = 1.0f;
    static constexpr float BLOCK_TIME = 1.0f;
    static constexpr float TABLET_Y = 642.5f;
    static constexpr int STATES = 6;
    static constexpr int START_STATE = 1;

    static Lamp26* create();
    ~Lamp26() override;
    bool init() override;

    // One pull of the cord.
    void lamp();
    // The tint of the current colour state.
    engine::Color3B getColor() const;
    static engine::Color3B colorOf(int state);
    int getState() const { return state; }

protected:
    Lamp26() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* rope = nullptr;
    engine::ui::Widget* lampWidget = nullptr;
    int state = START_STATE;
};
