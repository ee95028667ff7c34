// Every control a player needs lies on the screen and takes the taps meant for it: the play scene
// built from the shipped scene files, in each chapter's room facing each way (and the evening
// hotel and beach pushed over the evening town), with the menu and the panels it opens, the
// tutorial offer, an item close-up, each mini-game (story and replay) and the hexagon puzzle's
// row as its board fills, each chapter opening's skip, the clear scene's message and bonus
// notice, the title's select, restart and mini-game panels, and each close-up and lock of every
// chapter pushed over its room, with its drop targets where the player sees them. Without a host
// the band outside the design area is 0, so the screen is the whole 640 x 1385 design area; the
// host/ folder runs the same checks with the host's band heights and the tablet flag.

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

TEST_F(OnScreenTest, TheChapterOpeningsSkipButtonIsInReach) { checkOpenings(0.0f); }

TEST_F(OnScreenTest, TheClearScenesMessageAndBonusNoticeTakeTheirTaps) { checkClearScene(0.0f); }

TEST_F(OnScreenTest, TheTitlesSelectRestartAndMiniGamePanelsTakeTheirTaps) { checkTitlePanels(0.0f); }

TEST_F(OnScreenTest, TheEveningHotelAndBeachPushedOverTheTownShowEveryWallInReach) { checkEveningRooms(0.0f); }

TEST_F(OnScreenTest, EveryPieceOfTheHexagonRowCanBeTakenWhileTheBoardFills) { checkHexagonRow(0.0f); }

// The chapters' close-ups and locks, a folder of scene files at a time.
class CloseUpsOnScreenTest : public LayoutTest, public testing::WithParamInterface<Folder> {};

TEST_P(CloseUpsOnScreenTest, EachCloseUpTakesItsOwnTapsUnderTheBars) { checkCloseUps(0.0f, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Folders, CloseUpsOnScreenTest, testing::ValuesIn(FOLDERS), folderName);

}  // namespace layouttest
