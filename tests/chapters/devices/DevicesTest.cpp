// The whole game (../WholeGame.h) on each screen other than the phone's the host reports: a tablet,
// and phones whose bands of 124.5 (16:9) and 200 hide that much above and below the design area.
// Every shipped script plays as on the phone, its end, hint walk and kept state the same: one
// script serves every screen, and a target, a piece or a button the band or the tablet moves stays
// where a finger finds it.

#include <filesystem>
#include <ostream>
#include <string>

#include "../WholeGame.h"
#include "app/NativeLauncher.h"
#include "support/HostScreen.h"

namespace wholegame {
namespace {

struct Screen {
    const char* name;
    float band;
    bool tablet;
};

// The test's name says the screen; so does CTest's list.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class DevicesTest : public WholeGamePlay<testsupport::OnHostScreen<chapterplay::KeptStateTest>>,
                    public testing::WithParamInterface<Screen> {
protected:
    std::string runScript(const std::string& file) override {
        host::HostOptions device;
        device.jvm = true;
        device.tablet = GetParam().tablet;
        device.band = GetParam().band;
        device.bandGiven = GetParam().band > 0.0f;
        // The host starts no second VM: it takes the process's one, and sets its answers.
        const std::string hostFolder = std::filesystem::path(TARNWICK_HOST_JAR).parent_path().parent_path().string();
        const std::string output = nighttown::runFile(file, writable.path(), device, hostFolder);
        // The run's game asked the host for the screen it was given.
        EXPECT_EQ(NativeLauncher::isTablet(), GetParam().tablet);
        EXPECT_FLOAT_EQ(NativeLauncher::getFrameOutHeight(), GetParam().band);
        return output;
    }
};

TEST_P(DevicesTest, FromANewGameThroughTheStoryAndTheBonusStageToTheMiniGamesReplayed) { playWholeGame(); }

// The shipped scripts outside the whole game: a new game with the tutorial taken and declined.
TEST_P(DevicesTest, ANewGameWithAndWithoutTheTutorialReachesTheNightTown) {
    for (const char* script : {"night_town_tutorial.txt", "night_town_no_tutorial.txt"}) {
        SCOPED_TRACE(script);
        const std::vector<playwalk::Milestone> walk = playwalk::milestones(runScript(nighttown::shipped(script)));
        ASSERT_FALSE(walk.empty());
        EXPECT_EQ(walk.back().top, "KarsunNight1_4");
        // The next from a new game again: an empty data folder (the fixture's set-up gives it its
        // packs again).
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(writable.path()))
            std::filesystem::remove_all(entry.path());
        SetUp();
    }
}

const Screen SCREENS[] = {{"tablet", 0.0f, true}, {"band_124_5", 124.5f, false}, {"band_200", 200.0f, false}};

INSTANTIATE_TEST_SUITE_P(Screens, DevicesTest, testing::ValuesIn(SCREENS),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wholegame
