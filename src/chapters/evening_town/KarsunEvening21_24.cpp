/*
 * Builds the evening street as a room of four views and redraws it from progress. The constructor
 * names the scene file, the views and the textures; setupWalls looks up the widgets wall by wall
 * and ties taps to close-ups. loadLayer then shows or hides widgets by conditions completed, items
 * got and items used. The room itself writes no progress: it picks up what the close-ups have
 * changed when it is next redrawn.
 */
#include "chapters/evening_town/KarsunEvening21_24.h"

#include "chapters/evening_town/Bike21.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/FenceView24.h"
#include "chapters/evening_town/Guitarist24.h"
#include "chapters/evening_town/IceShop22.h"
#include "chapters/evening_town/Manhole23.h"
#include "chapters/evening_town/Map22.h"
#include "chapters/evening_town/Monkey21.h"
#include "chapters/evening_town/OverThere21.h"
#include "chapters/evening_town/ParasolView24.h"
#include "chapters/evening_town/Restaurant21.h"
#include "chapters/evening_town/SuitcaseYellow21.h"
#include "chapters/evening_town/TelephoneBox23.h"
#include "chapters/evening_town/ToktokKey21.h"
#include "chapters/evening_town/Trash22.h"
#include "chapters/evening_town/VendingMachine23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

namespace {

// Short forms for the three kinds of progress. Got and used are separate: the banana peel, for
// one, shows when the banana is used and the peel itself not yet got.
bool complete(int condition) { return ProgressManager::isComplete(condition); }
bool got(int item) { return ProgressManager::isGot(item); }
bool used(int item) { return ProgressManager::isUsed(item); }

}  // namespace

KarsunEvening21_24* KarsunEvening21_24::create() { return engine::finishCreate(new KarsunEvening21_24()); }

// The views do not stand in the order of their numbers: 21, 22, 24, 23 is front, right, back,
// left, the order in which setupWalls goes round the room.
KarsunEvening21_24::KarsunEvening21_24()
    : RoomLayer({.sceneFile = LAYER_NAME,
                 .bandViews = {"View21", "View22", "View24", "View23"},
                 .wallTextures = {"object_left_side/obj", "object_right_side/obj", "field", "object_right_side",
                                  "object_left_side"},
                 .moreTextures = {{FRONT, "tuktuk"}, {FRONT, "tuktuk/1"}, {FRONT, "tuktuk/2"}}}) {}

// Fills the widget members that loadLayer works on, so it has to run before the first redraw.
void KarsunEvening21_24::setupWalls() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
}

// The bike and the tuktuk are each split in two: bike21 and tuktuk21 are the pictures, while
// bike_touch21 and tuktuk_touch21 carry the tap. loadLayer has to handle the picture and its touch
// widget separately.
void KarsunEvening21_24::setupFrontObjects() {
    banana_hand21 = widget(FRONT, "banana_hand");
    banana_peel21 = widget(FRONT, "banana_peel");
    bike21 = widget(FRONT, "bike");
    flower21 = widget(FRONT, "flower");
    flower_monkey21 = widget(FRONT, "flower_monkey");
    man_center21 = widget(FRONT, "man_center");
    mark21 = widget(FRONT, "mark");
    restaurant21 = widget(FRONT, "restaurant");
    monkey21 = widget(FRONT, "monkey");
    bike_touch21 = widget(FRONT, "bike_touch");
    suitcase21 = widget(FRONT, "suitcase");
    tuktuk21 = widget(FRONT, "tuktuk");
    tuktuk_touch21 = widget(FRONT, "tuktuk_touch");
    woman_center21 = widget(FRONT, "woman_center");
    woman_center_table21 = widget(FRONT, "woman_center_table");
    woman_left21 = widget(FRONT, "woman_left");
    woman_right21 = widget(FRONT, "woman_right");
    // The street crossing until the player has crossed it once, the restaurant after.
    setNextLayerEvent(restaurant21, []() -> ObjectLayer* {
        // Asked at the tap, not at setup, so the target changes without the room being built
        // again.
        if (complete(ConditionIds::CYCLIST_FELL)) return Restaurant21::create();
        return OverThere21::create();
    });
    setNextLayerEvent(bike_touch21, [] { return Bike21::create(); });
    setNextLayerEvent(tuktuk_touch21, [] { return ToktokKey21::create(); });
    setNextLayerEvent(suitcase21, [] { return SuitcaseYellow21::create(); });
    setNextLayerEvent(monkey21, [] { return Monkey21::create(); });
}

// people22 and ukiwa22 get no event: they mirror what IceShop22 shows, and the swim ring is taken
// there.
void KarsunEvening21_24::setupRightObjects() {
    people22 = widget(RIGHT, "people");
    ukiwa22 = widget(RIGHT, "ukiwa");
    iceShop22 = widget(RIGHT, "iceShop");
    trash22 = widget(RIGHT, "trash");
    map22 = widget(RIGHT, "map");
    setNextLayerEvent(iceShop22, [] { return IceShop22::create(); });
    setNextLayerEvent(trash22, [] { return Trash22::create(); });
    setNextLayerEvent(map22, [] { return Map22::create(); });
}

// The guitarist, the table and the fence take taps here. The other widgets are pictures that
// loadLayer keeps in step with what has been done in the close-ups behind those three.
void KarsunEvening21_24::setupBackObjects() {
    bus24 = widget(BACK, "bus");
    clean24 = widget(BACK, "clean");
    cone_floor24 = widget(BACK, "cone_floor");
    down24 = widget(BACK, "down");
    flower_fence24 = widget(BACK, "flower_fence");
    flower_chair24 = widget(BACK, "flower_chair");
    ice24 = widget(BACK, "ice");
    ice_melt24 = widget(BACK, "ice_melt");
    musicNote24 = widget(BACK, "musicNote");
    open_parasol24 = widget(BACK, "open_parasol");
    fence24 = widget(BACK, "fence");
    guitarist24 = widget(BACK, "guitarist");
    table24 = widget(BACK, "table");
    setNextLayerEvent(guitarist24, [] { return Guitarist24::create(); });
    setNextLayerEvent(table24, [] { return ParasolView24::create(); });
    setNextLayerEvent(fence24, [] { return FenceView24::create(); });
}

// pug23 gets its event here like the others, but loadLayer turns its touch on only after the bus
// has left.
void KarsunEvening21_24::setupLeftObjects() {
    key23 = widget(LEFT, "key");
    people23 = widget(LEFT, "people");
    woman_telephone23 = widget(LEFT, "woman_telephone");
    station23 = widget(LEFT, "station");
    telephone23 = widget(LEFT, "telephone");
    vm23 = widget(LEFT, "vm");
    pug23 = widget(LEFT, "pug");
    setNextLayerEvent(station23, [] { return BusStation23::create(); });
    setNextLayerEvent(telephone23, [] { return TelephoneBox23::create(); });
    setNextLayerEvent(vm23, [] { return VendingMachine23::create(); });
    setNextLayerEvent(pug23, [] { return Manhole23::create(); });
}

// Each setShown call is given the full answer, shown or hidden, so a redraw comes out right
// whatever was on the screen before. A call made only for the shown case would leave old pictures
// standing.
void KarsunEvening21_24::loadLayer() {
    const bool keyUsed = used(ItemIds::TUKTUK_KEY);
    const bool busLeft = complete(ConditionIds::EVENING_BUS_LEFT);
    const bool brushUsed = used(ItemIds::EVENING_RED_BRUSH);
    // The tuktuk key changes the front view over: until it is used the tuktuk and its touch widget
    // show, afterwards the restaurant and the monkey.
    setShown(restaurant21, keyUsed);
    setShown(monkey21, keyUsed);
    setShown(tuktuk_touch21, !keyUsed);
    setShown(tuktuk21, !keyUsed);
    setShown(vm23, busLeft);
    // Hidden at every redraw, whatever the progress.
    setShown(banana_hand21, false);
    setShown(banana_peel21, used(ItemIds::EVENING_BANANA) && !got(ItemIds::BANANA_PEEL));
    // The red brush swaps the bike for the mark, and the flower shows with the mark until it is
    // got.
    setShown(bike21, !brushUsed);
    setShown(flower21, brushUsed && !got(ItemIds::BIKE_FLOWER));
    setShown(flower_monkey21, !got(ItemIds::FLOWER));
    setShown(man_center21, !complete(ConditionIds::CENTRE_MAN_FELL));
    setShown(mark21, brushUsed);
    // Goes by the solved lock, not by ICE_SHOP_EMPTIED, which IceShop22 records at its own redraw;
    // the street is therefore clear even if the shop has not been redrawn since.
    setShown(people22, !complete(ConditionIds::ICE_CONES_SOLVED));
    setShown(ukiwa22, !got(ItemIds::EVENING_SWIM_RING));
    setShown(key23, !used(ItemIds::EVENING_PHONE_BOX_KEY));
    setShown(people23, !busLeft);
    setShown(woman_telephone23, !used(ItemIds::EVENING_SCISSORS));
    setShown(bus24, !busLeft);
    // The mop tip clears these two pictures as soon as it is used, while bus24 waits for the
    // recorded departure; in between the bus is still drawn without them.
    setShown(clean24, !used(ItemIds::MOP_TIP));
    setShown(cone_floor24, !used(ItemIds::MOP_TIP));
    setShown(down24, !used(ItemIds::EVENING_MUSIC_NOTE));
    setShown(flower_fence24, !got(ItemIds::FENCE_FLOWER));
    setShown(flower_chair24, !got(ItemIds::GUITAR_CHAIR_FLOWER));
    // Using the ice cream shows ice24, and using the swim ring as well adds ice_melt24 to it. The
    // ring without the ice cream shows neither.
    setShown(ice24, used(ItemIds::ICE_CREAM));
    setShown(ice_melt24, used(ItemIds::ICE_CREAM) && used(ItemIds::EVENING_SWIM_RING));
    setShown(musicNote24, used(ItemIds::EVENING_MUSIC_NOTE));
    setShown(open_parasol24, !used(ItemIds::EVENING_SWIM_RING));
    // The manhole's spot: a picture that ignores taps until the bus has gone, an unseen spot after.
    pug23->setVisible(true);
    // Hidden by opacity, not by visibility, so that the spot can still be tapped once the pug is
    // out of sight.
    pug23->setOpacity(busLeft ? 0 : 255);
    pug23->setTouchEnabled(busLeft);
    // Two pairs, each swapped by one condition: the bell replaces woman_center21 with
    // woman_right21, the laid dish woman_center_table21 with woman_left21. Keep the two conditions
    // of a pair opposite, or both or neither of its pictures would show.
    setShown(woman_center21, !complete(ConditionIds::RIGHT_TABLE_BELL_RUNG));
    setShown(woman_left21, complete(ConditionIds::DISH_LAID));
    setShown(woman_right21, complete(ConditionIds::RIGHT_TABLE_BELL_RUNG));
    setShown(woman_center_table21, !complete(ConditionIds::DISH_LAID));
}
