#pragma once
// The beach chair under the parasol (view 29), a puzzle of patience: a finger held on the chair
// for 3 s tints its body brown; lifted earlier, the chair springs back white. Once the colour is
// reached a short black fade leaves the pencil on the chair (condition 2238); from then on a tap
// on the chair shows the pencil.

#include "engine/ui/Widget.h"
#include "framework/EveningCloseUp.h"

class BeachChair29 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BeachChair29.csb";
    static constexpr float TINT_TIME = 3.0f;
    static constexpr float TINT_RATE = 1.0f;
    static constexpr float CUSHION_VOLUME = 0.5f;
    static constexpr float REVEAL_BLOCK = 4.0f;
    static constexpr float REVEAL_DELAY = 1.0f;
    static constexpr float REVEAL_FADE = 1.0f;
    static constexpr engine::Color3B BROWN{145, 92, 21};

    static BeachChair29* create();
    ~BeachChair29() override;
    bool init() override;
    // The colour test, every frame until the colour is reached.
    void update(float dt) override;
    void loadLayer() override;
    // The reveal under a black fade.
    void action();

    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* mermaid = nullptr;
    engine::ui::Widget* open = nullptr;
    engine::ui::Widget* body = nullptr;
    engine::ui::Widget* touch = nullptr;
    // The hold can still tint the chair.
    bool armed = false;
    // A tap shows the pencil.
    bool done = false;

protected:
    BeachChair29() = default;

private:
    void press(engine::ui::Widget::TouchEventType type);
};
