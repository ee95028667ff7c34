// The entrance's pug and fade, the lobby's pictures and where its spots lead.

#include "LobbyFixture.h"
#include "chapters/night_town/Cleaner2.h"
#include "chapters/night_town/Counter2.h"
#include "chapters/night_town/GuitarMan2.h"
#include "chapters/night_town/Hotel2.h"
#include "chapters/night_town/HotelEntrance2.h"
#include "chapters/night_town/PianoView2.h"
#include "chapters/night_town/Pug2.h"
#include "chapters/night_town/PugNumber2.h"
#include "chapters/night_town/Rope2.h"
#include "chapters/night_town/SuitcaseWoman2.h"

namespace lobbytest {
namespace {

using EntranceTest = LobbyTest;
using HotelTest = LobbyTest;

// Follows the way from the entrance into the lobby and on to the layers its spots push, under
// different states of progress. openOver sets the progress and the items before the first drawing,
// tapIn presses a spot and reports whether the tap was taken, and top and depth read the layer
// stack. The lobby's pictures are checked from a table with one row for each stage of the story,
// while the routes have tests of their own.
TEST_F(EntranceTest, ThePugKeepsThePlayerOutUntilTheManHasHisItem) {
    openOver<HotelEntrance2>();
    ASSERT_TRUE(shownIn("HotelEntrance2", "pug"));
    // Two seconds outlast the fade into the lobby, so a lobby pushed late would be on top by the
    // next check.
    ASSERT_TRUE(tapIn("HotelEntrance2", "touch", 2.0));
    EXPECT_NE(top<Pug2>(), nullptr);
    EXPECT_EQ(top<Hotel2>(), nullptr);
    back();
    ASSERT_NE(top<HotelEntrance2>(), nullptr);
    ASSERT_TRUE(tapIn("HotelEntrance2", "number"));
    EXPECT_NE(top<PugNumber2>(), nullptr);
}

TEST_F(EntranceTest, TheDoorLeadsIntoTheLobbyUnderAHalfSecondFade) {
    openOver<HotelEntrance2>({{1015}, {}});
    // This fails only if both are shown together; it does not say which of them is hidden.
    EXPECT_FALSE(shownIn("HotelEntrance2", "touch") && shownIn("HotelEntrance2", "pug"));
    // The push falls between 0.6 s, where the lobby is absent, and 0.85 s, where it is on top.
    ASSERT_TRUE(tapIn("HotelEntrance2", "touch", 0.6));
    EXPECT_EQ(top<Hotel2>(), nullptr) << "pushed only while the screen is black";
    seconds(0.25);
    ASSERT_NE(top<Hotel2>(), nullptr);
    // The depth is noted once the lobby is up; a second push from the same tap would make it
    // greater a second later.
    const size_t lobbyDepth = depth();
    seconds(1.0);
    EXPECT_EQ(depth(), lobbyDepth) << "one lobby for one tap";
    back();
    EXPECT_NE(top<HotelEntrance2>(), nullptr);
}

// The rows below fill this by position, so the flags must keep this order: swapping two of them
// would still compile but check the wrong pictures. The got and progress fields are the input, the
// flags the expected visibility.
struct LobbyCase {
    const char* name;
    std::vector<int> got;
    playtest::Progress progress;
    bool cleaner, hose, right, man, floor, note, pianist;
};

// Deriving from LobbyTest as well gives each row the fixture's own SetUp, so no progress is meant
// to pass between rows.
class LobbyPictures : public LobbyTest, public ::testing::WithParamInterface<LobbyCase> {};

TEST_P(LobbyPictures, FollowTheProgress) {
    const LobbyCase& c = GetParam();
    openOver<Hotel2>(c.progress, c.got);
    EXPECT_EQ(shownIn("Hotel2", "cleaner"), c.cleaner);
    EXPECT_EQ(shownIn("Hotel2", "hose"), c.hose);
    EXPECT_EQ(shownIn("Hotel2", "right"), c.right);
    EXPECT_EQ(shownIn("Hotel2", "man"), c.man);
    EXPECT_EQ(shownIn("Hotel2", "floor"), c.floor);
    EXPECT_EQ(shownIn("Hotel2", "note"), c.note);
    EXPECT_EQ(shownIn("Hotel2", "pianist"), c.pianist);
    // The paper has no flag in the table because it must be hidden in each of the four rows.
    EXPECT_FALSE(shownIn("Hotel2", "paper"));
}

// Each row adds to the one before. Item 1024 brings the hose; 2091 then removes cleaner and hose
// and shows the right spot; 1033 removes the man and brings the note and the pianist. The name
// becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Hotel, LobbyPictures,
    ::testing::Values(LobbyCase{"start", {}, {}, true, false, false, true, true, false, false},
                      LobbyCase{"paperGot", {1024}, {}, true, true, false, true, true, false, false},
                      LobbyCase{"bellRung", {1024}, {{}, {2091}}, false, false, true, true, true, false, false},
                      LobbyCase{"pianoPlayed", {1024}, {{1033}, {2091}}, false, false, true, false, false, true, true}),
    [](const ::testing::TestParamInfo<LobbyCase>& info) { return std::string(info.param.name); });

TEST_F(HotelTest, TheSpotsLeadToTheCloseUpsOfTheMomentAndThePianoOnlyOnceTheCleanerLeft) {
    openOver<Hotel2>();
    ASSERT_TRUE(tapIn("Hotel2", "left"));
    EXPECT_NE(top<SuitcaseWoman2>(), nullptr);
    back();
    ASSERT_TRUE(tapIn("Hotel2", "center"));
    EXPECT_NE(top<Rope2>(), nullptr);
    back();
    ASSERT_TRUE(tapIn("Hotel2", "floor"));
    EXPECT_NE(top<Cleaner2>(), nullptr);
    back();
    ASSERT_NE(top<Hotel2>(), nullptr);
    // A false result means that the tap was not taken at all, which agrees with the hidden right
    // picture in the "start" row.
    EXPECT_FALSE(tapIn("Hotel2", "right")) << "the piano is behind the cleaner";
    EXPECT_NE(top<Hotel2>(), nullptr);
}

TEST_F(HotelTest, OnceTheWomanAndTheRopeAreDoneTheSpotsLeadFurther) {
    // With this progress the same three spots lead elsewhere: left to GuitarMan2 instead of
    // SuitcaseWoman2, center to Counter2 instead of Rope2, and right, closed before, to
    // PianoView2.
    openOver<Hotel2>({{1016, 1027}, {2091}}, {1021, 1024});
    ASSERT_TRUE(tapIn("Hotel2", "left"));
    EXPECT_NE(top<GuitarMan2>(), nullptr);
    back();
    ASSERT_TRUE(tapIn("Hotel2", "center"));
    EXPECT_NE(top<Counter2>(), nullptr);
    back();
    ASSERT_TRUE(tapIn("Hotel2", "right"));
    EXPECT_NE(top<PianoView2>(), nullptr);
}

}  // namespace
}  // namespace lobbytest
