#pragma once
// The evening beach, the fourth layer of the bonus stage (over the town, the fence and the gate),
// four walls: front (view 29: the bench, the beach chair, the wedding and the star), right (view
// 30: the bucket, the boat, the cottage and the cameraman), back (view 32: the hammock, the turtle,
// the bar and the red cooler box) and left (view 31: the elephant, the drone, the woman with the
// flag and the shell). Its spots push the close-ups of its views; its pictures are redrawn from
// progress each time it is on top again. Once the hammock is cut (condition 2242) its redraw hands
// over, 3 s later and under a black fade, to a new evening hotel room that closes the stage's story.

#include "framework/RoomLayer.h"

class BeachEvening_29_33 : public RoomLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachEvening_29_33.csb";
    // The closing sequence: the wait after the redraw, the fade around the hotel's push.
    static constexpr float CLOSING_DELAY = 3.0f;
    static constexpr float CLOSING_FADE = 1.0f;
    static constexpr int CLOSING_TAG = 2242;
    // The drone's blink step.
    static constexpr float BLINK_STEP = 0.1f;
    // On a tablet every wall stands this much higher.
    static constexpr float TABLET_RAISE = 30.0f;

    static BeachEvening_29_33* create();
    void loadLayer() override;
    void moveObject() override;

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();

    // Front wall (view 29).
    engine::ui::Widget* bench29 = nullptr;
    engine::ui::Widget* parasol29 = nullptr;
    engine::ui::Widget* wedding29 = nullptr;
    engine::ui::Widget* star29 = nullptr;
    engine::ui::Widget* brush29 = nullptr;
    engine::ui::Widget* flower29 = nullptr;
    engine::ui::Widget* mermaid29 = nullptr;

    // Right wall (view 30).
    engine::ui::Widget* bucket30 = nullptr;
    engine::ui::Widget* boat30 = nullptr;
    engine::ui::Widget* cottage30 = nullptr;
    engine::ui::Widget* cameraman30 = nullptr;
    engine::ui::Widget* fishing30 = nullptr;
    engine::ui::Widget* man30 = nullptr;
    engine::ui::Widget* shark30 = nullptr;

    // Back wall (view 32).
    engine::ui::Widget* fishingRod_touch32 = nullptr;
    engine::ui::Widget* hammock_touch1_32 = nullptr;
    engine::ui::Widget* hammock_touch2_32 = nullptr;
    engine::ui::Widget* floor32 = nullptr;
    engine::ui::Widget* bar32 = nullptr;
    engine::ui::Widget* parasol32 = nullptr;
    engine::ui::Widget* fishingRod32 = nullptr;
    engine::ui::Widget* flower32 = nullptr;
    engine::ui::Widget* turtle32 = nullptr;
    engine::ui::Widget* hammock32 = nullptr;

    // Left wall (view 31).
    engine::ui::Widget* elephant31 = nullptr;
    engine::ui::Widget* drone_sky31 = nullptr;
    engine::ui::Widget* cardboard31 = nullptr;
    engine::ui::Widget* woman31 = nullptr;
    engine::ui::Widget* shell31 = nullptr;
    engine::ui::Widget* net31 = nullptr;
    engine::ui::Widget* art31 = nullptr;
    engine::ui::Widget* box31 = nullptr;
    engine::ui::Widget* close_shell31 = nullptr;
    engine::ui::Widget* drone31 = nullptr;
    engine::ui::Widget* drone1_31 = nullptr;
    engine::ui::Widget* drone2_31 = nullptr;
    engine::ui::Widget* fork31 = nullptr;
    engine::ui::Widget* brush31 = nullptr;

protected:
    BeachEvening_29_33();
    void setupWalls() override;

private:
    // The drone's blink runs while "drone_sky" is opaque; a redraw stops a running one.
    void blinkDrone();
    // The closing sequence's wait, armed once per room.
    void armClosing();
    // The wait is over: the hotel room pushed under a black fade, only while this room is on top.
    void startClosing();

    bool closingArmed = false;
};
