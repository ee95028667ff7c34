#pragma once
// The window by the washbasin (view 12) behind its blind: the player pulls the blind up with a
// finger; a pull of up to 200 points lets it sink back 5 points a frame, a longer one raises it
// for good and uncovers the window, where the binoculars (item 1058, kept) zoom into the view of
// BlindBinoculars12 under a black fade.

#include "engine/base/Vec2.h"
#include "framework/CloseUpLayer.h"

class Blind12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Blind12.csb";
    static constexpr int BINOCULARS = 1058;
    static constexpr float REST_Y = 310.54f;
    static constexpr float OPEN_RISE = 200.0f;
    static constexpr float OPEN_Y = 765.0f;
    static constexpr float OPEN_TIME = 1.0f;
    static constexpr float FALL_STEP = 5.0f;
    static constexpr float ZOOM_SCALE = 2.0f;
    static constexpr float ZOOM_TIME = 1.0f;
    static constexpr float ZOOM_RATE = 2.0f;
    // The front's scale when the binocular view is pushed over it.
    static constexpr float BACK_SCALE = 1.0461f;

    static Blind12* create();
    bool init() override;
    // One step of the blind's fall back.
    void update(float dt) override;
    void mix() override;
    bool canMix() override;

    // Raises the blind for good.
    void open();

    // The play scene's touch point where the current touch on the blind began.
    engine::Vec2 touchStartPoint;

protected:
    Blind12() = default;
    ~Blind12() override;

private:
    void blindTouch(engine::ui::Widget::TouchEventType type);

    engine::ui::Widget* blind = nullptr;
    engine::ui::Widget* touch = nullptr;
    bool opened = false;
    // From the use of the binoculars until the view is pushed.
    bool zooming = false;
};
