/*
 * Builds the four walls of the day town and keeps them in step with the player's progress. The
 * setup methods run once per wall, look the widgets up by name and attach the close-up each spot
 * opens. loadLayer() then decides what is drawn from used and collected items, conditions, and two
 * values shared with close-ups, Camera14::Pose and Restaurant13::WaiterPosition. Some spots choose
 * their close-up at the tap from the visibility that loadLayer() last set, so a change to a
 * picture's rule can also change where a tap leads.
 */
#include "chapters/day_town/KarsunDaytime13_16.h"

#include <string>

#include "app/NativeLauncher.h"
#include "chapters/day_town/Bicyle16.h"
#include "chapters/day_town/Bike16.h"
#include "chapters/day_town/BoardView13.h"
#include "chapters/day_town/BusStation15.h"
#include "chapters/day_town/Camera14.h"
#include "chapters/day_town/Chouchin16.h"
#include "chapters/day_town/CoolerBox14.h"
#include "chapters/day_town/ElephantView14.h"
#include "chapters/day_town/FenceView16.h"
#include "chapters/day_town/Guitarist13.h"
#include "chapters/day_town/Man15.h"
#include "chapters/day_town/Manhole15.h"
#include "chapters/day_town/MapView14.h"
#include "chapters/day_town/Monkey13.h"
#include "chapters/day_town/Phone16.h"
#include "chapters/day_town/Restaurant13.h"
#include "chapters/day_town/Table16.h"
#include "chapters/day_town/TelephoneBox15.h"
#include "chapters/day_town/Toktok13.h"
#include "chapters/day_town/Trap16.h"
#include "chapters/day_town/TrashView14.h"
#include "chapters/day_town/WomanFoot14.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

namespace {

// Camera14::Pose counts from 0 while the widget names count from 1, so 3 stands for "woman_4" and
// "item4".
constexpr int LAST_POSE = 3;

bool complete(int condition) { return ProgressManager::isComplete(condition); }
bool got(int item) { return ProgressManager::isGot(item); }
bool used(int item) { return ProgressManager::isUsed(item); }
// A missing widget counts as hidden, so a tap that depends on it takes the second choice.
bool shown(const engine::Node* node) { return node && node->isVisible(); }

}  // namespace

KarsunDaytime13_16* KarsunDaytime13_16::create() { return engine::finishCreate(new KarsunDaytime13_16()); }

// The views follow the order of the walls, front, right, back, left, which is why 16 comes before
// 15.
KarsunDaytime13_16::KarsunDaytime13_16()
    : RoomLayer({.sceneFile = LAYER_NAME,
                 .bandViews = {"View13", "View14", "View16", "View15"},
                 .wallTextures = {"object_right_side", "object_left_side", "object_right_side/obj",
                                  "object_left_side/obj", "field"}}) {}

// The right wall must be set up before the back one: setupBackObjects() attaches the event of
// map14, which setupRightObjects() looks up.
void KarsunDaytime13_16::setupWalls() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
}

// Widgets given no event here, such as the banana or the shaker, are pictures that loadLayer()
// shows and hides.
void KarsunDaytime13_16::setupFrontObjects() {
    banana13 = widget(FRONT, "banana");
    shaker13 = widget(FRONT, "shaker");
    waiter_right13 = widget(FRONT, "waiter_right");
    waiter_center13 = widget(FRONT, "waiter_center");
    woman_center13 = widget(FRONT, "woman_center");
    woman_left13 = widget(FRONT, "woman_left");
    monkey13 = widget(FRONT, "monkey");
    restaurant13 = widget(FRONT, "restaurant");
    guitarist13 = widget(FRONT, "guitarist");
    tuktuk13 = widget(FRONT, "tuktuk");
    str13 = widget(FRONT, "str");
    item13 = widget(FRONT, "item");
    setNextLayerEvent(monkey13, [] { return Monkey13::create(); });
    // The board until the silver bag's chalk is used on it, the restaurant after.
    setNextLayerEvent(restaurant13, []() -> ObjectLayer* {
        if (used(ItemIds::CHALK)) return Restaurant13::create();
        return BoardView13::create();
    });
    setNextLayerEvent(guitarist13, [] { return Guitarist13::create(); });
    setNextLayerEvent(tuktuk13, [] { return Toktok13::create(); });
}

void KarsunDaytime13_16::setupRightObjects() {
    open_cardboard14 = widget(RIGHT, "open_cardboard");
    up14 = widget(RIGHT, "up");
    cameraman14 = widget(RIGHT, "cameraman");
    elephant14 = widget(RIGHT, "elephant");
    left14 = widget(RIGHT, "left");
    coolerbox14 = widget(RIGHT, "coolerbox");
    map14 = widget(RIGHT, "map");
    woman_foot14 = widget(RIGHT, "woman_foot");
    // The results are not kept: loadLayer() finds these pictures again by the same numbered names,
    // so both loops must agree on them.
    for (int k = 1; k <= POSES; ++k) {
        widget(RIGHT, "woman_" + std::to_string(k));
        widget(RIGHT, "item" + std::to_string(k));
    }
    engine::ui::Widget* cameraman = cameraman14;
    // Decided at the tap: the camera while the cameraman is drawn, which lasts until the red brush
    // is used, and the trash afterwards.
    setNextLayerEvent(left14, [cameraman]() -> ObjectLayer* {
        if (shown(cameraman)) return Camera14::create();
        return TrashView14::create();
    });
    setNextLayerEvent(woman_foot14, [] { return WomanFoot14::create(); });
    setNextLayerEvent(elephant14, [] { return ElephantView14::create(); });
    setNextLayerEvent(coolerbox14, [] { return CoolerBox14::create(); });
}

void KarsunDaytime13_16::setupBackObjects() {
    banana_table16 = widget(BACK, "banana_table");
    bicycle16 = widget(BACK, "bicycle");
    bus16 = widget(BACK, "bus");
    mark16 = widget(BACK, "mark");
    trap_close16 = widget(BACK, "trap_close");
    trap16 = widget(BACK, "trap");
    fence16 = widget(BACK, "fence");
    tiger16 = widget(BACK, "tiger");
    bike16 = widget(BACK, "bike");
    bicycle_touch16 = widget(BACK, "bicycle_touch");
    imo16 = widget(BACK, "imo");
    chouchin16 = widget(BACK, "chouchin");
    man16 = widget(BACK, "man");
    hand16 = widget(BACK, "hand");
    // The map's spot on view 14 reads the mark of this wall.
    engine::ui::Widget* mark = mark16;
    // The mark is drawn once the red brush is used. Before that this spot opens the same close-up
    // as woman_foot14.
    setNextLayerEvent(map14, [mark]() -> ObjectLayer* {
        if (shown(mark)) return MapView14::create();
        return WomanFoot14::create();
    });
    engine::ui::Widget* bicycle = bicycle16;
    // The spot itself appears only after the phone box key is used. It then leads to the bicycle
    // until the saddle is used, and to the table from then on.
    setNextLayerEvent(bicycle_touch16, [bicycle]() -> ObjectLayer* {
        if (shown(bicycle)) return Bicyle16::create();
        return Table16::create();
    });
    setNextLayerEvent(bike16, [] { return Bike16::create(); });
    setNextLayerEvent(trap16, [] { return Trap16::create(); });
    setNextLayerEvent(fence16, [] { return FenceView16::create(); });
    setNextLayerEvent(chouchin16, [] { return Chouchin16::create(); });
    // The man and his hand are two spots for one close-up, and both go once the phone box key is
    // used.
    setNextLayerEvent(man16, [] { return Phone16::create(); });
    setNextLayerEvent(hand16, [] { return Phone16::create(); });
}

void KarsunDaytime13_16::setupLeftObjects() {
    key15 = widget(LEFT, "key");
    mogura15 = widget(LEFT, "mogura");
    paper15 = widget(LEFT, "paper");
    people15 = widget(LEFT, "people");
    spanner15 = widget(LEFT, "spanner");
    man_telephone15 = widget(LEFT, "man_telephone");
    woman15 = widget(LEFT, "woman");
    manhole15 = widget(LEFT, "manhole");
    telephone15 = widget(LEFT, "telephone");
    man_aloha15 = widget(LEFT, "man_aloha");
    station15 = widget(LEFT, "station");
    setNextLayerEvent(station15, [] { return BusStation15::create(); });
    setNextLayerEvent(telephone15, [] { return TelephoneBox15::create(); });
    setNextLayerEvent(manhole15, [] { return Manhole15::create(); });
    setNextLayerEvent(man_aloha15, [] { return Man15::create(); });
}

void KarsunDaytime13_16::loadLayer() {
    // The pictures of the pose as it stands; the pose set below shows from the next redraw.
    engine::ui::Widget* right = wall(RIGHT);
    for (int k = 1; k <= POSES; ++k) {
        // At most one k matches, for example k = 1 for pose 0. The woman of that pose stays until
        // the red brush is used, her item until the pump's tip is collected.
        bool pose = Camera14::Pose == k - 1;
        setShown(right->getChildByName("woman_" + std::to_string(k)), pose && !used(ItemIds::DAY_RED_BRUSH));
        setShown(right->getChildByName("item" + std::to_string(k)), pose && !got(ItemIds::DAY_AIR_PUMP_TIP));
    }
    if (got(ItemIds::DAY_AIR_PUMP_TIP)) Camera14::Pose = LAST_POSE;

    bool silverUsed = used(ItemIds::CHALK);
    // Swaps the waiting people and the bus for the woman and the man in the aloha shirt.
    // FenceView16 goes by the use of the air pump instead, so the two rules must be changed with
    // each other in mind.
    bool busGone = complete(ConditionIds::DAY_BUS_LEFT);
    const std::string& waiter = Restaurant13::WaiterPosition;
    // Hidden only between two uses: it goes when the board cleaner is used and returns when the
    // chalk is.
    setShown(str13, silverUsed || !used(ItemIds::BOARD_CLEANER));
    setShown(imo16, !got(ItemIds::SWEET_POTATO));
    setShown(bicycle_touch16, used(ItemIds::DAY_PHONE_BOX_KEY));
    setShown(banana13, used(ItemIds::BANANA));
    // The waiter's position picks the shaker for "Counter" or the middle waiter for "Center"; any
    // other value shows neither. Nothing of this appears before the chalk is used, after which the
    // right waiter shows whatever the position.
    setShown(shaker13, waiter == "Counter" && silverUsed);
    setShown(waiter_center13, waiter == "Center" && silverUsed);
    setShown(waiter_right13, silverUsed);
    setShown(woman_center13, !used(ItemIds::DAY_CORKSCREW) && silverUsed);
    // Unlike the woman in the center, this one does not look at the chalk: the corkscrew's use
    // alone moves her from one picture to the other.
    setShown(woman_left13, used(ItemIds::DAY_CORKSCREW));
    setShown(open_cardboard14, used(ItemIds::DAY_CUTTER));
    setShown(up14, !used(ItemIds::TOMATO));
    setShown(cameraman14, !used(ItemIds::DAY_RED_BRUSH));
    setShown(woman_foot14, !used(ItemIds::DAY_RED_BRUSH));
    setShown(key15, !used(ItemIds::DAY_PHONE_BOX_KEY));
    // The blower's use replaces the paper with the mogura and uncovers the spanner, which stays
    // until it is collected.
    setShown(mogura15, used(ItemIds::BLOWER));
    setShown(paper15, !used(ItemIds::BLOWER));
    setShown(people15, !busGone);
    setShown(spanner15, !got(ItemIds::SPANNER) && used(ItemIds::BLOWER));
    // The key's use is seen on two walls: here the key goes and the man at the telephone appears,
    // while on the back wall the man and the hand go and the bicycle's spot appears.
    setShown(man_telephone15, used(ItemIds::DAY_PHONE_BOX_KEY));
    setShown(woman15, busGone);
    setShown(banana_table16, !got(ItemIds::BANANA));
    setShown(bicycle16, !used(ItemIds::SADDLE));
    setShown(bus16, !busGone);
    setShown(mark16, used(ItemIds::DAY_RED_BRUSH));
    setShown(trap_close16, !used(ItemIds::SPANNER));
    setShown(tiger16, used(ItemIds::STEAK));
    // The steak brings the tiger on the back wall and the tuktuk on the front one in the same
    // redraw.
    setShown(tuktuk13, used(ItemIds::STEAK));
    setShown(man_aloha15, busGone);
    // Depends on the device and not on progress: phones never show this spot.
    setShown(chouchin16, NativeLauncher::isTablet());
    setShown(man16, !used(ItemIds::DAY_PHONE_BOX_KEY));
    setShown(hand16, !used(ItemIds::DAY_PHONE_BOX_KEY));
    setShown(item13, !got(ItemIds::PIZZA_LIFT));
}
