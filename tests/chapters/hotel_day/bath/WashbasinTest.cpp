// The washbasin hub of the back wall and its side cabinets: what the hub shows from progress and
// where its centre leads, the cabinets' doors opened and shut by taps, the right cabinet's glass
// and the air pump on the floor.

#include "BathFixture.h"
#include "chapters/hotel_day/Bathrobe12.h"
#include "chapters/hotel_day/Blind12.h"
#include "chapters/hotel_day/ToothBrush12.h"
#include "chapters/hotel_day/Washbasin12.h"
#include "chapters/hotel_day/WashbasinAirpomp12.h"
#include "chapters/hotel_day/WashbasinGlass12.h"
#include "chapters/hotel_day/WashbasinLeft12.h"
#include "chapters/hotel_day/WashbasinRight12.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace hotelbath {
namespace {

using WashbasinTest = BathTest;

// Runs the hub once per stage and compares seven nodes with the table, then taps the centre. In a
// progress the first list holds items used and the second conditions met, while `got` holds items
// picked up but not spent. The second row, for instance, uses WASHBASIN_GLASS and holds AIR_PUMP,
// so node "2" shows and "pomp" does not.
TEST_F(WashbasinTest, TheHubDrawsTheCornerFromProgressAndItsCentreLeadsByTheMan) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        std::vector<int> got;
        bool floor, glass1, glass2, glass3, pomp, man, key;
        // True in just one row: all glasses placed with the tooth paste unused, which is also the
        // only row where the man shows. Once the tooth paste is used, the centre leads to the
        // glass close-up again.
        bool brush;  // the centre opens ToothBrush12, else WashbasinGlass12
    };
    const Case cases[] = {
        {"the chapter's start", {}, {}, true, false, false, false, true, false, false, false},
        {"one glass placed, the pump taken", {{ItemIds::WASHBASIN_GLASS}, {}}, {ItemIds::AIR_PUMP}, true, false, true,
         false, false, false, false, false},
        {"the bathrobe shaken", {{}, {ConditionIds::BATHROBE_SHAKEN}}, {}, true, false, false, false, true, false, true,
         false},
        {"the key taken", {{}, {ConditionIds::BATHROBE_SHAKEN}}, {ItemIds::TV_BOARD_KEY}, true, false, false, false,
         true, false, false, false},
        {"all glasses placed, the pump left",
         {{ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS},
          {ConditionIds::GLASSES_PLACED}}, {}, false, true, true, true, true, true, false, true},
        {"the tooth paste used",
         {{ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS, ItemIds::TOOTHPASTE},
          {ConditionIds::GLASSES_PLACED}}, {ItemIds::AIR_PUMP}, false, true, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarted before each row because rows contradict each other: the second takes the pump,
        // and the third expects it back on the floor.
        restart();
        openDay<Washbasin12>(c.progress, c.got);
        EXPECT_EQ(shownIn("Washbasin12", "floor"), c.floor);
        EXPECT_EQ(shownIn("Washbasin12", "1"), c.glass1);
        EXPECT_EQ(shownIn("Washbasin12", "2"), c.glass2);
        EXPECT_EQ(shownIn("Washbasin12", "3"), c.glass3);
        EXPECT_EQ(shownIn("Washbasin12", "pomp"), c.pomp);
        EXPECT_EQ(shownIn("Washbasin12", "man"), c.man);
        EXPECT_EQ(shownIn("Washbasin12", "key"), c.key);
        // ASSERT, not EXPECT: without a tap that landed, the check of which close-up is on top
        // would say nothing.
        ASSERT_TRUE(tapIn("Washbasin12", "center", 0.3));
        if (c.brush) {
            EXPECT_NE(top<ToothBrush12>(), nullptr);
        } else {
            EXPECT_NE(top<WashbasinGlass12>(), nullptr);
        }
    }
}

// Goes through the spots at the chapter's start, then takes the pump to see when the hub refreshes
// what it shows.
TEST_F(WashbasinTest, EachSpotOfTheHubOpensItsCloseUpAndTheHubRedrawsWhenItIsPopped) {
    openDay<Washbasin12>();
    // Each spot is paired with a check of its own because top<T>() needs the layer's type at
    // compile time, which a loop over names cannot supply. "center" expects the glass close-up
    // here, as no glass has been placed yet.
    const std::pair<const char*, std::function<bool()>> spots[] = {
        {"left", [] { return top<WashbasinLeft12>() != nullptr; }},
        {"right", [] { return top<WashbasinRight12>() != nullptr; }},
        {"floor", [] { return top<WashbasinAirpomp12>() != nullptr; }},
        {"bathrobe", [] { return top<Bathrobe12>() != nullptr; }},
        {"blind", [] { return top<Blind12>() != nullptr; }},
        {"center", [] { return top<WashbasinGlass12>() != nullptr; }},
    };
    for (const auto& [spot, opened] : spots) {
        SCOPED_TRACE(spot);
        ASSERT_TRUE(tapIn("Washbasin12", spot, 0.3));
        EXPECT_TRUE(opened());
        back(0.5);
        // The next spot is tapped on the hub, so a close-up that did not pop must end the test
        // here and not fail every later spot.
        ASSERT_NE(top<Washbasin12>(), nullptr);
    }
    // The air pump taken on the floor: the hub drops it when the close-up is popped.
    ASSERT_TRUE(tapIn("Washbasin12", "floor", 0.3));
    ASSERT_TRUE(tapIn("WashbasinAirpomp12", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::AIR_PUMP));
    closeItemView();
    EXPECT_TRUE(shownIn("Washbasin12", "pomp")) << "the hub is hidden below, not yet redrawn";
    // Popping the close-up is what makes the hub read the progress again; the same node that was
    // still shown a line earlier is now gone.
    back(0.5);
    EXPECT_FALSE(shownIn("Washbasin12", "pomp"));
    // The floor spot itself stays tappable without the pump, since it hides with the placed
    // glasses and not with the pick-up.
    ASSERT_TRUE(tapIn("Washbasin12", "floor", 0.3));
    EXPECT_FALSE(shownIn("WashbasinAirpomp12", "item")) << "nothing left on the floor";
}

// Both cabinets share CabinetDoorCloseUp, so one body checks them in turn. It follows a door
// through shut, opening, open, shut by the spot, opened again and shut from beside it, and ends
// with a new visit.
TEST_F(WashbasinTest, BothCabinetDoorsOpenAndShutByTapsWithTheirSoundsAndTiming) {
    for (const bool right : {false, true}) {
        const std::string layer = right ? "WashbasinRight12" : "WashbasinLeft12";
        SCOPED_TRACE(layer);
        restart();
        if (right)
            openDay<WashbasinRight12>();
        else
            openDay<WashbasinLeft12>();
        // Cast to the common base, so that canOpen() and the scales are checked the same way for
        // either side.
        auto* cabinet = dynamic_cast<CabinetDoorCloseUp*>(game()->getCurrentObjectLayer());
        ASSERT_NE(cabinet, nullptr);
        engine::Node* door = nodeIn(layer, "open");
        ASSERT_NE(door, nullptr);
        EXPECT_FLOAT_EQ(door->getScale(), CabinetDoorCloseUp::CLOSED_SCALE) << "shut as the file draws it";
        EXPECT_TRUE(cabinet->canOpen());

        // A tap beside the spots while shut does nothing.
        tap(engine::Vec2(600, 880));
        // Waits longer than the door needs to move, so a late sound would still be caught by the
        // two counts below.
        seconds(0.3);
        EXPECT_EQ(played(SoundManager::fileName::DRAWER_OPEN), 0);
        EXPECT_EQ(played(SoundManager::fileName::DOOR_CLOSE_LIGHT), 0);

        ASSERT_TRUE(tapIn(layer, "touch", 0.1));
        // The counts run on through the whole visit: 1 here, 2 after the second opening. Each
        // shutting adds to DOOR_CLOSE_LIGHT in the same way.
        EXPECT_EQ(played(SoundManager::fileName::DRAWER_OPEN), 1);
        // Input is blocked while the door moves, so a second tap cannot start another movement
        // halfway; it must be released once the door stands open.
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
        EXPECT_TRUE(cabinet->canOpen()) << "not open until the door stands at the open scale";
        // With the 0.1 s waited after the tap this makes about 0.25 s: the door is still on its
        // way at the first look and done at the second.
        seconds(0.15);
        // Compared with EXPECT_EQ and no tolerance, so a movement that stops a rounding step short
        // of the scale fails.
        EXPECT_EQ(door->getScale(), CabinetDoorCloseUp::OPEN_SCALE) << "ends exactly on the open scale";
        EXPECT_FALSE(cabinet->canOpen());
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());

        // Shut by a tap on the spot, opened again, shut by a tap beside the spots.
        ASSERT_TRUE(tapIn(layer, "touch", 0.3));
        EXPECT_EQ(played(SoundManager::fileName::DOOR_CLOSE_LIGHT), 1);
        EXPECT_EQ(door->getScale(), CabinetDoorCloseUp::CLOSED_SCALE);
        ASSERT_TRUE(tapIn(layer, "touch", 0.3));
        EXPECT_EQ(played(SoundManager::fileName::DRAWER_OPEN), 2);
        // The same point that did nothing on the shut door now shuts the open one.
        tap(engine::Vec2(600, 880));
        seconds(0.3);
        EXPECT_EQ(played(SoundManager::fileName::DOOR_CLOSE_LIGHT), 2);
        EXPECT_EQ(door->getScale(), CabinetDoorCloseUp::CLOSED_SCALE);
        // A new visit starts shut.
        back(0.5);
        if (right)
            pushOver<WashbasinRight12>();
        else
            pushOver<WashbasinLeft12>();
        // Looked up again by path, because `door` belonged to the cabinet popped by back().
        EXPECT_FLOAT_EQ(nodeIn(layer, "open")->getScale(), CabinetDoorCloseUp::CLOSED_SCALE);
    }
}

// The glass is a child of the door node, hence the path "open/item". It is visible from the start,
// so what guards it is its touch flag, which follows the door.
TEST_F(WashbasinTest, TheRightCabinetsGlassIsTakenOnlyWhileTheDoorIsOpenAndNotAgain) {
    openDay<WashbasinRight12>();
    const std::string item = "open/item";
    auto* glass = dynamic_cast<engine::ui::Widget*>(nodeIn("WashbasinRight12", item));
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(glass->isVisible());
    EXPECT_FALSE(glass->isTouchEnabled()) << "behind the shut door";
    EXPECT_FALSE(tapIn("WashbasinRight12", item)) << "a tap on the shut door does not reach the glass";
    EXPECT_FALSE(got(ItemIds::WASHBASIN_GLASS));
    ASSERT_TRUE(tapIn("WashbasinRight12", "touch", 0.3));
    EXPECT_TRUE(glass->isTouchEnabled());
    // The same tap that was refused before now lands; the only thing changed in between is the
    // door.
    ASSERT_TRUE(tapIn("WashbasinRight12", item, 0.5));
    EXPECT_TRUE(got(ItemIds::WASHBASIN_GLASS));
    closeItemView();
    back(0.5);
    pushOver<WashbasinRight12>();
    // The new visit has its own nodes, so the pointer is fetched again before it is read.
    glass = dynamic_cast<engine::ui::Widget*>(nodeIn("WashbasinRight12", item));
    ASSERT_TRUE(tapIn("WashbasinRight12", "touch", 0.3));
    // Makes sure the door really stands open. Otherwise the untouchable glass below could be put
    // down to a shut door and not to the earlier pick-up.
    EXPECT_EQ(nodeIn("WashbasinRight12", "open")->getScale(), CabinetDoorCloseUp::OPEN_SCALE);
    EXPECT_FALSE(glass->isVisible()) << "the open door shows no glass";
    EXPECT_FALSE(glass->isTouchEnabled());
}

TEST_F(WashbasinTest, TheGlintSlidesOverTheGlassOnlyWhileTheGlassIsThere) {
    openDay<WashbasinRight12>();
    engine::Node* slide = nodeIn("WashbasinRight12", "open/item/slide");
    ASSERT_NE(slide, nullptr);
    // The start is read from the node and not fixed, so the test holds wherever the scene file
    // places the glint.
    const float x = slide->getPositionX();
    seconds(0.35);
    EXPECT_NEAR(slide->getPositionX(), x + WashbasinRight12::SLIDE_LENGTH, 0.5f);
    // 0.35 + 1.02 = 1.37 s after the first reading the glint is at its start again, so the run and
    // the pause after it fit within that time.
    seconds(1.02);
    EXPECT_NEAR(slide->getPositionX(), x, 0.5f) << "jumped back after the pause";
}

}  // namespace
}  // namespace hotelbath
