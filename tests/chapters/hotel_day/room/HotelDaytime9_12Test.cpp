// The hotel room by day: which close-up each spot of each wall opens when tapped where a player
// taps it (the back door by its leaves), the pictures it redraws from progress, its bands, the
// room failing whole on a widget missing from its scene file, and that turning and popping
// leave progress alone.

#include <functional>

#include "../HotelDayFixture.h"
#include "chapters/hotel_day/BathTab12.h"
#include "chapters/hotel_day/BedView10.h"
#include "chapters/hotel_day/Door10.h"
#include "chapters/hotel_day/Door12.h"
#include "chapters/hotel_day/Door9.h"
#include "chapters/hotel_day/FireplaceView11.h"
#include "chapters/hotel_day/Leaf12.h"
#include "chapters/hotel_day/MassageBed10.h"
#include "chapters/hotel_day/TelephoneView11.h"
#include "chapters/hotel_day/TvBoard9.h"
#include "chapters/hotel_day/Washbasin12.h"
#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"

namespace hoteldaytest {
namespace {

using RoomTest = HotelDayTest;

// Each case taps a spot in a room started with the case's own progress. The tap must push exactly
// one layer of the right type (depth 2), and `back` must return to the bare room (depth 1).
TEST_F(RoomTest, EverySpotOnEveryWallOpensItsCloseUp) {
    struct Case {
        int wall;
        const char* spot;
        playtest::Progress progress;
        // A function and not a value, because it must look at the top layer after the tap, and
        // each close-up is a different template argument to `top`.
        std::function<bool()> opened;
        // Names the case in the trace and the failure message. It is a label, so it may add when
        // the spot applies, and no check reads it.
        const char* closeUp;
    };
    // The braces of a progress hold the items used, then the conditions completed. The back door
    // stands here twice, with and without HOTEL_SCISSORS among the used items, as one spot leads
    // to two close-ups. The right wall's bed is tapped again beside the massage bed, to show that
    // the two spots do not take each other's taps.
    const Case cases[] = {
        {FRONT, "tv", {}, [] { return top<TvBoard9>() != nullptr; }, "TvBoard9"},
        {FRONT, "door", {}, [] { return top<Door9>() != nullptr; }, "Door9"},
        {RIGHT, "door", {}, [] { return top<Door10>() != nullptr; }, "Door10"},
        {RIGHT, "bed", {}, [] { return top<BedView10>() != nullptr; }, "BedView10"},
        {RIGHT, "bed_massage", {{ItemIds::INFLATED_SWIM_RING}, {ConditionIds::GLASSES_PLACED}},
         [] { return top<MassageBed10>() != nullptr; }, "MassageBed10"},
        {RIGHT, "bed", {{ItemIds::INFLATED_SWIM_RING}, {ConditionIds::GLASSES_PLACED}},
         [] { return top<BedView10>() != nullptr; }, "BedView10 beside the massage bed"},
        {BACK, "bathtab", {}, [] { return top<BathTab12>() != nullptr; }, "BathTab12"},
        {BACK, "washbasin", {}, [] { return top<Washbasin12>() != nullptr; }, "Washbasin12"},
        {BACK, "door", {}, [] { return top<Leaf12>() != nullptr; }, "Leaf12 while the leaves grow"},
        {BACK, "door", {{ItemIds::HOTEL_SCISSORS}, {}}, [] { return top<Door12>() != nullptr; },
         "Door12 once they are cut"},
        {LEFT, "fireplace", {}, [] { return top<FireplaceView11>() != nullptr; }, "FireplaceView11"},
        {LEFT, "table", {}, [] { return top<TelephoneView11>() != nullptr; }, "TelephoneView11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeUp);
        restart();
        startDay(c.progress);
        ASSERT_TRUE(tapWall(c.wall, c.spot, 0.2));
        EXPECT_TRUE(c.opened()) << c.closeUp;
        EXPECT_EQ(depth(), 2u);
        back();
        EXPECT_EQ(depth(), 1u);
        // The message after `<<` is evaluated only when the check fails, so `front()` is not
        // called on an empty list.
        EXPECT_TRUE(faultLines().empty()) << faultLines().front();
    }
}

// The scissors start as taken but not used, and that must not be enough to change the door: only
// their use does.
TEST_F(RoomTest, TheBackDoorOpensTheLeavesUntilTheScissorsAreUsedAndTheDoorAfter) {
    startDay({}, true, {ItemIds::HOTEL_SCISSORS});
    ASSERT_TRUE(tapWall(BACK, "door", 0.2));
    ASSERT_NE(top<Leaf12>(), nullptr);
    // The scissors used in the leaves' close-up: the room below is redrawn only when it is on top.
    ItemManager::getInstance()->removeItem(ItemIds::HOTEL_SCISSORS);
    EXPECT_TRUE(shownOnWall(BACK, "green"));
    back();
    // Popping the close-up puts the room on top again, and that redraw takes the leaves away. The
    // same spot must now lead to the door, so picture and tap target change together.
    EXPECT_FALSE(shownOnWall(BACK, "green"));
    ASSERT_TRUE(tapWall(BACK, "door", 0.2));
    EXPECT_NE(top<Door12>(), nullptr);
    EXPECT_EQ(top<Leaf12>(), nullptr);
}

// With the filled ring used and GLASSES_PLACED open, the massage picture takes the bed's place.
// Completing the condition brings the bed back, now with `bed_massage` beside it.
TEST_F(RoomTest, UnderTheMassageTheBedIsHiddenAndTakesNoTapUntilTheGlassesArePlaced) {
    startDay({{ItemIds::INFLATED_SWIM_RING}, {}});
    face(RIGHT);
    EXPECT_TRUE(shownOnWall(RIGHT, "massage"));
    EXPECT_FALSE(shownOnWall(RIGHT, "bed"));
    // `tapPath` answers false when the node can't be tapped. The depth is checked after a short
    // wait as well, so a close-up that opened late would also be noticed.
    EXPECT_FALSE(tapPath(wallPath(RIGHT, "bed")));
    seconds(0.2);
    EXPECT_EQ(depth(), 1u);
    // The door's close-up is opened only to have something to pop: the condition completes while
    // the room is covered, and `back` then makes the room redraw from it.
    ASSERT_TRUE(tapWall(RIGHT, "door", 0.2));
    ProgressManager::getInstance()->complateCondition(ConditionIds::GLASSES_PLACED);
    back();
    EXPECT_FALSE(shownOnWall(RIGHT, "massage"));
    EXPECT_TRUE(shownOnWall(RIGHT, "bed"));
    EXPECT_TRUE(shownOnWall(RIGHT, "bed_massage"));
}

// Each row starts the room afresh from one set of records and checks 18 pictures on the front,
// right and back walls, the hidden ones as well as the shown. A picture that reacts to a record it
// should ignore therefore fails too.
TEST_F(RoomTest, PicturesFollowProgress) {
    // The rows fill this struct by position. A field put in between shifts the values after it in
    // every row, and a value left off the end silently becomes false, so change the fields, the
    // rows and the checks together.
    struct Case {
        const char* name;
        playtest::Progress progress;
        // Items taken, kept apart from the used items in `progress` because pictures differ in
        // which of the two they follow: `scissors` goes when the item is taken, `green` only when
        // it is used.
        std::vector<int> got;
        // front: woman, staff, open, close, book
        bool woman9, staff, open, close, book;
        // right: ukiwa, woman_bed, massage, bed_massage, scissors, bed
        bool ukiwa, womanBed, massage, bedMassage, scissors, bed;
        // back: glass_1, glass_2, glass_3, green, airpomp, woman, woman_beach
        bool glass1, glass2, glass3, green, airpomp, woman12, womanBeach;
    };
    // Rows set only the records they are about, so some mix states from different points of the
    // chapter. "The scissors taken" completes GLASSES_PLACED but not CLOCK_SOLVED: `bed_massage`
    // and the back wall's `woman` show, while `woman_bed` is still there, since that picture goes
    // with the clock alone. Some pictures need two records: `ukiwa` shows once the clock is solved
    // and until SWIM_RING is taken, `massage` once the filled ring is used and until the glasses
    // are placed.
    const Case cases[] = {
        {"the chapter's start", {}, {},
         false, false, true, false, false, false, true, false, false, false, true,
         false, false, false, true, true, false, false},
        {"the staff called", {{}, {ConditionIds::HOTEL_BELL_RUNG}}, {},
         false, true, true, false, false, false, true, false, false, false, true,
         false, false, false, true, true, false, false},
        {"the clock rung: the woman up, the swim ring on the bed", {{}, {ConditionIds::CLOCK_SOLVED}}, {},
         true, false, true, false, false, true, false, false, false, false, true,
         false, false, false, true, true, false, false},
        {"the swim ring taken", {{}, {ConditionIds::CLOCK_SOLVED}}, {ItemIds::SWIM_RING},
         true, false, true, false, false, false, false, false, false, false, true,
         false, false, false, true, true, false, false},
        {"the air pump taken", {}, {ItemIds::AIR_PUMP},
         false, false, true, false, false, false, true, false, false, false, true,
         false, false, false, true, false, false, false},
        {"the filled ring used: the door shut, the woman on the massage",
         {{ItemIds::INFLATED_SWIM_RING}, {ConditionIds::CLOCK_SOLVED}}, {ItemIds::SWIM_RING},
         false, false, false, true, false, false, false, true, false, false, false,
         false, false, false, true, true, false, false},
        {"the book used", {{ItemIds::BOOK}, {}}, {ItemIds::BOOK},
         false, false, true, false, true, false, true, false, false, false, true,
         false, false, false, true, true, false, false},
        {"one glass placed", {{ItemIds::FIREPLACE_GLASS}, {}}, {ItemIds::FIREPLACE_GLASS},
         false, false, true, false, false, false, true, false, false, false, true,
         true, false, false, true, true, false, false},
        {"the glasses placed: the massage bed, the scissors, the woman at the bath",
         {{ItemIds::INFLATED_SWIM_RING, ItemIds::BEACH_CHAIR_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::FIREPLACE_GLASS},
          {ConditionIds::CLOCK_SOLVED, ConditionIds::GLASSES_PLACED}},
         {ItemIds::SWIM_RING},
         false, false, false, true, false, false, false, false, true, true, true,
         true, true, true, true, true, true, false},
        {"the scissors taken", {{}, {ConditionIds::GLASSES_PLACED}}, {ItemIds::HOTEL_SCISSORS},
         false, false, true, false, false, false, true, false, true, false, true,
         false, false, false, true, true, true, false},
        {"the leaves cut", {{ItemIds::HOTEL_SCISSORS}, {ConditionIds::GLASSES_PLACED}}, {ItemIds::HOTEL_SCISSORS},
         false, false, true, false, false, false, true, false, true, false, true,
         false, false, false, false, true, true, false},
        {"the tooth brush used: the woman off to the beach", {{ItemIds::TOOTHPASTE}, {ConditionIds::GLASSES_PLACED}},
         {ItemIds::TOOTHPASTE},
         false, false, true, false, false, false, true, false, true, true, true,
         false, false, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        startDay(c.progress, true, c.got);
        // A failed ASSERT leaves the whole test, so the rows after it are not run. The EXPECT
        // checks below let a row report all its wrong pictures at once.
        ASSERT_NE(dayRoom(), nullptr);
        EXPECT_EQ(shownOnWall(FRONT, "woman"), c.woman9);
        EXPECT_EQ(shownOnWall(FRONT, "staff"), c.staff);
        EXPECT_EQ(shownOnWall(FRONT, "open"), c.open);
        EXPECT_EQ(shownOnWall(FRONT, "close"), c.close);
        EXPECT_EQ(shownOnWall(FRONT, "book"), c.book);
        EXPECT_EQ(shownOnWall(RIGHT, "ukiwa"), c.ukiwa);
        EXPECT_EQ(shownOnWall(RIGHT, "woman_bed"), c.womanBed);
        EXPECT_EQ(shownOnWall(RIGHT, "massage"), c.massage);
        EXPECT_EQ(shownOnWall(RIGHT, "bed_massage"), c.bedMassage);
        EXPECT_EQ(shownOnWall(RIGHT, "scissors"), c.scissors);
        EXPECT_EQ(shownOnWall(RIGHT, "bed"), c.bed);
        EXPECT_EQ(shownOnWall(BACK, "glass_1"), c.glass1);
        EXPECT_EQ(shownOnWall(BACK, "glass_2"), c.glass2);
        EXPECT_EQ(shownOnWall(BACK, "glass_3"), c.glass3);
        EXPECT_EQ(shownOnWall(BACK, "green"), c.green);
        EXPECT_EQ(shownOnWall(BACK, "airpomp"), c.airpomp);
        EXPECT_EQ(shownOnWall(BACK, "woman"), c.woman12);
        EXPECT_EQ(shownOnWall(BACK, "woman_beach"), c.womanBeach);
    }
}

// Every condition and item record as text, to compare before and after.
std::string records() {
    // Ids without a record are skipped, so the text can't be read back by position. It serves only
    // to compare two moments of the same run, where the same ids exist.
    std::string text;
    for (int id = 2001; id <= 2200; ++id)
        if (Condition* c = ProgressManager::getInstance()->getCondition(id)) text += c->isComplate() ? '1' : '0';
    // One digit from 0 to 3 for each item: 1 for taken plus 2 for used. An item taken and then
    // used gives 1 + 2 = 3, one used without being taken gives 2, so neither flag can change
    // unnoticed.
    for (int id = 1001; id <= 1200; ++id)
        if (Item* item = ItemManager::getInstance()->getItem(id)) text += std::to_string(item->isGet() + 2 * item->isUse());
    return text;
}

TEST_F(RoomTest, TurningRoundTheRoomAndPoppingCloseUpsChangeNoProgress) {
    startDay();
    const std::string before = records();
    // Once round the room to the front again, then two walls back the other way, so both
    // directions are covered.
    for (int wall : {RIGHT, BACK, LEFT, FRONT, LEFT, BACK}) face(wall);
    ASSERT_TRUE(tapWall(BACK, "washbasin", 0.2));
    back();
    ASSERT_TRUE(tapWall(LEFT, "fireplace", 0.2));
    back();
    EXPECT_EQ(records(), before);
}

// A room that asks its scene file for a widget it lacks.
class BrokenRoom : public RoomLayer {
public:
    // `finishCreate` hands back null when the setup fails, which is what the test below waits for.
    static BrokenRoom* create() { return engine::finishCreate(new BrokenRoom()); }
    BrokenRoom()
        : RoomLayer({.sceneFile = HotelDaytime9_12::LAYER_NAME,
                     .bandViews = {"View9", "View10", "View12", "View11"}}) {}

protected:
    // The first widget exists in the scene file, as the room's own `tv` spot shows, so the failure
    // can come only from the second one. The wall is part of the node's name in the log:
    // `left/sofa`.
    void setupWalls() override {
        widget(FRONT, "tv");
        widget(LEFT, "sofa");
    }
};

TEST_F(RoomTest, AWidgetMissingFromTheSceneFileFailsTheRoomWithALogLineNamingFileAndNode) {
    startDay();
    // Cleared after the good room has started, so that the lines searched below come from the
    // broken room alone.
    engine::Log::clear();
    EXPECT_EQ(BrokenRoom::create(), nullptr);
    bool named = false;
    // Both names must stand in the same line; a file named in one line and a node in another would
    // not tell a maintainer which belongs to which.
    for (const std::string& line : engine::Log::lines())
        named = named || (line.find("HotelDaytime9_12.csb") != std::string::npos && line.find("left/sofa") != std::string::npos);
    EXPECT_TRUE(named) << "a line names the file and the node";
}

// A picture ending in " 3" belongs to the top band and one ending in " 4" to the bottom band. Only
// two of the eight exist here, and they are written before the room is built.
TEST_F(RoomTest, OnATallScreenTheBandsShowThePackPicturesThatExistElseBlackAndWide) {
    writableFile("texture/View9 3.png");
    writableFile("texture/View11 4.png");
    startDay();
    // The views are indexed by wall. The cast gives null when the child is missing or is not an
    // image.
    auto bar = [](int wall, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(dayRoom()->views.at(static_cast<size_t>(wall))->getChildByName(name));
    };
    // The host reports no band: a tall screen.
    for (auto [wall, name, picture] : {std::tuple{FRONT, "object_top", "texture/View9 3.png"},
                                       std::tuple{LEFT, "object_bottom", "texture/View11 4.png"}}) {
        SCOPED_TRACE(picture);
        ASSERT_NE(bar(wall, name), nullptr);
        // Only part of the path is compared, as the file found may carry its folder in front.
        EXPECT_NE(bar(wall, name)->getRenderFile().find(picture), std::string::npos);
        EXPECT_FLOAT_EQ(bar(wall, name)->getScaleX(), 1.0f);
    }
    // The front and left walls appear in both loops, each with one picture and one black band: the
    // choice is made for each band, not for the wall.
    for (auto [wall, name] : {std::pair{FRONT, "object_bottom"}, std::pair{RIGHT, "object_top"},
                              std::pair{BACK, "object_bottom"}, std::pair{LEFT, "object_top"}}) {
        SCOPED_TRACE(wallName(wall) + "/" + name);
        EXPECT_EQ(bar(wall, name)->getColor(), engine::Color3B::BLACK);
        EXPECT_FLOAT_EQ(bar(wall, name)->getScaleX(), 2.3f);
    }
}

}  // namespace
}  // namespace hoteldaytest
