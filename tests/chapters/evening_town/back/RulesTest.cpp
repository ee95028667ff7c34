// The back wall's rules: each one-time pick-up and collectible stays reachable from the room until
// it is taken; a full bar keeps the key in place; every "use, then animate" step runs once even
// when its use arrives twice before the first has shown; the stage's reset starts the wall over.

#include <functional>
#include <string>
#include <vector>

#include "BackFixture.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/FenceBottom24.h"
#include "chapters/evening_town/FenceView24.h"
#include "chapters/evening_town/GuitarChair24.h"
#include "chapters/evening_town/Guitarist24.h"
#include "chapters/evening_town/Mop24.h"
#include "chapters/evening_town/MusicNote24.h"
#include "chapters/evening_town/ParasolClose24.h"
#include "chapters/evening_town/ParasolOpen24.h"
#include "chapters/evening_town/ParasolView24.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningback {
namespace {

using RulesTest = BackTest;

// Checks rules that hold across the back wall's close-ups rather than the play of a single one.
// Two tests are driven by tables: one walks a route of taps to each pick-up twice, the other
// delivers each use twice to a freshly created close-up. Both call restart() for every row, so
// that no row sees the progress of the one before. The remaining tests cover a full bar, a failed
// try, a chain cut short and resumed from the files on disk, and the stage's reset.
struct Tap {
    const char* layer;  // "" for the room's back wall
    const char* node;
};

// The group's one-time pick-ups: from the room, the taps that lead to each, from the progress that
// shows it; it is taken on the first visit and shows no more on the second.
TEST_F(RulesTest, EveryPickUpStaysReachableFromTheRoomUntilTaken) {
    // The route ends in the close-up called layer, where a tap on node gives item. For the key:
    // "table" on the wall, "stand" in ParasolView24, then "item" in ParasolClose24.
    struct PickUp {
        const char* name;
        playtest::Progress progress;
        std::vector<Tap> route;
        const char* layer;
        const char* node;
        int item;
    };
    const std::vector<PickUp> table = {
        {"key, parasol closed over the ice", {{ItemIds::EVENING_SWIM_RING, ItemIds::ICE_CREAM}, {}},
         {{"", "table"}, {"ParasolView24", "stand"}}, "ParasolClose24", "item", ItemIds::EVENING_PHONE_BOX_KEY},
        {"fence flower, wire cut", {{ItemIds::MOP_TIP, ItemIds::EVENING_NIPPER}, {ConditionIds::EVENING_BUS_LEFT}},
         {{"", "fence"}, {"FenceView24", "clean_touch"}}, "FenceBottom24", "flower", ItemIds::FENCE_FLOWER},
        {"chair flower, note handed over", {{ItemIds::EVENING_MUSIC_NOTE}, {}},
         {{"", "guitarist"}, {"Guitarist24", "chair"}}, "GuitarChair24", "item", ItemIds::GUITAR_CHAIR_FLOWER},
    };
    for (const PickUp& p : table) {
        SCOPED_TRACE(p.name);
        restart();
        faceBack(p.progress);
        for (int visit = 0; visit < 2; ++visit) {
            for (const Tap& t : p.route) {
                // An empty layer name has the terminating zero as its first character, so the
                // condition is false and the tap goes to the wall.
                if (*t.layer) ASSERT_TRUE(tapIn(t.layer, t.node));
                else ASSERT_TRUE(tapWall(BACK_WALL, t.node));
            }
            if (visit == 0) {
                ASSERT_TRUE(tapIn(p.layer, p.node, 0.5));
                EXPECT_TRUE(got(p.item));
                closeItemView();
            } else {
                // A taken pick-up may be either hidden or left visible at opacity 0, and both
                // count as gone.
                EXPECT_TRUE(!shownIn(p.layer, p.node) || opacityIn(p.layer, p.node) == 0) << "taken";
            }
            // One back() for each tap of the route, as each opened one layer: two taps, two
            // returns, and the next visit starts at the wall again.
            for (size_t k = 1; k < p.route.size() + 1; ++k) back();
        }
    }
}

TEST_F(RulesTest, TheKeyStaysWithAFullBar) {
    startEvening({{ItemIds::EVENING_SWIM_RING, ItemIds::ICE_CREAM}, {}});
    // Fills the bar with 14 items, ids 1113 to 1126. The count is asserted so that the refusal
    // below is known to come from a full bar.
    for (int item = 1113; item < 1113 + 14; ++item) hold(item);
    ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 14);
    pushOver<ParasolClose24>();
    ASSERT_TRUE(tapIn("ParasolClose24", "item", 0.5));
    EXPECT_FALSE(got(ItemIds::EVENING_PHONE_BOX_KEY));
    EXPECT_TRUE(dialogShown()) << "the full-bar warning";
    EXPECT_TRUE(shownIn("ParasolClose24", "item"));
}

// A use delivered twice before the first has taken effect on screen (a drop and a tap in one
// frame): the item is used once and the step's sound and animation run once.
TEST_F(RulesTest, EachUseRunsOnceWhenItArrivesTwice) {
    // The creator returns the base type so that close-ups of different classes fit in one table;
    // progress is what the step needs before item is accepted, such as the used pencil for the
    // note.
    struct Use {
        const char* name;
        std::function<ObjectLayer*()> create;
        playtest::Progress progress;
        int item;
        const char* sound;
    };
    using SM = SoundManager::fileName;
    const std::vector<Use> uses = {
        {"bond on the fence", [] { return Mop24::create(); }, {}, ItemIds::EVENING_BOND, SM::INK},
        {"tip on the bond", [] { return Mop24::create(); }, {{}, {ConditionIds::MOP_GLUED}}, ItemIds::MOP_TIP,
         SM::CART},
        {"nipper on the wire", [] { return FenceBottom24::create(); }, {}, ItemIds::EVENING_NIPPER, SM::SCISSORS},
        {"note on the stand", [] { return MusicNote24::create(); }, {{ItemIds::PENCIL}, {}},
         ItemIds::EVENING_MUSIC_NOTE, SM::PAPER},
        {"ring on the parasol", [] { return ParasolView24::create(); }, {}, ItemIds::EVENING_SWIM_RING, SM::GREATE},
        {"ice on the open stand", [] { return ParasolOpen24::create(); }, {}, ItemIds::ICE_CREAM, SM::GREATE},
        {"ice on the closed stand", [] { return ParasolClose24::create(); }, {}, ItemIds::ICE_CREAM, SM::GREATE},
    };
    for (const Use& u : uses) {
        SCOPED_TRACE(u.name);
        restart();
        startEvening(u.progress);
        select(u.item);
        game()->addObjectLayer(u.create());
        seconds(0.1);
        ObjectLayer* layer = game()->getCurrentObjectLayer();
        // mix() is called directly, without a touch that would check the item first, so the test
        // makes sure that the layer accepts the selected one.
        ASSERT_TRUE(layer->canMix());
        layer->mix();
        layer->mix();
        seconds(5.0);
        // The bond is judged by the condition it completes, the six other rows by their item being
        // used.
        EXPECT_TRUE(u.item == ItemIds::EVENING_BOND ? complete(ConditionIds::MOP_GLUED) : used(u.item));
        EXPECT_EQ(played(u.sound), 1);
        // Lets longer chains run out before the next restart(): after the tip, for one, the bus is
        // still leaving at 5 s.
        seconds(25.0);
    }
}

TEST_F(RulesTest, AFailedTryOfTheTipRunsOnceWhenItArrivesTwice) {
    openEvening<Mop24>({}, {ItemIds::MOP_TIP});
    select(ItemIds::MOP_TIP);
    Mop24* mop = top<Mop24>();
    ASSERT_NE(mop, nullptr);
    mop->mix();
    // The second call arrives in the middle of the slide. Were it to start another from there, the
    // mop could end away from its rest position.
    seconds(0.7);
    mop->mix();
    seconds(2.5);
    EXPECT_NEAR(mop->mop->getPositionY(), Mop24::REST_Y, 0.01f) << "one slide, put back";
    EXPECT_NEAR(mop->mop->getRotation(), Mop24::REST_ROTATION, 0.01f);
    EXPECT_FALSE(used(ItemIds::MOP_TIP));
}

TEST_F(RulesTest, TheChainCutShortByTheAppsEndRunsAgainFromWhatReachedTheDisk) {
    openEvening<Mop24>({{}, {ConditionIds::MOP_GLUED}}, {ItemIds::MOP_TIP});
    select(ItemIds::MOP_TIP);
    // No time runs after the tap, so the 5 s below count from the use itself.
    ASSERT_TRUE(tapIn("Mop24", "touch", 0.0));
    seconds(5.0);  // the bus is leaving
    // The use is on disk while the chain still runs, but the bus's departure is not yet recorded.
    // A restart therefore finds the tip used and the bus not gone, the state from which
    // FenceView24 runs the departure again.
    EXPECT_EQ(saved("Item.csv", ItemIds::MOP_TIP, "isUse"), "1");
    EXPECT_EQ(saved("Condition.csv", ConditionIds::MOP_GLUED, "isComplate"), "1");
    kill();
    // Started without any progress of its own, so what the checks find comes from the files.
    startEvening();
    EXPECT_TRUE(used(ItemIds::MOP_TIP));
    EXPECT_FALSE(complete(ConditionIds::EVENING_BUS_LEFT));
    pushOver<FenceView24>();
    EXPECT_TRUE(buttonsShown()) << "no block this time";
    EXPECT_FALSE(shownIn("FenceView24", "clean"));
    seconds(6.6);
    EXPECT_NE(top<BusStation23>(), nullptr) << "the departure ran again";
}

TEST_F(RulesTest, TheStagesResetStartsTheWallOver) {
    faceBack({{ItemIds::MOP_TIP, ItemIds::EVENING_NIPPER, ItemIds::EVENING_MUSIC_NOTE, ItemIds::EVENING_SWIM_RING,
               ItemIds::ICE_CREAM},
              {ConditionIds::EVENING_BUS_LEFT, ConditionIds::MOP_GLUED}});
    // The room is already up when the progress is cleared and is not restarted; the close-ups
    // opened from here on must show the cleared state.
    ProgressManager::getInstance()->resetGingerBread();
    ASSERT_TRUE(tapWall(BACK_WALL, "fence"));
    EXPECT_EQ(opacityIn("FenceView24", "bus"), 255);
    EXPECT_FALSE(shownIn("FenceView24", "box"));
    EXPECT_TRUE(shownIn("FenceView24", "clean"));
    ASSERT_TRUE(tapIn("FenceView24", "clean_touch"));
    EXPECT_EQ(opacityIn("Mop24", "bond"), 0);
    // Two returns, one from Mop24 and one from FenceView24, lead back to the wall for the next
    // tap.
    back();
    back();
    ASSERT_TRUE(tapWall(BACK_WALL, "guitarist"));
    EXPECT_FALSE(shownIn("Guitarist24", "guitarist"));
    back();
    ASSERT_TRUE(tapWall(BACK_WALL, "table"));
    EXPECT_TRUE(shownIn("ParasolView24", "touch"));
    EXPECT_EQ(opacityIn("ParasolView24", "open"), 255);
    EXPECT_TRUE(shownIn("ParasolView24", "empty_ice"));
}

}  // namespace
}  // namespace eveningback
