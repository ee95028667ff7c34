/*
 * Wires the four walls' widgets to their close-ups and redraws them from saved progress. The
 * constructor hands the scene's layout to RoomLayer, setupWalls looks up the widgets and binds the
 * taps, and loadLayer sets what shows. Some taps ask progress directly, while the hammock and
 * float-ring taps read the widget as loadLayer last left it, so those two depend on a redraw
 * having run. Conditions record solved steps, and items are tested separately as got or used.
 */
#include "chapters/beach/Beach17_20.h"

#include <string>
#include <vector>

#include "chapters/beach/Bar20.h"
#include "chapters/beach/BeachChair20.h"
#include "chapters/beach/BeachView19.h"
#include "chapters/beach/Boat18.h"
#include "chapters/beach/CameraMan19.h"
#include "chapters/beach/Chair17.h"
#include "chapters/beach/CoolerBox19.h"
#include "chapters/beach/Cottage18.h"
#include "chapters/beach/Hammock17.h"
#include "chapters/beach/HeelFloor19.h"
#include "chapters/beach/Parasol20.h"
#include "chapters/beach/PitchingMachine18.h"
#include "chapters/beach/Safer18.h"
#include "chapters/beach/SandFloor20.h"
#include "chapters/beach/SantaView17.h"
#include "chapters/beach/Table18.h"
#include "chapters/beach/ToolboxSand17.h"
#include "chapters/beach/Venue17.h"
#include "chapters/beach/WomanFoot20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "minigames/TowerOfHanoi.h"

namespace {

bool complete(int condition) { return ProgressManager::isComplete(condition); }
bool got(int item) { return ProgressManager::isGot(item); }
bool used(int item) { return ProgressManager::isUsed(item); }
// A null node counts as not shown, so a widget that was not found takes the hidden branch at the
// tap.
bool shown(const engine::Node* node) { return node && node->isVisible(); }

}  // namespace

Beach17_20* Beach17_20::create() { return engine::finishCreate(new Beach17_20()); }

// The bands run front, right, back, left, which is why View20 comes before View19: the back wall
// is view 20 and the left wall view 19.
Beach17_20::Beach17_20()
    : RoomLayer({.sceneFile = LAYER_NAME,
                 .bandViews = {"View17", "View18", "View20", "View19"},
                 .wallTextures = {"field", "object_right_side", "object_left_side"},
                 .moreTextures = {{RIGHT, "object"}}}) {}

void Beach17_20::setupWalls() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
}

void Beach17_20::setupFrontObjects() {
    bokushi17 = widget(FRONT, "bokushi");
    cheers17 = widget(FRONT, "cheers");
    close17 = widget(FRONT, "close");
    fishingRod17 = widget(FRONT, "fishingRod");
    hammock17 = widget(FRONT, "hammock");
    mermaid_down17 = widget(FRONT, "mermaid_down");
    open17 = widget(FRONT, "open");
    police17 = widget(FRONT, "police");
    rakugaki17 = widget(FRONT, "rakugaki");
    toolbox17 = widget(FRONT, "toolbox");
    left_man17 = widget(FRONT, "left_man");
    right_woman17 = widget(FRONT, "right_woman");
    write17 = widget(FRONT, "write");
    church17 = widget(FRONT, "church");
    sign17 = widget(FRONT, "sign");
    left17 = widget(FRONT, "left");
    parasol17 = widget(FRONT, "parasol");
    // The hammock while it hangs, the toolbox in the sand once it is cut; nothing before the
    // wedding book is on the host's table.
    engine::ui::Widget* hammock = hammock17;
    Beach17_20* self = this;
    // The hammock pointer is copied into the handler at setup, so hammock17 must be looked up
    // first; its visibility is read at the tap.
    setWidgetEvent(left17, [self, hammock] {
        if (!used(ItemIds::WEDDING_BOOK)) return;
        if (shown(hammock))
            self->showNextLayer(Hammock17::create());
        else
            self->showNextLayer(ToolboxSand17::create());
    });
    setNextLayerEvent(sign17, [] { return SantaView17::create(); });
    setNextLayerEvent(parasol17, [] { return Chair17::create(); });
    setNextLayerEvent(church17, [] { return Venue17::create(); });
}

void Beach17_20::setupRightObjects() {
    waiter18 = widget(RIGHT, "waiter");
    fishing18 = widget(RIGHT, "fishing");
    man18 = widget(RIGHT, "man");
    boat18 = widget(RIGHT, "boat");
    pitching18 = widget(RIGHT, "pitching");
    table18 = widget(RIGHT, "table");
    cottage18 = widget(RIGHT, "cottage");
    surfboard_woman18 = widget(RIGHT, "surfboard_woman");
    scissors18 = widget(RIGHT, "scissors");
    setNextLayerEvent(surfboard_woman18, [] { return Safer18::create(); });
    setNextLayerEvent(cottage18, [] { return Cottage18::create(); });
    // The surfboard woman stands before the table until her board is mended.
    setNextLayerEvent(table18, []() -> ObjectLayer* {
        if (used(ItemIds::SURFBOARD_BROKEN)) return Table18::create();
        return Safer18::create();
    });
    setNextLayerEvent(boat18, [] { return Boat18::create(); });
    setNextLayerEvent(pitching18, [] { return PitchingMachine18::create(); });
}

void Beach17_20::setupBackObjects() {
    safer20 = widget(BACK, "safer");
    bonbe20 = widget(BACK, "bonbe");
    camera20 = widget(BACK, "camera");
    pug20 = widget(BACK, "pug");
    shaker20 = widget(BACK, "shaker");
    surf20 = widget(BACK, "surf");
    turtle20 = widget(BACK, "turtle");
    waiter20 = widget(BACK, "waiter");
    floor20 = widget(BACK, "floor");
    bar20 = widget(BACK, "bar");
    parasol20 = widget(BACK, "parasol");
    chair20 = widget(BACK, "chair");
    woman20 = widget(BACK, "woman");
    yadokari20 = widget(BACK, "yadokari");
    setNextLayerEvent(floor20, [] { return SandFloor20::create(); });
    setNextLayerEvent(bar20, [] { return Bar20::create(); });
    setNextLayerEvent(parasol20, [] { return Parasol20::create(); });
    setNextLayerEvent(woman20, [] { return WomanFoot20::create(); });
    // The woman sits in the chair until she has her heel.
    setNextLayerEvent(chair20, []() -> ObjectLayer* {
        // The chair and the woman lead to the same close-up while the heel is unused; afterwards
        // the chair leads to the empty seat, and loadLayer hides the woman.
        if (used(ItemIds::HEEL)) return BeachChair20::create();
        return WomanFoot20::create();
    });
}

void Beach17_20::setupLeftObjects() {
    girl_empty19 = widget(LEFT, "girl_empty");
    girl19 = widget(LEFT, "girl");
    ball19 = widget(LEFT, "ball");
    scoop19 = widget(LEFT, "scoop");
    camera19 = widget(LEFT, "camera");
    shoose19 = widget(LEFT, "shoose");
    ukiwa19 = widget(LEFT, "ukiwa");
    girl_touch19 = widget(LEFT, "girl_touch");
    sign_red19 = widget(LEFT, "sign_red");
    cameraman19 = widget(LEFT, "cameraman");
    coolerbox19 = widget(LEFT, "coolerbox");
    // The array counts from 0 and the scene's names from 1: iruka19[0] holds iruka_1 and
    // iruka19[2] holds iruka_3.
    for (int i = 0; i < DOLPHINS; ++i) iruka19[i] = widget(LEFT, "iruka_" + std::to_string(i + 1));
    setNextLayerEvent(coolerbox19, [] { return CoolerBox19::create(); });
    // The float ring is turned round once the tower is solved: the sign then leads to the heel.
    engine::ui::Widget* ukiwa = ukiwa19;
    setNextLayerEvent(sign_red19, [ukiwa]() -> ObjectLayer* {
        // An exact float comparison works here because loadLayer assigns exactly 1.0f or -1.0f. At
        // 1.0f the tower opens; at -1.0f, or with no ring found, the heel's floor does.
        if (ukiwa && ukiwa->getScaleX() == 1.0f) return TowerOfHanoi::create();
        return HeelFloor19::create();
    });
    setNextLayerEvent(cameraman19, [] { return CameraMan19::create(); });
    setNextLayerEvent(girl_touch19, [] { return BeachView19::create(); });
}

void Beach17_20::action() {
    std::vector<engine::Node*> dolphins(iruka19, iruka19 + DOLPHINS);
    DolphinJumps::together(this, dolphins, DOLPHIN_JUMP);
}

// Shown states are recomputed from progress alone, so calling this again with the same progress
// gives the same picture.
void Beach17_20::loadLayer() {
    // Between picking up the board and using it, the floor spot is already gone while the
    // surfboard woman still stands there.
    setShown(floor20, !got(ItemIds::SURFBOARD_BROKEN));
    setShown(surfboard_woman18, !used(ItemIds::SURFBOARD_BROKEN));
    setShown(bokushi17, used(ItemIds::WEDDING_BOOK));
    setShown(cheers17, used(ItemIds::SHAKER));
    setShown(close17, !used(ItemIds::ICE_PICK));
    setShown(fishingRod17, !got(ItemIds::BEACH_FISHING_ROD_HANDLE));
    setShown(hammock17, !complete(ConditionIds::HAMMOCK_CUT));
    // Stays until both steps are done, in either order: with the ice pick used but the bag's lock
    // unsolved, the inner test is false and its negation keeps the picture shown.
    setShown(mermaid_down17, !(used(ItemIds::ICE_PICK) && complete(ConditionIds::SANTA_BAG_LOCK_SOLVED)));
    setShown(open17, used(ItemIds::ICE_PICK));
    setShown(police17, used(ItemIds::BEACH_CHALK));
    setShown(rakugaki17, !used(ItemIds::BEACH_CLEANER));
    setShown(toolbox17, complete(ConditionIds::SAND_TOOLBOX_DUG));
    setShown(left_man17, complete(ConditionIds::HAMMOCK_CUT));
    setShown(right_woman17, used(ItemIds::HEEL));
    setShown(write17, used(ItemIds::BEACH_CHALK));
    // He stands at this wall only between the two bells: cafe rung and bar not yet rung gives
    // true, and the bar's bell moves him to waiter20.
    setShown(waiter18, complete(ConditionIds::CAFE_BELL_RUNG) && !complete(ConditionIds::BAR_BELL_RUNG));
    setShown(fishing18, !used(ItemIds::BEACH_SCISSORS));
    setShown(man18, !used(ItemIds::BEACH_CHALK));
    setShown(girl_empty19, !complete(ConditionIds::RALLY_WON));
    setShown(girl19, !complete(ConditionIds::RALLY_WON));
    // The ball needs the pump used and the rally not yet won; winning hides it and lets the scoop
    // show until that is picked up.
    setShown(ball19, used(ItemIds::BEACH_AIR_PUMP) && !complete(ConditionIds::RALLY_WON));
    setShown(scoop19, complete(ConditionIds::RALLY_WON) && !got(ItemIds::SCOOP));
    setShown(camera19, used(ItemIds::CAMERA));
    setShown(shoose19, !got(ItemIds::HEEL_BROKEN));
    // A negative scale mirrors the ring. The red sign's handler reads this same value to choose
    // its close-up, so another magnitude would break its test for 1.0f.
    if (ukiwa19) ukiwa19->setScaleX(complete(ConditionIds::HANOI_SOLVED) ? -1.0f : 1.0f);
    setShown(safer20, !used(ItemIds::AIR_TANK));
    setShown(bonbe20, false);
    setShown(camera20, !got(ItemIds::CAMERA));
    setShown(pug20, !used(ItemIds::TENNIS_BALL));
    // The room tests the bell and not the recorded arrival that Bar20 uses, so the waiter and the
    // shaker still to be picked up show here as soon as the bell has been rung.
    setShown(shaker20, complete(ConditionIds::BAR_BELL_RUNG) && !got(ItemIds::SHAKER));
    // One condition swaps turtle20 for surf20 and yadokari20; those two then leave separately, at
    // the board's pick-up and when the crab path is solved.
    setShown(surf20, !got(ItemIds::SURFBOARD_BROKEN) && complete(ConditionIds::TURTLE_ROPE_CUT));
    setShown(turtle20, !complete(ConditionIds::TURTLE_ROPE_CUT));
    setShown(waiter20, complete(ConditionIds::BAR_BELL_RUNG));
    setShown(scissors18, !got(ItemIds::BEACH_SCISSORS));
    setShown(woman20, !used(ItemIds::HEEL));
    setShown(yadokari20, complete(ConditionIds::TURTLE_ROPE_CUT) && !complete(ConditionIds::CRAB_PATH_SOLVED));
}
