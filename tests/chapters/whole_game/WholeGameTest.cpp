// The whole game played through on a phone (../WholeGame.h); ../devices plays it on the other
// screens.

#include "../WholeGame.h"

namespace wholegame {
namespace {

using WholeGameTest = WholeGamePlay<>;

TEST_F(WholeGameTest, FromANewGameThroughTheStoryAndTheBonusStageToTheMiniGamesReplayed) { playWholeGame(); }

}  // namespace
}  // namespace wholegame
