// The glue has three uses on the beach: the surfer's board, the heel's parts and the fishing rod's
// parts. Played in each of the six orders, as a player does (the board's close-up, the item
// close-ups), every use makes its thing and the glue leaves the bar at the third use only: no
// order leaves it stuck in the bar, none takes it away early.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../../night_town/PlayScriptRun.h"
#include "../../KeptStateFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "support/PlayWalk.h"

namespace beachplay {
namespace {

using nighttown::runFile;

// The tables the day town leaves, with the beach's opening seen and the glue, the heel's parts
// joined, the rod's parts joined and the surfboard's broken piece in the bar.
const std::vector<int> HELD = {ItemIds::BEACH_BOND, 1090, 1097, 1093};

enum class Use { BOARD, HEEL, ROD };

std::string steps(Use use) {
    switch (use) {
        case Use::BOARD:
            return "tap GameScene/footer/right\nwait 1.5\ntap GameScene/layer/Beach17_20/right/surfboard_woman\nwait 1\n"
                   "expect top Safer18\ndrag-item 1111 GameScene/layer/Safer18/front/touch\nwait 2\n"
                   "expect condition 2118 complete\ntap GameScene/footer/back\nwait 1\n"
                   "tap GameScene/footer/left\nwait 1.5\n";
        case Use::HEEL:
            return "open 1090\nwait 0.5\ndrag-item 1111 GameScene/itemViewLayer/ItemViewLayer/itemViewLayer/item\nwait 6\n"
                   "expect item 1091 held\ntap GameScene/itemViewLayer/ItemViewLayer/close\nwait 1\n";
        case Use::ROD:
            return "open 1097\nwait 0.5\ndrag-item 1111 GameScene/itemViewLayer/ItemViewLayer/itemViewLayer/item\nwait 6\n"
                   "expect item 1098 held\ntap GameScene/itemViewLayer/ItemViewLayer/close\nwait 1\n";
    }
    return "";
}

const char* nameOf(Use use) { return use == Use::BOARD ? "board" : use == Use::HEEL ? "heel" : "rod"; }

class GlueOrdersTest : public chapterplay::KeptStateTest {
protected:
    // The kept day town's end with the rows above changed, as a save on disk holds them.
    void startWithGlue() {
        playwalk::copyKeptState("day_town_end", writable.path());
        std::string items;
        for (const std::string& row : playwalk::tableRows(writable.path() + "/Item.csv")) {
            const std::string id = row.substr(0, row.find(','));
            const bool held = id != "id" && std::count(HELD.begin(), HELD.end(), std::stoi(id)) > 0;
            items += (held ? id + ",1,0" : row) + "\n";
        }
        writable.write("Item.csv", items.substr(0, items.size() - 1));
        std::string conditions;
        for (const std::string& row : playwalk::tableRows(writable.path() + "/Condition.csv"))
            conditions +=
                (row.rfind(std::to_string(ConditionIds::BEACH_OPENING_SEEN) + ",", 0) == 0 ? row.substr(0, 5) + "1"
                                                                                           : row) +
                "\n";
        writable.write("Condition.csv", conditions.substr(0, conditions.size() - 1));
        restartApp();
    }
};

TEST_F(GlueOrdersTest, EveryOrderOfTheThreeUsesSpendsTheGlueAtTheLastOne) {
    std::array<Use, 3> order = {Use::BOARD, Use::HEEL, Use::ROD};
    int orders = 0;
    do {
        std::string name;
        for (Use use : order) name += std::string(name.empty() ? "" : ", ") + nameOf(use);
        SCOPED_TRACE(name);
        startWithGlue();
        std::string script = "wait 12\ntap TitleScene/fade\nwait 10\nexpect top Beach17_20\n";
        for (size_t k = 0; k < order.size(); ++k) {
            script += steps(order[k]);
            script += k + 1 < order.size() ? "expect item 1111 held\n" : "expect item 1111 used\n";
        }
        script += "state\n";
        const std::vector<playwalk::Milestone> walk =
            playwalk::milestones(runFile(writable.write("glue.txt", script), writable.path()));
        ASSERT_EQ(walk.size(), 1u);
        EXPECT_TRUE(walk.back().used.count(ItemIds::BEACH_BOND));
        for (int made : {1091, 1098}) EXPECT_TRUE(walk.back().got.count(made)) << made;
        EXPECT_TRUE(walk.back().conditions.count(2118)) << "the board glued";
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 6);
}

}  // namespace
}  // namespace beachplay
