#pragma once
// The call bell on the beach chair (view 9), free once the glass case is broken. Rung, it calls
// the waiter (2101): under a black fade the bell and the chair close, and the door below brings
// him in.

#include "framework/CloseUpLayer.h"

class Bell9 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bell9.csb";
    static constexpr float PUSH_FADE = 0.2f;
    static constexpr float RING_DELAY = 0.1f;
    static constexpr float RING_BLOCK = 8.0f;
    static constexpr float FADE_DELAY = 1.0f;

    static Bell9* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    using ObjectLayer::close;
    // Pops the bell and the beach chair below it, while the bell is still on top.
    void close();

protected:
    Bell9() = default;

private:
    void ring();

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* push = nullptr;
    engine::ui::Widget* woman = nullptr;
};
