/*
 * Builds a four-walled room: the setup methods look up each wall's widgets and bind taps to
 * close-ups, and loadLayer matches their visibility to progress. Three spots lead to one of two
 * close-ups; their handlers test a widget's visibility at tap time, so what loadLayer last showed
 * decides the target. The waiter's place comes from a static string on TableView1 rather than from
 * ProgressManager. loadCrows runs last, since it looks at the net's visibility to start or stop
 * the birds.
 */
#include "chapters/night_town/KarsunNight1_4.h"

#include "chapters/night_town/Bus3.h"
#include "chapters/night_town/CardboardMan4.h"
#include "chapters/night_town/Cow3.h"
#include "chapters/night_town/ElephantView1.h"
#include "chapters/night_town/FenceView4.h"
#include "chapters/night_town/Guitarist4.h"
#include "chapters/night_town/Ketchap2.h"
#include "chapters/night_town/Magician1.h"
#include "chapters/night_town/Man2.h"
#include "chapters/night_town/Manhole3.h"
#include "chapters/night_town/MapView1.h"
#include "chapters/night_town/OverThere2.h"
#include "chapters/night_town/Table4.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/TelephoneBox3.h"
#include "chapters/night_town/TrashView2.h"
#include "chapters/night_town/Tuktuk1.h"
#include "chapters/night_town/VeldriaFlag4.h"
#include "chapters/night_town/Watch3.h"
#include "data/Common.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"

namespace {

// Got and used are asked separately because pictures may change at either point: carrot3 comes
// when the key is got, key3 goes when it is used.
bool complete(int condition) { return ProgressManager::isComplete(condition); }
bool got(int item) { return ProgressManager::isGot(item); }
bool used(int item) { return ProgressManager::isUsed(item); }

}  // namespace

KarsunNight1_4* KarsunNight1_4::create() { return engine::finishCreate(new KarsunNight1_4()); }

// View4 stands before View3 because the bands follow the order front, right, back, left. The
// scroll layers count alike: index 2 is view 4 and index 3 is view 3.
KarsunNight1_4::KarsunNight1_4()
    : RoomLayer({.sceneFile = LAYER_NAME,
                 .bandViews = {"View1", "View2", "View4", "View3"},
                 // The bus and the crows' picture go with the room too.
                 .moreTextures = {{FRONT, "tuktuk"},
                                  {FRONT, "tuktuk/tuktuk_0"},
                                  {FRONT, "tuktuk/tuktuk_1"},
                                  {RIGHT, "obj"}}}) {}

bool KarsunNight1_4::init() {
    if (!RoomLayer::init()) return false;
    root = sceneRoot;
    return true;
}

void KarsunNight1_4::setupWalls() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
}

void KarsunNight1_4::setupFrontObjects() {
    waiter_over = widget(FRONT, "waiter_over");
    waiter_over_shaker = widget(FRONT, "waiter_over_shaker");
    waiter_bottle = widget(FRONT, "waiter_bottle");
    man_over = widget(FRONT, "man_over");
    man_center = widget(FRONT, "man_center");
    woman_left = widget(FRONT, "woman_left");
    waiter_center = widget(FRONT, "waiter_center");
    woman_right = widget(FRONT, "woman_right");
    elephant = widget(FRONT, "elephant");
    drink = widget(FRONT, "drink");
    center = widget(FRONT, "center");
    left = widget(FRONT, "left");
    right = widget(FRONT, "right");
    chicken1 = widget(FRONT, "chicken");
    stick = widget(FRONT, "stick");
    effector = widget(FRONT, "effector");
    tuktuk = widget(FRONT, "tuktuk");
    tuktuk_touch = widget(FRONT, "tuktuk_touch");

    setNextLayerEvent(left, [] { return MapView1::create(); });
    // The lambda keeps a copy of the widget pointer and tests it on each tap, so one spot serves
    // two stages: the elephant while it shows, the table afterwards. A null elephant also leads to
    // the table.
    engine::ui::Widget* shownElephant = elephant;
    setNextLayerEvent(center, [shownElephant]() -> ObjectLayer* {
        if (shownElephant && shownElephant->isVisible()) return ElephantView1::create();
        return TableView1::create();
    });
    setNextLayerEvent(right, [] { return Magician1::create(); });
    setNextLayerEvent(tuktuk_touch, [] { return Tuktuk1::create(); });
}

void KarsunNight1_4::setupRightObjects() {
    box2 = widget(RIGHT, "box");
    chicken2 = widget(RIGHT, "chicken");
    girl2 = widget(RIGHT, "girl");
    hand2 = widget(RIGHT, "hand");
    net2 = widget(RIGHT, "net");
    pug2 = widget(RIGHT, "pug");
    over2 = widget(RIGHT, "over");
    trash2 = widget(RIGHT, "trash");
    man2 = widget(RIGHT, "man");
    pug_touch2 = widget(RIGHT, "pug_touch");
    ketchup2 = widget(RIGHT, "ketchup");
    cardboard_open2 = widget(RIGHT, "cardboard_open");

    setNextLayerEvent(ketchup2, [] { return Ketchap2::create(); });
    // Two spots open the same close-up: pug_touch appears with the pug once the fried chicken is
    // used, while man is not switched by loadLayer.
    setNextLayerEvent(pug_touch2, [] { return Man2::create(); });
    setNextLayerEvent(man2, [] { return Man2::create(); });
    setNextLayerEvent(trash2, [] { return TrashView2::create(); });
    setNextLayerEvent(over2, [] { return OverThere2::create(); });
}

void KarsunNight1_4::setupBackObjects() {
    brush4 = widget(BACK, "brush");
    guitarist4 = widget(BACK, "guitarist");
    cutter4 = widget(BACK, "cutter");
    open_box4 = widget(BACK, "open_box");
    woman4 = widget(BACK, "woman");
    fence4 = widget(BACK, "fence");
    woman_touch4 = widget(BACK, "woman_touch");
    guitarist_touch4 = widget(BACK, "guitarist_touch");
    table4 = widget(BACK, "table");
    man4 = widget(BACK, "man");

    setNextLayerEvent(table4, [] { return Table4::create(); });
    setNextLayerEvent(guitarist_touch4, [] { return Guitarist4::create(); });
    // While the woman shows, the flag has two entries, her own spot and the fence. Once COW_GONE
    // hides her, the fence leads to FenceView4 instead.
    engine::ui::Widget* shownWoman = woman4;
    setNextLayerEvent(fence4, [shownWoman]() -> ObjectLayer* {
        if (shownWoman && shownWoman->isVisible()) return VeldriaFlag4::create();
        return FenceView4::create();
    });
    setNextLayerEvent(woman_touch4, [] { return VeldriaFlag4::create(); });
    setNextLayerEvent(man4, [] { return CardboardMan4::create(); });
}

void KarsunNight1_4::setupLeftObjects() {
    carrot3 = widget(LEFT, "carrot");
    cow3 = widget(LEFT, "cow");
    key3 = widget(LEFT, "key");
    rabbit3 = widget(LEFT, "rabbit");
    manhole3 = widget(LEFT, "manhole");
    over3 = widget(LEFT, "over");
    telephone3 = widget(LEFT, "telephone");
    man3 = widget(LEFT, "man");
    hand3 = widget(LEFT, "hand");

    setNextLayerEvent(telephone3, [] { return TelephoneBox3::create(); });
    // As with the fence, COW_GONE changes the target: the cow's close-up before it, the manhole's
    // after it.
    engine::ui::Widget* shownCow = cow3;
    setNextLayerEvent(manhole3, [shownCow]() -> ObjectLayer* {
        if (shownCow && shownCow->isVisible()) return Cow3::create();
        return Manhole3::create();
    });
    setNextLayerEvent(over3, [] { return Bus3::create(); });
    setNextLayerEvent(man3, [] { return Watch3::create(); });
    setNextLayerEvent(hand3, [] { return Watch3::create(); });
}

void KarsunNight1_4::loadLayer() {
    // "Over", "Counter" and "Center" each place the waiter; other text shows none of the waiter
    // pictures.
    const std::string& waiter = TableView1::WaiterPosition;
    bool over = waiter == "Over";

    setShown(effector, !got(ItemIds::EFFECTOR));
    setShown(waiter_over, over);
    setShown(waiter_over_shaker, waiter == "Counter");
    setShown(waiter_bottle, over && !used(ItemIds::CORKSCREW));
    setShown(man_over, complete(ConditionIds::COUNTER_PLATES_SOLVED));
    setShown(man_center, !complete(ConditionIds::COUNTER_PLATES_SOLVED));
    // The exact opposite of the woman's test in Hotel2, so this picture is hidden as long as the
    // lobby shows its woman. Change the two together.
    setShown(woman_left, used(ItemIds::HEEL_PARTS) && got(ItemIds::RIFLE));
    setShown(waiter_center, waiter == "Center");
    setShown(woman_right, complete(ConditionIds::WOMAN_MOVED));
    setShown(elephant, !complete(ConditionIds::TRUNK_BALLOON_POPPED));
    setShown(drink, complete(ConditionIds::HEXAGON_SOLVED) && !got(ItemIds::CHICKEN));
    // Chicken and stick exclude each other: with one of them used, that one shows; with both or
    // neither used, both are hidden.
    setShown(chicken1, used(ItemIds::CHICKEN) && !used(ItemIds::STICK));
    setShown(stick, !used(ItemIds::CHICKEN) && used(ItemIds::STICK));
    // Until the tuktuk's lock is solved, tuktuk_touch stands in for center and right, which stay
    // hidden; afterwards they swap. left is not switched here, so the map does not wait for the
    // lock.
    bool tuktukGone = complete(ConditionIds::TUKTUK_LOCK_SOLVED);
    setShown(tuktuk, !tuktukGone);
    setShown(tuktuk_touch, !tuktukGone);
    setShown(center, tuktukGone);
    setShown(right, tuktukGone);

    // This flag reaches beyond the right wall: it also swaps man4 for table4 at the back, and
    // through net2 it ends the crows' flight.
    bool net = used(ItemIds::NET);
    setShown(box2, net);
    setShown(net2, net);
    bool fed = used(ItemIds::FRIED_CHICKEN);
    setShown(chicken2, fed);
    setShown(pug2, fed);
    setShown(pug_touch2, fed);
    setShown(girl2, !complete(ConditionIds::BALLOONS_POPPED));
    setShown(hand2, !got(ItemIds::MAGIC_HAND));
    setShown(cardboard_open2, used(ItemIds::CUTTER));

    // COW_GONE moves two walls on at once: the cow here and the woman at the back go, and over3,
    // the way to the bus, appears.
    setShown(cow3, !complete(ConditionIds::COW_GONE));
    setShown(over3, complete(ConditionIds::COW_GONE));
    setShown(key3, !used(ItemIds::NIGHT_PHONE_BOX_KEY));
    setShown(carrot3, got(ItemIds::NIGHT_PHONE_BOX_KEY));
    setShown(rabbit3, complete(ConditionIds::RABBIT_OUT));

    setShown(guitarist4, complete(ConditionIds::EFFECTOR_GAME_SOLVED));
    setShown(brush4, complete(ConditionIds::EFFECTOR_GAME_SOLVED) && !got(ItemIds::BRUSH));
    setShown(cutter4, !got(ItemIds::CUTTER_HANDLE));
    setShown(open_box4, complete(ConditionIds::WHITE_GUITAR_CASE_LOCK_SOLVED));
    setShown(woman4, !complete(ConditionIds::COW_GONE));
    setShown(woman_touch4, !complete(ConditionIds::COW_GONE));
    setShown(table4, net);
    setShown(man4, !net);

    loadCrows();
}

// Gives crow1 to crow3 two endless actions each, a wing beat and a bob, or hides them and clears
// the actions once the net shows. Clearing matters because RepeatForever has no end of its own and
// hiding a node does not stop it.
void KarsunNight1_4::loadCrows() {
    bool netShown = net2 && net2->isVisible();
    for (int i = 1; i <= CROWS; ++i) {
        std::string name = "crow" + Vesk::Common::to_string(i);
        engine::Node* crow = findNode<engine::Node>(wall(RIGHT), name, LAYER_NAME);
        if (!crow) continue;
        if (netShown) {
            crow->setVisible(false);
            crow->stopAllActions();
            continue;
        }
        // A crow already in flight keeps its flight: turning and popping never stack it.
        if (crow->getNumberOfRunningActions() > 0) continue;
        engine::Node* wing1 = findNode<engine::Node>(crow, "obj1", LAYER_NAME);
        engine::Node* wing2 = findNode<engine::Node>(crow, "obj2", LAYER_NAME);
        // Each step flips both wing pictures after 0.2 s, so a full beat takes 0.4 s. They
        // alternate only if the scene starts with one shown and one hidden; starting alike, they
        // would blink together.
        crow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(WING_STEP), engine::CallFunc::create([wing1, wing2] {
                if (wing1) wing1->setVisible(!wing1->isVisible());
                if (wing2) wing2->setVisible(!wing2->isVisible());
            }))));
        // Crow 2 first rises by 10 while crows 1 and 3 sink by 10. The second move undoes the
        // first, so each 2 s loop ends where it began and the crow does not drift.
        float bob = i == 2 ? BOB_HEIGHT : -BOB_HEIGHT;
        crow->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(BOB_TIME, engine::Vec2(0, bob)),
                                     engine::MoveBy::create(BOB_TIME, engine::Vec2(0, -bob)))));
    }
}
