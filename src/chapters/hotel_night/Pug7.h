#pragma once
// The pug by the fireplace with the remote control (item 1034): dragging the remote down far
// enough takes it. Three marks in the picture appear one by one, over and over.

#include <string>

#include "engine/base/Vec2.h"
#include "engine/ui/Widget.h"
#include "framework/CloseUpLayer.h"

class Pug7 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Pug7.csb";
    static constexpr float TABLET_FRONT_Y = 662.5f;
    // The remote's resting y, and how far below the start the finger must go to take it.
    static constexpr float REMOCON_REST_Y = 305.0f;
    static constexpr float TAKE_DISTANCE = 150.0f;
    static constexpr float TAKE_FADE = 0.2f;
    // Mark i (0..2) shows MARK_FIRST + MARK_STEP * i after the cycle starts; the next cycle
    // starts MARK_REPEAT after the last mark.
    static constexpr float MARK_FIRST = 0.5f;
    static constexpr float MARK_STEP = 0.8f;
    static constexpr float MARK_REPEAT = 1.0f;

    static Pug7* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;

    // One cycle of the three marks; it starts the next itself.
    void action();

    // The touch point at which the current drag on the remote began.
    engine::Vec2 startPoint;

protected:
    Pug7() = default;

private:
    void dragRemocon(engine::ui::Widget::TouchEventType type);

    engine::ui::Widget* remocon = nullptr;
    engine::ui::Widget* marks[3] = {nullptr, nullptr, nullptr};
    // Set when the remote is taken: several moves in one frame all see it still opaque.
    bool taken = false;
};
