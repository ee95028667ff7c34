// The beach room played through the driver: every spot pushes the close-up that progress chooses
// at the tap, the walls drawn from progress (the first entry and the later states), the red sign
// led by the float ring's mirror, the bands on tall and short screens and the dolphins' rhythm.

#include <functional>
#include <string>
#include <vector>

#include "../BeachFixture.h"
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
#include "engine/ui/ImageView.h"
#include "minigames/TowerOfHanoi.h"

namespace beachtest {
namespace {

class RoomTest : public BeachTest {
protected:
    // One expectation: the widget on the given wall is shown or hidden. The wall belongs to it
    // because names repeat: "camera" and "waiter" each stand on two walls.
    struct Look {
        int wall;
        const char* widget;
        bool shown;
    };
    // The check is not fatal, so one run reports every widget that differs, by name.
    void expectLook(const std::vector<Look>& looks) {
        for (const Look& look : looks) EXPECT_EQ(shownOnWall(look.wall, look.widget), look.shown) << look.widget;
    }
};

TEST_F(RoomTest, EverySpotPushesTheCloseUpThatProgressChoosesAtTheTap) {
    // A row's progress holds the items used, then the conditions complete. Spots whose target
    // depends on progress have a row per state: "table" opens Safer18 while the broken surfboard
    // is unused and Table18 once it is used. A new state of a spot needs its own row here.
    const struct {
        const char* what;
        int wall;
        const char* spot;
        playtest::Progress progress;
        // isTop<T>() hands back a check to run later; it is called after the tap, when the
        // close-up is there to be found.
        std::function<bool()> opened;
    } spots[] = {
        {"hammock once the book is on the table", FRONT, "left", {{ItemIds::WEDDING_BOOK}, {}}, isTop<Hammock17>()},
        {"toolbox once the hammock is cut", FRONT, "left", {{ItemIds::WEDDING_BOOK}, {ConditionIds::HAMMOCK_CUT}},
         isTop<ToolboxSand17>()},
        {"Santa", FRONT, "sign", {}, isTop<SantaView17>()},
        {"chair under the parasol", FRONT, "parasol", {}, isTop<Chair17>()},
        {"venue", FRONT, "church", {}, isTop<Venue17>()},
        {"surfboard woman", RIGHT, "surfboard_woman", {}, isTop<Safer18>()},
        {"cottage", RIGHT, "cottage", {}, isTop<Cottage18>()},
        {"table behind the surfboard woman", RIGHT, "table", {}, isTop<Safer18>()},
        {"table once her board is mended", RIGHT, "table", {{ItemIds::SURFBOARD_BROKEN}, {}}, isTop<Table18>()},
        {"boat", RIGHT, "boat", {}, isTop<Boat18>()},
        {"pitching machine", RIGHT, "pitching", {}, isTop<PitchingMachine18>()},
        {"sand floor", BACK, "floor", {}, isTop<SandFloor20>()},
        {"bar", BACK, "bar", {}, isTop<Bar20>()},
        {"parasol of the back", BACK, "parasol", {}, isTop<Parasol20>()},
        {"woman", BACK, "woman", {}, isTop<WomanFoot20>()},
        {"chair with the woman in it", BACK, "chair", {}, isTop<WomanFoot20>()},
        {"empty chair once she has her heel", BACK, "chair", {{ItemIds::HEEL}, {}}, isTop<BeachChair20>()},
        {"cooler box", LEFT, "coolerbox", {}, isTop<CoolerBox19>()},
        {"red sign before the tower", LEFT, "sign_red", {}, isTop<TowerOfHanoi>()},
        {"red sign after the tower", LEFT, "sign_red", {{}, {ConditionIds::HANOI_SOLVED}}, isTop<HeelFloor19>()},
        {"cameraman", LEFT, "cameraman", {}, isTop<CameraMan19>()},
        {"girl", LEFT, "girl_touch", {}, isTop<BeachView19>()},
    };
    // Every row plays its own game: newGame() at the end keeps its progress from leaking into the
    // next row. A failed ASSERT leaves the whole test, so the rows after it do not run.
    for (const auto& c : spots) {
        SCOPED_TRACE(c.what);
        startBeach(c.progress);
        ASSERT_TRUE(tapWall(c.wall, c.spot, 0.2));
        EXPECT_TRUE(c.opened());
        // Two layers are the room and one close-up, so a spot that pushed twice would fail even
        // with the right class on top.
        EXPECT_EQ(depth(), 2u);
        newGame();
    }
}

TEST_F(RoomTest, BeforeTheBookIsOnTheTableTheLeftSpotDoesNothing) {
    // The hammock is cut but the book is not used. With both, this spot opens the toolbox, so the
    // missing book alone must hold it back.
    startBeach({{}, {ConditionIds::HAMMOCK_CUT}});
    // The tap itself has to succeed; what must not happen is a push, hence the depth of 1 below.
    ASSERT_TRUE(tapWall(FRONT, "left", 0.3));
    EXPECT_EQ(depth(), 1u);
    EXPECT_NE(top<Beach17_20>(), nullptr);
}

TEST_F(RoomTest, TheFirstEntryShowsTheChapterUntouched) {
    startBeach();
    // The widgets shown from the start come first, then those that progress brings later. "camera"
    // is in both parts: visible on the back wall, where it can be taken, and hidden on the left
    // wall until it is given.
    expectLook({{FRONT, "hammock", true},     {FRONT, "close", true},       {FRONT, "mermaid_down", true},
                {FRONT, "rakugaki", true},    {FRONT, "fishingRod", true},  {BACK, "turtle", true},
                {LEFT, "girl", true},         {LEFT, "girl_empty", true},   {LEFT, "shoose", true},
                {RIGHT, "scissors", true},    {RIGHT, "fishing", true},     {RIGHT, "man", true},
                {BACK, "safer", true},        {BACK, "pug", true},          {BACK, "camera", true},
                {BACK, "floor", true},        {RIGHT, "surfboard_woman", true}, {BACK, "woman", true},
                {FRONT, "bokushi", false},    {FRONT, "cheers", false},     {FRONT, "open", false},
                {FRONT, "police", false},     {FRONT, "toolbox", false},    {FRONT, "left_man", false},
                {FRONT, "right_woman", false}, {FRONT, "write", false},     {RIGHT, "waiter", false},
                {BACK, "waiter", false},      {LEFT, "ball", false},        {LEFT, "scoop", false},
                {LEFT, "camera", false},      {BACK, "shaker", false},      {BACK, "surf", false},
                {BACK, "yadokari", false},    {BACK, "bonbe", false}});
    // A scale of 1 is the unmirrored float ring, the state in which the red sign leads to the
    // tower.
    EXPECT_FLOAT_EQ(beach()->ukiwa19->getScaleX(), 1.0f);
}

TEST_F(RoomTest, TheWallsFollowTheChapterAsItGoesOn) {
    // Each case names just the widgets its step is about; the others go unchecked. Steps that need
    // two things have a row for the half-done state too: using the ice pick leaves "mermaid_down"
    // visible, and it goes once Santa's bag lock is solved as well.
    const struct {
        const char* what;
        playtest::Progress progress;
        // Items obtained, apart from those used in progress, because some widgets follow one and
        // some the other. With the scissors obtained but not used, "scissors" is gone and
        // "fishing" still hangs; once they are used, both are gone.
        std::vector<int> got;
        std::vector<Look> looks;
    } cases[] = {
        {"the book on the host's table", {{ItemIds::WEDDING_BOOK}, {}}, {}, {{FRONT, "bokushi", true}}},
        {"the hammock cut", {{}, {ConditionIds::HAMMOCK_CUT}}, {},
         {{FRONT, "hammock", false}, {FRONT, "left_man", true}}},
        {"the ring burst, Santa's bag still shut", {{ItemIds::ICE_PICK}, {}}, {},
         {{FRONT, "close", false}, {FRONT, "open", true}, {FRONT, "mermaid_down", true}}},
        {"the ring burst and Santa's bag open", {{ItemIds::ICE_PICK}, {ConditionIds::SANTA_BAG_LOCK_SOLVED}}, {},
         {{FRONT, "mermaid_down", false}}},
        {"the chalk written", {{ItemIds::BEACH_CHALK}, {}}, {},
         {{FRONT, "police", true}, {FRONT, "write", true}, {RIGHT, "man", false}}},
        {"the board cleaned", {{ItemIds::BEACH_CLEANER}, {}}, {}, {{FRONT, "rakugaki", false}}},
        {"the toolbox dug", {{}, {ConditionIds::SAND_TOOLBOX_DUG}}, {}, {{FRONT, "toolbox", true}}},
        {"the shaker poured", {{ItemIds::SHAKER}, {ConditionIds::BAR_BELL_RUNG}}, {ItemIds::SHAKER},
         {{FRONT, "cheers", true}, {BACK, "shaker", false}}},
        {"the rod's handle taken", {}, {ItemIds::BEACH_FISHING_ROD_HANDLE}, {{FRONT, "fishingRod", false}}},
        {"the heel given", {{ItemIds::HEEL}, {}}, {}, {{FRONT, "right_woman", true}, {BACK, "woman", false}}},
        {"the table bell rung", {{}, {ConditionIds::CAFE_BELL_RUNG}}, {},
         {{RIGHT, "waiter", true}, {BACK, "waiter", false}}},
        {"then the bar bell",
         {{}, {ConditionIds::CAFE_BELL_RUNG, ConditionIds::BAR_BELL_RUNG}},
         {},
         {{RIGHT, "waiter", false}, {BACK, "waiter", true}, {BACK, "shaker", true}}},
        {"the line cut", {{ItemIds::BEACH_SCISSORS}, {}}, {ItemIds::BEACH_SCISSORS},
         {{RIGHT, "fishing", false}, {RIGHT, "scissors", false}}},
        {"the scissors taken, the line still whole", {}, {ItemIds::BEACH_SCISSORS},
         {{RIGHT, "fishing", true}, {RIGHT, "scissors", false}}},
        {"the ball pumped", {{ItemIds::BEACH_AIR_PUMP}, {}}, {}, {{LEFT, "ball", true}}},
        {"the rally won", {{ItemIds::BEACH_AIR_PUMP}, {ConditionIds::RALLY_WON}}, {},
         {{LEFT, "girl", false}, {LEFT, "girl_empty", false}, {LEFT, "ball", false}, {LEFT, "scoop", true}}},
        {"the scoop taken", {{}, {ConditionIds::RALLY_WON}}, {ItemIds::SCOOP}, {{LEFT, "scoop", false}}},
        {"the camera taken", {}, {ItemIds::CAMERA}, {{BACK, "camera", false}, {LEFT, "camera", false}}},
        {"the camera given", {{ItemIds::CAMERA}, {}}, {ItemIds::CAMERA}, {{LEFT, "camera", true}}},
        {"the broken heel taken", {}, {ItemIds::HEEL_BROKEN}, {{LEFT, "shoose", false}}},
        {"the tank given", {{ItemIds::AIR_TANK}, {}}, {}, {{BACK, "safer", false}, {BACK, "bonbe", false}}},
        {"the ball in the machine", {{ItemIds::TENNIS_BALL}, {}}, {}, {{BACK, "pug", false}}},
        {"the sand cut", {{}, {ConditionIds::TURTLE_ROPE_CUT}}, {},
         {{BACK, "surf", true}, {BACK, "turtle", false}, {BACK, "yadokari", true}}},
        {"the crab led home", {{}, {ConditionIds::TURTLE_ROPE_CUT, ConditionIds::CRAB_PATH_SOLVED}}, {},
         {{BACK, "yadokari", false}}},
        {"the board taken", {{}, {ConditionIds::TURTLE_ROPE_CUT}}, {ItemIds::SURFBOARD_BROKEN},
         {{BACK, "floor", false}, {BACK, "surf", false}, {RIGHT, "surfboard_woman", true}}},
        {"the board given", {{ItemIds::SURFBOARD_BROKEN}, {}}, {ItemIds::SURFBOARD_BROKEN},
         {{RIGHT, "surfboard_woman", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The true starts the game past the beach's opening, so the room is on top at once; the
        // items in got are handed over as well.
        startBeach(c.progress, true, c.got);
        expectLook(c.looks);
        newGame();
    }
}

TEST_F(RoomTest, ReturningFromACloseUpRedrawsEveryWallAtOnce) {
    startBeach();
    ASSERT_TRUE(tapWall(FRONT, "church", 0.2));
    ASSERT_NE(top<Venue17>(), nullptr);
    // Progress is changed directly while the close-up covers the room, with no tap on the room's
    // widgets. Whatever looks different afterwards therefore comes from the redraw on return.
    ItemManager::getInstance()->getItem(ItemIds::HEEL)->obtainItem();
    ItemManager::getInstance()->getItem(ItemIds::HEEL)->use();
    ProgressManager::getInstance()->complateCondition(ConditionIds::HANOI_SOLVED);
    back();
    // The front, back and left walls are checked without turning to them, since the redraw must
    // not be limited to the wall in view.
    EXPECT_TRUE(shownOnWall(FRONT, "right_woman"));
    EXPECT_FALSE(shownOnWall(BACK, "woman"));
    EXPECT_FLOAT_EQ(beach()->ukiwa19->getScaleX(), -1.0f);
}

TEST_F(RoomTest, TheRedSignCountsAnyScaleButExactlyOneAsMirrored) {
    startBeach();
    // Nothing is solved in this game, so the sign must be reading the float ring's scale at the
    // tap and not the tower's condition. Even 0.999 has to open HeelFloor19; a comparison with a
    // tolerance, or a test for a negative scale, would open the tower instead.
    beach()->ukiwa19->setScaleX(0.999f);
    ASSERT_TRUE(tapWall(LEFT, "sign_red", 0.2));
    EXPECT_NE(top<HeelFloor19>(), nullptr);
}

TEST_F(RoomTest, TheBandsShowTheirPicturesOnlyOnATallEnoughScreen) {
    // The two pictures are put in place before the room is built. The other bands checked below
    // get none, which gives both outcomes in one room.
    writableFile("texture/View17 3.png");
    writableFile("texture/View18 4.png");
    startBeach();
    auto band = [](int wall, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(beach()->views.at(static_cast<size_t>(wall))->getChildByName(name));
    };
    // The name is searched for within the render file, so a folder in front of it does not matter.
    EXPECT_NE(band(FRONT, "object_top")->getRenderFile().find("texture/View17 3.png"), std::string::npos);
    EXPECT_NE(band(RIGHT, "object_bottom")->getRenderFile().find("texture/View18 4.png"), std::string::npos);
    // A missing picture makes only its own band black and wide.
    EXPECT_EQ(band(FRONT, "object_bottom")->getColor(), engine::Color3B::BLACK);
    // The scale is checked along with the colour: a band without its picture is stretched to 2.3
    // across.
    EXPECT_FLOAT_EQ(band(FRONT, "object_bottom")->getScaleX(), 2.3f);
    EXPECT_EQ(band(RIGHT, "object_top")->getColor(), engine::Color3B::BLACK);
    EXPECT_FLOAT_EQ(band(LEFT, "object_top")->getScaleX(), 2.3f);
}

TEST_F(RoomTest, TheDolphinsJumpTogetherEveryFourPointTwoSecondsAndKeepTheirRhythmUnderACloseUp) {
    startBeach();
    // The pointer stays good through the close-up below, which is pushed over the room and does
    // not replace it.
    Beach17_20* room = beach();
    // The room was built 2.0 s ago: its first cycle started then.
    auto frameShown = [room](int dolphin) {
        // Visible frames are strung together as digits: frame 2 alone gives 2, frames 1 and 2
        // together give 12, none gives 0. Comparing with 2 thus also proves that no other frame is
        // left showing.
        int shown = 0;
        for (int n = 1; n <= DolphinJumps::FRAMES; ++n)
            if (room->iruka19[dolphin]->getChildByName(std::to_string(n))->isVisible()) shown = shown * 10 + n;
        return shown;
    };
    const float baseY = 600.0f;
    // Cycles start 4.2 s apart from the room's build; each jump 0.5 s into its cycle, a frame
    // every 0.6 s. 0.9 s into the third jump the second frame shows and the dolphins rise.
    seconds(4.2 * 2 + 0.5 + 0.9 - 2.0);
    // The wait was 7.8 s, so the room is 9.8 s old. The third cycle began at 8.4 s and its jump at
    // 8.9 s. Frame 2 shows from 0.6 to 1.2 s into the jump, and 0.9 s is its middle, which leaves
    // 0.3 s of slack on either side.
    for (int i = 0; i < Beach17_20::DOLPHINS; ++i) {
        EXPECT_EQ(room->iruka19[i]->getTag(), 2) << i;
        EXPECT_EQ(frameShown(i), 2) << i;
        EXPECT_GT(room->iruka19[i]->getPositionY(), baseY) << i;
    }
    // A close-up over the room for a while: the jumps go on hidden and keep their rhythm.
    ASSERT_TRUE(tapWall(FRONT, "church", 0.1));
    seconds(2.0);
    back();
    // With the tap's 0.1 s and the 2.0 s above, these 1.9 s make 4.0 s, besides what back() takes.
    // The next check so falls about one 4.2 s cycle after the last and must find the same frame;
    // jumps that paused under the close-up would lag by some 2 s.
    seconds(4.2 - 2.0 - 0.3);
    for (int i = 0; i < Beach17_20::DOLPHINS; ++i) EXPECT_EQ(frameShown(i), 2) << i;
    // Between the fade-out and the next jump they rest transparent at their start height.
    seconds(3.0);
    // Another 3.0 s puts the time about 3.9 s past the start of the fourth jump, which is 0.2 s
    // into the fifth cycle and 0.3 s before its jump. A longer jump or a shorter pause in
    // DolphinJumps would move this window.
    for (int i = 0; i < Beach17_20::DOLPHINS; ++i) {
        EXPECT_NEAR(room->iruka19[i]->getPositionY(), baseY, 0.01) << i;
        EXPECT_EQ(room->iruka19[i]->getOpacity(), 0) << i;
    }
}

}  // namespace
}  // namespace beachtest
