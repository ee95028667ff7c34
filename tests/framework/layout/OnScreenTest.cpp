// Every control a player needs lies on the screen and takes the taps meant for it: the play scene
// built from the shipped scene files, in each chapter's room facing each way, with the menu and
// the panels it opens, the tutorial offer, an item close-up and each mini-game (story and replay),
// each close-up and lock of the night town, the hotel at night and the hotel by day pushed over its room,
// its tree walked for touch-enabled widgets that are shown. Without
// a host the band outside the design area is 0, so the screen is the whole 640 x 1385 design area;
// the host/ folder runs the same checks with the host's band heights and the tablet flag.

#include <string>

#include "framework/layout/LayoutFixture.h"

namespace layouttest {

using OnScreenTest = LayoutTest;

TEST_F(OnScreenTest, EveryShownControlOfThePlaySceneLiesOnTheScreen) { checkRooms(0.0f); }

TEST_F(OnScreenTest, TheOpenMenuTakesItsOwnTaps) { checkMenu(0.0f); }

TEST_F(OnScreenTest, ThePanelsTheMenuOpensTakeTheirOwnTaps) {
    for (const auto& [button, panel] : PANELS) {
        SCOPED_TRACE(panel);
        checkMenuPanel(0.0f, button, panel);
    }
}

TEST_F(OnScreenTest, TheTutorialOfferTakesItsTaps) { checkFirstStart(0.0f); }

TEST_F(OnScreenTest, TheItemCloseUpTakesItsOwnTaps) { checkItemView(0.0f); }

TEST_F(OnScreenTest, EachMiniGameLeavesItsButtonsAndTheBarsMenuReachable) { checkMiniGames(0.0f); }

TEST_F(OnScreenTest, EveryPieceOfTheHexagonRowCanBeTakenWhileTheBoardFills) { checkHexagonRow(0.0f); }

// The chapters' close-ups and locks, a folder of scene files at a time.
class CloseUpsOnScreenTest : public LayoutTest, public testing::WithParamInterface<Folder> {};

TEST_P(CloseUpsOnScreenTest, EachCloseUpTakesItsOwnTapsUnderTheBars) { checkCloseUps(0.0f, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Folders, CloseUpsOnScreenTest, testing::ValuesIn(FOLDERS), folderName);

}  // namespace layouttest
