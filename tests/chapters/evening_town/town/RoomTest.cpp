// The evening town room as the cleared story enters it: the play scene builds it with the
// evening sky and its panoramas, shows the how-to-move page once, redraws its four walls from
// progress, and its spots push the close-ups of their views, chosen at the moment of the tap.

#include <functional>

#include "TownFixture.h"
#include "chapters/evening_beach/BeachEvening29_33_FrontScroll.h"
#include "chapters/evening_beach/BeachEvening_29_33.h"
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "chapters/evening_hotel/HotelEvening25_28_BackScroll.h"
#include "chapters/evening_town/Bike21.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/FenceView24.h"
#include "chapters/evening_town/Guitarist24.h"
#include "chapters/evening_town/IceShop22.h"
#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"
#include "chapters/evening_town/KarsunEvening21_24_FrontScroll.h"
#include "chapters/evening_town/Manhole23.h"
#include "chapters/evening_town/Map22.h"
#include "chapters/evening_town/Monkey21.h"
#include "chapters/evening_town/OverThere21.h"
#include "chapters/evening_town/ParasolView24.h"
#include "chapters/evening_town/Restaurant21.h"
#include "chapters/evening_town/SuitcaseYellow21.h"
#include "chapters/evening_town/TelephoneBox23.h"
#include "chapters/evening_town/TelephoneFloor23.h"
#include "chapters/evening_town/ToktokKey21.h"
#include "chapters/evening_town/Trash22.h"
#include "chapters/evening_town/VendingMachine23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "ui/HowToMoveRoom.h"

namespace eveningtown {
namespace {

// Starts the bonus stage with chosen progress through startEvening, then reads the result from
// node visibility, the type and depth of the layer on top, and the saved cells. Progress reaches
// the room in two ways: handed to startEvening before the scene is built, or changed through the
// managers while the scene runs, which shows when the room reads it. The table-driven tests call
// restart() before each case, because startEvening adds progress and takes none away. Depth 1
// means the evening room alone, and a close-up or another room pushed over it adds one.
class RoomTest : public TownTest {
protected:
    // Looks through the direct children of the play scene and recognises the page by its type, so
    // no node name is needed. It gives null while no page is there, which the tests use as "not
    // shown".
    static HowToMoveRoom* howToMove() {
        for (engine::Node* child : game()->getChildren())
            if (auto* page = dynamic_cast<HowToMoveRoom*>(child)) return page;
        return nullptr;
    }
};

// A template instead of a lambda, so that is<Bike21> and its like share one plain signature and
// can stand in a table as function pointers. A null layer gives false, because dynamic_cast of a
// null pointer is null.
template <typename T>
bool is(ObjectLayer* layer) {
    return dynamic_cast<T*>(layer) != nullptr;
}

TEST_F(RoomTest, TheClearedStoryEntersTheEveningTownAndShowsHowToMoveOnceTwoSecondsIn) {
    // The third argument leaves the how-to-move condition open and skips the fixture's extra 2 s
    // wait, so the clock stands at 0.2 s when this returns.
    GameScene* scene = startEvening({}, {}, true);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(depth(), 1u);
    ASSERT_NE(evening(), nullptr);
    EXPECT_EQ(scene->backGround->getRenderFile(), "sky_evening.png");
    EXPECT_TRUE(scene->karsunEveningBack && scene->karsunEveningBack->isVisible());
    EXPECT_TRUE(scene->karsunEveningFront && scene->karsunEveningFront->isVisible());
    EXPECT_TRUE(scene->hotelEveningBack && !scene->hotelEveningBack->isVisible());
    EXPECT_TRUE(scene->beachEveningFront && !scene->beachEveningFront->isVisible());
    EXPECT_FALSE(scene->backButton->isVisible()) << "the bottom room is not left with the back button";
    EXPECT_TRUE(scene->leftButton->isVisible());
    EXPECT_TRUE(scene->rightButton->isVisible());
    // 0.2 s have already run, so this wait ends at 1.8 s and the next one at 2.1 s, on either side
    // of the 2 s mark.
    seconds(1.6);
    EXPECT_EQ(howToMove(), nullptr) << "not before 2 s";
    seconds(0.3);
    ASSERT_NE(howToMove(), nullptr);
    // The saved cell is read, not the condition in memory, because the second half of the test
    // depends on what was written.
    EXPECT_EQ(saved("Condition.csv", ConditionIds::HOW_TO_MOVE_SHOWN, "isComplate"), "1");

    // The app ends and starts again: what reached the disk decides.
    kill();
    // Again with firstEntry set: the fixture does not complete the condition itself, so the page
    // can stay away only because of the saved cell.
    startEvening({}, {}, true);
    // This ends at 2.7 s, well past the moment at which the page came up in the first run.
    seconds(2.5);
    EXPECT_EQ(howToMove(), nullptr) << "once the page was shown, never again";
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(RoomTest, TheFirstEntryShowsTheStreetAsNothingOfTheStageIsDone) {
    startEvening();
    // The wall is part of each entry because node names repeat: "people" stands on both the right
    // and the left wall. A wrong visibility is reported and the list goes on, while a node that
    // cannot be found ends the list there.
    expectWalls({{FRONT, "tuktuk", true},          {FRONT, "tuktuk_touch", true},   {FRONT, "bike", true},
                        {FRONT, "flower_monkey", true},   {FRONT, "man_center", true},     {FRONT, "woman_center", true},
                        {FRONT, "woman_center_table", true}, {FRONT, "restaurant", false}, {FRONT, "monkey", false},
                        {FRONT, "banana_hand", false},    {FRONT, "banana_peel", false},   {FRONT, "flower", false},
                        {FRONT, "mark", false},           {FRONT, "woman_left", false},    {FRONT, "woman_right", false},
                        {FRONT, "bike_touch", true},      {FRONT, "suitcase", true},       {RIGHT, "people", true},
                        {RIGHT, "ukiwa", true},           {BACK, "bus", true},             {BACK, "clean", true},
                        {BACK, "cone_floor", true},       {BACK, "down", true},            {BACK, "flower_fence", true},
                        {BACK, "flower_chair", true},     {BACK, "open_parasol", true},    {BACK, "ice", false},
                        {BACK, "ice_melt", false},        {BACK, "musicNote", false},      {LEFT, "key", true},
                        {LEFT, "people", true},           {LEFT, "woman_telephone", true}, {LEFT, "vm", false},
                        {LEFT, "pug", true}});
    // The pug node is visible before and after the bus leaves, so visibility alone cannot tell the
    // two states apart; its opacity does, 255 here and 0 afterwards.
    EXPECT_EQ(wallNode(LEFT, "pug")->getOpacity(), 255);
}

// A case lists just the nodes its progress is about, so a failure points at one rule of the
// redraw.
TEST_F(RoomTest, EachPictureFollowsItsItemsAndConditions) {
    struct Case {
        const char* name;
        // Used items come first and completed conditions second: {{}, {2232}} uses nothing and
        // completes condition 2232.
        playtest::Progress progress;
        // Items picked up, kept apart from the used ones because some pictures depend on
        // possession alone: the fence and chair flowers vanish with nothing used.
        std::vector<int> got;
        std::vector<Shown> expected;
    };
    const Case cases[] = {
        {"tuktuk key used", {{ItemIds::TUKTUK_KEY}, {}}, {ItemIds::TUKTUK_KEY},
         {{FRONT, "tuktuk", false}, {FRONT, "tuktuk_touch", false}, {FRONT, "restaurant", true}, {FRONT, "monkey", true}}},
        {"banana given, peel lying", {{ItemIds::EVENING_BANANA}, {}}, {ItemIds::EVENING_BANANA, ItemIds::FLOWER},
         {{FRONT, "banana_peel", true}, {FRONT, "flower_monkey", false}, {FRONT, "banana_hand", false}}},
        {"peel taken", {{ItemIds::EVENING_BANANA}, {}}, {ItemIds::EVENING_BANANA, ItemIds::BANANA_PEEL},
         {{FRONT, "banana_peel", false}}},
        {"brush used", {{ItemIds::EVENING_RED_BRUSH}, {}}, {ItemIds::EVENING_RED_BRUSH},
         {{FRONT, "bike", false}, {FRONT, "flower", true}, {FRONT, "mark", true}}},
        {"bike flower found", {{ItemIds::EVENING_RED_BRUSH}, {}}, {ItemIds::EVENING_RED_BRUSH, ItemIds::BIKE_FLOWER},
         {{FRONT, "flower", false}, {FRONT, "mark", true}}},
        {"restaurant guests served", {{}, {2225, 2226, 2227}}, {},
         {{FRONT, "man_center", false}, {FRONT, "woman_center", false}, {FRONT, "woman_right", true},
          {FRONT, "woman_left", true}, {FRONT, "woman_center_table", false}}},
        {"ice-cone lock solved", {{}, {2230}}, {}, {{RIGHT, "people", false}, {LEFT, "people", true}}},
        {"bus gone", {{}, {2232}}, {},
         {{LEFT, "vm", true}, {LEFT, "people", false}, {BACK, "bus", false}, {RIGHT, "people", true}}},
        {"swim ring got, mop tip, note", {{1140, 1156}, {}}, {1152, 1140, 1156},
         {{RIGHT, "ukiwa", false}, {BACK, "clean", false}, {BACK, "cone_floor", false}, {BACK, "down", false},
          {BACK, "musicNote", true}, {BACK, "open_parasol", true}}},
        {"ice cream alone", {{1143}, {}}, {1143}, {{BACK, "ice", true}, {BACK, "ice_melt", false}}},
        {"ice cream and swim ring used", {{1143, 1152}, {}}, {1143, 1152},
         {{BACK, "ice", true}, {BACK, "ice_melt", true}, {BACK, "open_parasol", false}}},
        {"fence and chair flowers found", {{}, {}}, {1202, 1204},
         {{BACK, "flower_fence", false}, {BACK, "flower_chair", false}}},
        {"phone box key and scissors used", {{ItemIds::EVENING_PHONE_BOX_KEY, ItemIds::EVENING_SCISSORS}, {}},
         {ItemIds::EVENING_PHONE_BOX_KEY, ItemIds::EVENING_SCISSORS},
         {{LEFT, "key", false}, {LEFT, "woman_telephone", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new start the items and conditions of one case would still hold in the next,
        // and a picture hidden by an earlier case could pass for a later one.
        restart();
        startEvening(c.progress, c.got);
        expectWalls(c.expected);
    }
}

TEST_F(RoomTest, TheManholeSpotIsAPictureUntilTheBusLeavesAndAnUnseenSpotAfter) {
    startEvening();
    face(LEFT);
    // The result of the tap is left unread, since the unchanged depth below is what shows that
    // nothing opened.
    tapPath(wallPath(LEFT, "pug"));
    seconds(0.2);
    EXPECT_EQ(depth(), 1u) << "the picture takes no taps before the bus has gone";

    restart();
    startEvening({{}, {2232}});
    // Here the tap itself must succeed, so a spot that stopped taking touches fails at this line
    // and not at the type check.
    ASSERT_TRUE(tapWall(LEFT, "pug", 0.2));
    EXPECT_EQ(wallNode(LEFT, "pug")->getOpacity(), 0) << "unseen, but it takes the tap";
    EXPECT_TRUE(is<Manhole23>(game()->getCurrentObjectLayer()));
}

TEST_F(RoomTest, EverySpotPushesItsCloseUp) {
    struct Case {
        int wall;
        const char* node;
        playtest::Progress progress;
        // Points to an instance of is<T>, so each row can name its own layer class while the loop
        // stays the same for all rows.
        bool (*opens)(ObjectLayer*);
    };
    // Rows with progress are those whose spot is hidden or takes no tap on a first entry, such as
    // "vm" and "monkey". The restaurant stands twice because condition 2244 changes its target
    // from OverThere21 to Restaurant21.
    const Case cases[] = {
        {FRONT, "restaurant", {{ItemIds::TUKTUK_KEY}, {}}, is<OverThere21>},
        {FRONT, "restaurant", {{ItemIds::TUKTUK_KEY}, {2244}}, is<Restaurant21>},
        {FRONT, "bike_touch", {}, is<Bike21>},
        {FRONT, "tuktuk_touch", {}, is<ToktokKey21>},
        {FRONT, "suitcase", {}, is<SuitcaseYellow21>},
        {FRONT, "monkey", {{ItemIds::TUKTUK_KEY}, {}}, is<Monkey21>},
        {RIGHT, "iceShop", {}, is<IceShop22>},
        {RIGHT, "trash", {}, is<Trash22>},
        {RIGHT, "map", {}, is<Map22>},
        {BACK, "guitarist", {}, is<Guitarist24>},
        {BACK, "table", {}, is<ParasolView24>},
        {BACK, "fence", {}, is<FenceView24>},
        {LEFT, "station", {}, is<BusStation23>},
        {LEFT, "telephone", {}, is<TelephoneBox23>},
        {LEFT, "vm", {{}, {2232}}, is<VendingMachine23>},
        {LEFT, "pug", {{}, {2232}}, is<Manhole23>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        restart();
        startEvening(c.progress);
        // The fatal checks leave the test at once, so a spot that fails also ends the rows after
        // it; the trace tells which node it was.
        ASSERT_TRUE(tapWall(c.wall, c.node, 0.2));
        ASSERT_EQ(depth(), 2u);
        EXPECT_TRUE(c.opens(game()->getCurrentObjectLayer()));
        EXPECT_TRUE(game()->backButton->isVisible());
        back();
        EXPECT_EQ(depth(), 1u);
    }
}

TEST_F(RoomTest, TheRestaurantSpotChoosesAtTheMomentOfTheTap) {
    startEvening({{ItemIds::TUKTUK_KEY}, {}});
    // Completed after the room was built and with no redraw before the tap. A target fixed while
    // the room was being drawn would still be OverThere21 and fail the check below.
    ProgressManager::getInstance()->complateCondition(ConditionIds::CYCLIST_FELL);
    ASSERT_TRUE(tapWall(FRONT, "restaurant", 0.2));
    EXPECT_TRUE(is<Restaurant21>(game()->getCurrentObjectLayer())) << "the crossing is skipped once it is done";
}

// The key is obtained and used through its manager while Bike21 covers the room. The room's nodes
// therefore keep their old state until back() uncovers the room, and that is when it redraws.
TEST_F(RoomTest, AChangeMadeInACloseUpShowsWhenItIsPopped) {
    startEvening();
    pushOver<Bike21>();
    Item* key = ItemManager::getInstance()->getItem(ItemIds::TUKTUK_KEY);
    key->obtainItem();
    key->use();
    EXPECT_TRUE(wallNode(FRONT, "tuktuk")->isVisible()) << "covered, not redrawn yet";
    back();
    EXPECT_FALSE(wallNode(FRONT, "tuktuk")->isVisible());
    EXPECT_TRUE(wallNode(FRONT, "monkey")->isVisible());
}

TEST_F(RoomTest, TheRoomOnTopShowsItsOwnScrollLayersAndTheBackButtonLeavesTheOtherRooms) {
    GameScene* scene = startEvening();
    // A null node counts as not shown, so a scroll layer that does not exist passes the negative
    // checks and fails the positive ones.
    auto shown = [](engine::Node* node) { return node && node->isVisible(); };
    // The hotel over the ice-cream shop: the third layer.
    pushOver<IceShop22>();
    // Room, shop and hotel make three layers; the rooms are pushed directly, without going through
    // the spots and doors of the story.
    pushOver<HotelEvening25_28>();
    EXPECT_TRUE(shown(scene->hotelEveningBack));
    EXPECT_FALSE(shown(scene->karsunEveningBack));
    EXPECT_TRUE(scene->backButton->isVisible());
    EXPECT_TRUE(scene->leftButton->isVisible()) << "the arrows turn the evening rooms too";
    pushOver<TelephoneFloor23>();
    EXPECT_FALSE(shown(scene->hotelEveningBack)) << "a close-up over the hotel";
    back();
    EXPECT_TRUE(shown(scene->hotelEveningBack)) << "popping back onto the hotel";
    EXPECT_FALSE(shown(scene->karsunEveningBack));
    back();
    // The ice-cream shop is on top now, and over a close-up of the town the town's own scroll
    // layers are the ones shown.
    EXPECT_TRUE(shown(scene->karsunEveningBack));
    EXPECT_FALSE(shown(scene->hotelEveningBack));
    back();
    // Fatal, because the second half counts its layers from the bare room.
    ASSERT_EQ(depth(), 1u);

    // The beach over the fence and its gate: the fourth layer.
    pushOver<FenceView24>();
    // Room, fence and map fill three layers, which puts the beach on the fourth.
    pushOver<Map22>();
    pushOver<BeachEvening_29_33>();
    EXPECT_TRUE(shown(scene->beachEveningFront));
    // This start has no progress beyond the cleared story, and in that state the cameraman stays
    // hidden although the beach layer around him is shown.
    EXPECT_FALSE(shown(scene->beachEveningFront->cameraman30));
    EXPECT_FALSE(shown(scene->karsunEveningBack));
    EXPECT_TRUE(scene->backButton->isVisible());
    back();
    EXPECT_FALSE(shown(scene->beachEveningFront));
    EXPECT_TRUE(shown(scene->karsunEveningBack));
}

}  // namespace
}  // namespace eveningtown
