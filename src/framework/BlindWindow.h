#pragma once
// A window behind a blind in a close-up. The player raises the blind "blind" by dragging it up:
// it follows the finger from its rest height; let go, it sinks back 5 points a frame; dragged
// more than RAISE_DISTANCE it goes up by itself for good (in this close-up) and uncovers the
// window spot "touch". The lens item used on the uncovered spot zooms the view into the window
// and, under a black fade, pushes the view out of it; the item stays in the bar. A chest below
// the window ("drawer"), where there is one, opens its close-up.
// The textures of "obj" and "blind" go with the close-up.

#include <functional>

#include "data/ItemManager.h"
#include "engine/base/Vec2.h"
#include "framework/CloseUpLayer.h"

class BlindWindow : public CloseUpLayer {
public:
    static constexpr float RAISE_DISTANCE = 200.0f;
    static constexpr float RAISED_Y = 765.0f;
    static constexpr float RAISE_TIME = 1.0f;
    static constexpr float SINK_STEP = 5.0f;
    static constexpr float ZOOM_SCALE = LENS_ZOOM;
    static constexpr float ZOOM_TIME = LENS_ZOOM_TIME;
    static constexpr float ZOOM_RATE = LENS_ZOOM_RATE;
    // The front view's scale in the scene file, to which the zoom returns.
    static constexpr float REST_SCALE = LENS_REST_SCALE;

    struct Form {
        const char* layerName;
        // The blind's y at rest.
        float restY;
        ItemManager::ItemType lens;
        // The view out of the window.
        std::function<ObjectLayer*()> createView;
        // The chest below the window; none when null.
        std::function<ObjectLayer*()> createChest = nullptr;
    };

    ~BlindWindow() override;
    bool init() override;
    // One step of the blind sinking back; scheduled only while it sinks.
    void update(float dt) override;
    void loadLayer() override {}
    // True when the window is uncovered, the lens is selected and on the spot.
    bool canMix() override;
    // Zooms into the window and, under the black fade, shows the view out of it.
    void mix() override;
    // Sends the blind up for good and uncovers the window.
    void open();

    engine::ui::Widget* getBlind() const { return blind; }
    engine::ui::Widget* getWindowSpot() const { return windowSpot; }
    // The touch point at which the current drag began.
    engine::Vec2 dragStart;

protected:
    explicit BlindWindow(Form form) : window(std::move(form)) {}

    // The scene file, the blind, the spot and the chest's spot with their bindings; false
    // (logged) when any is missing. The subclass then looks up its own widgets and calls
    // endCloseUp.
    bool beginWindow();

    Form window;
    engine::ui::Widget* blind = nullptr;
    engine::ui::Widget* drawer = nullptr;
    engine::ui::Widget* windowSpot = nullptr;

private:
    void blindTouch(engine::ui::Widget::TouchEventType type);

    bool raised = false;
};
