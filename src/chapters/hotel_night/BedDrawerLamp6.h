#pragma once
// The bedside lamp and its pull cord. Pulled down more than 100 points, the cord lights a blue
// light that shows a number; a tap on it opens the number close-up. The lit state lasts only as
// long as this close-up: opened anew, the lamp is dark.

#include "engine/base/Vec2.h"
#include "framework/CloseUpLayer.h"

class BedDrawerLamp6 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerLamp6.csb";
    static constexpr float CORD_REST_Y = -150.0f;
    static constexpr float PULL_DISTANCE = 100.0f;
    static constexpr float BLUE_FADE = 0.2f;
    static constexpr float CORD_RETURN = 0.2f;
    static constexpr float NUMBER_FADE = 1.0f;
    static constexpr float LIGHT_BLOCK = 1.0f;

    static BedDrawerLamp6* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
    // Lights the lamp: the blue light and the number, the cord back at rest.
    void lamp();

    // The touch point at which the current cord drag began.
    engine::Vec2 startPoint;

protected:
    BedDrawerLamp6() = default;

private:
    void cordTouch(engine::ui::Widget::TouchEventType type);

    engine::ui::Widget* number = nullptr;
    engine::ui::Widget* touchArea = nullptr;
    engine::ui::Widget* cord = nullptr;
    engine::ui::Widget* touchNumber = nullptr;
    engine::ui::Widget* blue = nullptr;
};
