/*
 * Builds a four-wall beach room whose look is worked out from saved progress. The setup methods
 * find each wall's widgets and link the tappable ones to close-ups; loadLayer then sets what is
 * shown from conditions and items got or used. The same redraw drives the drone's blink and, once
 * the hammock is cut, arms a timed hand-over to the evening hotel. That hand-over goes from
 * armClosing through startClosing to a fade, and checks twice that this room is still on top.
 */
#include "chapters/evening_beach/BeachEvening_29_33.h"

#include "app/NativeLauncher.h"
#include "chapters/evening_beach/Bar32.h"
#include "chapters/evening_beach/BeachChair29.h"
#include "chapters/evening_beach/BenchPress29.h"
#include "chapters/evening_beach/Boat30.h"
#include "chapters/evening_beach/Bucket30.h"
#include "chapters/evening_beach/CoolerBoxRed32.h"
#include "chapters/evening_beach/Cottage30.h"
#include "chapters/evening_beach/Drone31.h"
#include "chapters/evening_beach/Elephant31.h"
#include "chapters/evening_beach/FishingRodFloor32.h"
#include "chapters/evening_beach/FlagWoman31.h"
#include "chapters/evening_beach/Hammok32.h"
#include "chapters/evening_beach/HammokFloor32.h"
#include "chapters/evening_beach/RemoconHand30.h"
#include "chapters/evening_beach/ShallFloor31.h"
#include "chapters/evening_beach/StarFloor29.h"
#include "chapters/evening_beach/StarFloor32.h"
#include "chapters/evening_beach/Turtle32.h"
#include "chapters/evening_beach/Venue29.h"
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

namespace {

bool complete(int condition) { return ProgressManager::isComplete(condition); }
bool got(int item) { return ProgressManager::isGot(item); }
bool used(int item) { return ProgressManager::isUsed(item); }

}  // namespace

BeachEvening_29_33* BeachEvening_29_33::create() { return engine::finishCreate(new BeachEvening_29_33()); }

// The views run front, right, back, left, which is why View32 stands before View31: the back wall
// is view 32 and the left wall view 31.
BeachEvening_29_33::BeachEvening_29_33()
    : RoomLayer({.sceneFile = LAYER_NAME,
                 .bandViews = {"View29", "View30", "View32", "View31"},
                 .topBand = "View29 3.jpg"}) {}

void BeachEvening_29_33::setupWalls() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
}

// The brush, flower and mermaid get no tap event; they are fetched only so that loadLayer can show
// or hide them.
void BeachEvening_29_33::setupFrontObjects() {
    bench29 = widget(FRONT, "bench");
    parasol29 = widget(FRONT, "parasol");
    wedding29 = widget(FRONT, "wedding");
    star29 = widget(FRONT, "star");
    brush29 = widget(FRONT, "brush");
    flower29 = widget(FRONT, "flower");
    mermaid29 = widget(FRONT, "mermaid");
    setNextLayerEvent(bench29, [] { return BenchPress29::create(); });
    setNextLayerEvent(parasol29, [] { return BeachChair29::create(); });
    setNextLayerEvent(wedding29, [] { return Venue29::create(); });
    setNextLayerEvent(star29, [] { return StarFloor29::create(); });
}

void BeachEvening_29_33::setupRightObjects() {
    bucket30 = widget(RIGHT, "bucket");
    boat30 = widget(RIGHT, "boat");
    cottage30 = widget(RIGHT, "cottage");
    cameraman30 = widget(RIGHT, "cameraman");
    // This picture and the next two have no close-up of their own here. The worm swaps the man for
    // the fishing picture, and the toothbrush with paste removes the shark.
    fishing30 = widget(RIGHT, "fishing");
    man30 = widget(RIGHT, "man");
    shark30 = widget(RIGHT, "shark");
    setNextLayerEvent(bucket30, [] { return Bucket30::create(); });
    setNextLayerEvent(boat30, [] { return Boat30::create(); });
    setNextLayerEvent(cottage30, [] { return Cottage30::create(); });
    setNextLayerEvent(cameraman30, [] { return RemoconHand30::create(); });
}

void BeachEvening_29_33::setupBackObjects() {
    fishingRod_touch32 = widget(BACK, "fishingRod_touch");
    // Two spots serve the hammock, one for before the cut and one for after. loadLayer shows
    // exactly one of them, so neither event has to test the condition.
    hammock_touch1_32 = widget(BACK, "hammock_touch1");
    hammock_touch2_32 = widget(BACK, "hammock_touch2");
    floor32 = widget(BACK, "floor");
    bar32 = widget(BACK, "bar");
    parasol32 = widget(BACK, "parasol");
    fishingRod32 = widget(BACK, "fishingRod");
    flower32 = widget(BACK, "flower");
    turtle32 = widget(BACK, "turtle");
    hammock32 = widget(BACK, "hammock");
    setNextLayerEvent(fishingRod_touch32, [] { return FishingRodFloor32::create(); });
    setNextLayerEvent(hammock_touch1_32, [] { return Hammok32::create(); });
    setNextLayerEvent(hammock_touch2_32, [] { return HammokFloor32::create(); });
    // The turtle while it lies on the sand, the star once it has gone; asked at the tap.
    BeachEvening_29_33* self = this;
    // The choice rests on the turtle's visibility, which loadLayer sets from the balloon
    // condition, so the tap agrees with the picture on screen.
    setNextLayerEvent(floor32, [self]() -> ObjectLayer* {
        if (self->turtle32->isVisible()) return Turtle32::create();
        return StarFloor32::create();
    });
    setNextLayerEvent(bar32, [] { return Bar32::create(); });
    setNextLayerEvent(parasol32, [] { return CoolerBoxRed32::create(); });
}

void BeachEvening_29_33::setupLeftObjects() {
    elephant31 = widget(LEFT, "elephant");
    drone_sky31 = widget(LEFT, "drone_sky");
    cardboard31 = widget(LEFT, "cardboard");
    woman31 = widget(LEFT, "woman");
    shell31 = widget(LEFT, "shell");
    net31 = widget(LEFT, "net");
    art31 = widget(LEFT, "art");
    box31 = widget(LEFT, "box");
    close_shell31 = widget(LEFT, "close_shell");
    drone31 = widget(LEFT, "drone");
    // A path with a slash reaches a child: these two are parts of the drone picture, and
    // blinkDrone flips them.
    drone1_31 = widget(LEFT, "drone/1");
    drone2_31 = widget(LEFT, "drone/2");
    fork31 = widget(LEFT, "fork");
    brush31 = widget(LEFT, "brush");
    setNextLayerEvent(elephant31, [] { return Elephant31::create(); });
    setNextLayerEvent(drone_sky31, [] { return Drone31::create(); });
    // Shown only after the landing, the cardboard opens the same close-up as the drone in the sky.
    setNextLayerEvent(cardboard31, [] { return Drone31::create(); });
    setNextLayerEvent(woman31, [] { return FlagWoman31::create(); });
    setNextLayerEvent(shell31, [] { return ShallFloor31::create(); });
}

// Each picture is set from progress rather than changed step by step, so the redraw can run any
// number of times and after any close-up. It needs the widgets that setupWalls fetched.
void BeachEvening_29_33::loadLayer() {
    const bool hammockCut = complete(ConditionIds::EVENING_HAMMOCK_CUT);
    const bool droneLanded = complete(ConditionIds::DRONE_LANDED);
    // Use of the flat screwdriver stands for the opened shell: the closed picture goes and the
    // fork shows until it is taken.
    const bool shellUsed = used(ItemIds::FLAT_SCREWDRIVER);
    setShown(bar32, hammockCut);
    setShown(brush29, !got(ItemIds::PENCIL_BROKEN));
    setShown(flower29, used(ItemIds::FLOWER));
    setShown(mermaid29, !complete(ConditionIds::BEACH_CHAIR_TINTED));
    setShown(fishing30, used(ItemIds::WORM));
    setShown(man30, !used(ItemIds::WORM));
    setShown(net31, !complete(ConditionIds::ELEPHANT_NET_CUT));
    // Stays until both items are used: with the brush used but not the paints, the second test is
    // still true and the picture remains.
    setShown(art31, !used(ItemIds::BRUSH_BROKEN) || !used(ItemIds::PAINTS));
    setShown(box31, !got(ItemIds::CARDBOARD_BOX) && droneLanded);
    setShown(close_shell31, !shellUsed);
    // Seen through once the drone has landed, but it still opens the drone.
    drone_sky31->setOpacity(droneLanded ? 0 : 255);
    setShown(drone31, droneLanded);
    setShown(fork31, shellUsed && !got(ItemIds::FORK_TIP));
    setShown(cardboard31, droneLanded);
    // The rod can be seen from the start, but its tap spot further down also needs the hammock
    // cut. Both go once the rod tip is taken.
    setShown(fishingRod32, !got(ItemIds::EVENING_FISHING_ROD_TIP));
    setShown(flower32, hammockCut && !got(ItemIds::HAMMOCK_FLOWER));
    setShown(turtle32, !complete(ConditionIds::TURTLE_BALLOON_BURST));
    setShown(hammock_touch2_32, hammockCut);
    setShown(hammock_touch1_32, !hammockCut);
    setShown(fishingRod_touch32, hammockCut && !got(ItemIds::EVENING_FISHING_ROD_TIP));
    setShown(hammock32, !hammockCut);
    setShown(shark30, !used(ItemIds::TOOTHBRUSH_WITH_PASTE));
    setShown(brush31, !got(ItemIds::EVENING_BRUSH));
    // Has to come after the opacity of drone_sky is set, because blinkDrone reads that value to
    // tell whether the drone is still flying.
    blinkDrone();
    // The closing condition keeps a finished story from pushing the hotel again on later redraws.
    if (hammockCut && !complete(ConditionIds::CLOSING_MASSAGE_SHOWN)) armClosing();
}

void BeachEvening_29_33::moveObject() {
    if (!NativeLauncher::isTablet()) return;
    // The raise is added to the present position, so this must run once per room: a wall at 0 goes
    // to 30, and a second call would put it at 60.
    for (engine::ui::Widget* side : views) side->setPositionY(side->getPositionY() + TABLET_RAISE);
}

void BeachEvening_29_33::blinkDrone() {
    // Once the drone has landed the opacity is 0, so the other branch runs and the blink ends.
    if (drone_sky31->getNumberOfRunningActions() == 0 && drone_sky31->getOpacity() == 255) {
        engine::ui::Widget* first = drone1_31;
        engine::ui::Widget* second = drone2_31;
        drone_sky31->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::DelayTime::create(BLINK_STEP), engine::CallFunc::create([first, second] {
                                         // Each part flips its own visibility every 0.1 s, so the
                                         // two alternate only if the layout starts them in
                                         // opposite states.
                                         first->setVisible(!first->isVisible());
                                         second->setVisible(!second->isVisible());
                                     }))));
    } else {
        drone_sky31->stopAllActions();
    }
}

// The flag is cleared only when startClosing finds the room covered. Once the fade has been asked
// for it stays set, so later redraws of this room start no second hand-over.
void BeachEvening_29_33::armClosing() {
    // A second redraw within the wait pushes no second hotel.
    if (closingArmed) return;
    closingArmed = true;
    BeachEvening_29_33* self = this;
    auto* wait = engine::Sequence::create(engine::DelayTime::create(CLOSING_DELAY),
                                          engine::CallFunc::create([self] { self->startClosing(); }));
    wait->setTag(CLOSING_TAG);
    runAction(wait);
}

void BeachEvening_29_33::startClosing() {
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game || game->getCurrentObjectLayer() != this) {
        // Covered meanwhile: the redraw that uncovers the room arms the wait again.
        closingArmed = false;
        return;
    }
    // Holds the room until the fade's callback has run, since the callback still compares against
    // it.
    engine::RefPtr<BeachEvening_29_33> self(this);
    SceneManager::getInstance()->fade(
        [self] {
            // Asked again because the top layer may have changed between the request for the fade
            // and this callback; the hotel must not land on some other layer.
            GameScene* scene = FrameworkCommon::runningGameScene();
            if (!scene || scene->getCurrentObjectLayer() != self.get()) return;
            HotelEvening25_28* hotel = HotelEvening25_28::create();
            if (!hotel) return;
            // The hotel's second view is brought to x 0 and shown before the push, so the room
            // appears with that wall in place. The size test guards a hotel with fewer than two
            // views.
            engine::ui::Widget* right = hotel->views.size() > 1 ? hotel->views.at(1) : nullptr;
            if (right) {
                right->setPositionX(0);
                right->setVisible(true);
            }
            scene->addObjectLayer(hotel);
        },
        CLOSING_FADE);
}
