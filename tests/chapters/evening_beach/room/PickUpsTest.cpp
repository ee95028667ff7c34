// The front view's one-time pick-up, the pencil (item 1127) on the beach chair: it stays reachable
// from the room through every later step of the view and across a restart until it is taken, a
// full bar leaves it in place, and it never shows again once taken. Also the one-shot steps that
// must not run twice, and the stage's reset for another play.

#include <string>
#include <vector>

#include "BeachRoomFixture.h"
#include "chapters/evening_beach/BeachChair29.h"
#include "chapters/evening_beach/BeachChairPencil29.h"
#include "chapters/evening_beach/WeddingMan29.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningbeach {
namespace {

constexpr int FRONT = 0;
constexpr const char* CHAIR = "BeachChair29";
constexpr const char* PENCIL_VIEW = "BeachChairPencil29";

class PickUpsTest : public BeachRoomTest {
protected:
    // From the beach's front to the pencil, as a player taps the way.
    void walkToThePencil() {
        ASSERT_TRUE(tapBeach(FRONT, "parasol", 0.2));
        ASSERT_TRUE(tapIn(CHAIR, "touch", 0.2));
        ASSERT_TRUE(namedOnTop(PENCIL_VIEW));
    }
    static bool takeable() {
        auto* item = dynamic_cast<engine::ui::Widget*>(nodeIn(PENCIL_VIEW, "item"));
        return item && item->isVisible() && item->isTouchEnabled();
    }
};

TEST_F(PickUpsTest, ThePencilStaysReachableThroughEveryLaterStepUntilTakenAndIsGoneAfter) {
    struct Stage {
        const char* name;
        playtest::Progress progress;
        std::vector<int> got;
    };
    const std::vector<Stage> stages = {
        {"just after the chair", {{}, {ConditionIds::BEACH_CHAIR_TINTED}}, {}},
        {"after the wedding", {{ItemIds::FLOWER}, {ConditionIds::BEACH_CHAIR_TINTED}}, {ItemIds::FLOWER, 1117}},
        {"after the closing sequence",
         {{ItemIds::FLOWER}, {ConditionIds::BEACH_CHAIR_TINTED, ConditionIds::EVENING_HAMMOCK_CUT,
                                   ConditionIds::CLOSING_MASSAGE_SHOWN}},
         {ItemIds::FLOWER, 1117}},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        restart();
        enterBeach(stage.progress, stage.got);
        EXPECT_TRUE(shownOnBeach(FRONT, "brush")) << "the room shows it lies there";
        for (int visit = 0; visit < 2; ++visit) {
            walkToThePencil();
            EXPECT_TRUE(takeable());
            back();
            back();
        }
        // The app ends and starts again: still there.
        kill();
        enterBeach();
        walkToThePencil();
        ASSERT_TRUE(takeable());
        ASSERT_TRUE(tapIn(PENCIL_VIEW, "item", 0.5));
        EXPECT_TRUE(got(ItemIds::PENCIL_BROKEN));
        EXPECT_EQ(saved("Item.csv", ItemIds::PENCIL_BROKEN, "isGet"), "1");
        closeItemView();
        back();
        back();
        EXPECT_FALSE(shownOnBeach(FRONT, "brush"));
        walkToThePencil();
        EXPECT_FALSE(shownIn(PENCIL_VIEW, "item")) << "taken once";
    }
}

TEST_F(PickUpsTest, WithAFullBarThePencilStaysAndTheWarningShows) {
    enterBeach({{}, {ConditionIds::BEACH_CHAIR_TINTED}});
    for (int item = 1150; item < 1150 + 14; ++item) hold(item);
    ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 14);
    walkToThePencil();
    ASSERT_TRUE(tapIn(PENCIL_VIEW, "item", 0.5));
    EXPECT_TRUE(dialogShown()) << "the full-bar warning";
    EXPECT_FALSE(got(ItemIds::PENCIL_BROKEN));
    EXPECT_TRUE(takeable());
}

TEST_F(PickUpsTest, TheFlowerIsHandedOverOnceWhateverReachesTheMan) {
    enterBeach({}, {ItemIds::FLOWER});
    ASSERT_TRUE(tapBeach(FRONT, "wedding", 0.2));
    ASSERT_TRUE(tapIn("Venue29", "wedding", 0.2));
    ASSERT_TRUE(tapIn("WeddingView29", "man", 0.2));
    auto* man = top<WeddingMan29>();
    ASSERT_NE(man, nullptr);
    select(ItemIds::FLOWER);
    // Two drops landing in one frame: one exchange.
    man->mix();
    man->mix();
    seconds(2.3);
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_TRUE(used(ItemIds::FLOWER));
    EXPECT_TRUE(got(ItemIds::ICE_CONE));
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 1) << "the cone alone";
}

TEST_F(PickUpsTest, TheStagesResetReturnsTheFrontViewToItsFirstState) {
    enterBeach({{ItemIds::FLOWER}, {ConditionIds::BEACH_CHAIR_TINTED, ConditionIds::EVENING_HAMMOCK_CUT,
                                         ConditionIds::CLOSING_MASSAGE_SHOWN}},
               {ItemIds::FLOWER, ItemIds::PENCIL_BROKEN, 1117});
    ProgressManager::getInstance()->resetGingerBread();
    ASSERT_TRUE(tapBeach(FRONT, "parasol", 0.2));
    EXPECT_TRUE(shownIn(CHAIR, "body"));
    EXPECT_TRUE(shownIn(CHAIR, "mermaid"));
    EXPECT_FALSE(shownIn(CHAIR, "item"));
    back();
    EXPECT_TRUE(shownOnBeach(FRONT, "brush"));
    EXPECT_TRUE(shownOnBeach(FRONT, "mermaid"));
    EXPECT_FALSE(shownOnBeach(FRONT, "flower"));
    EXPECT_TRUE(shownOnBeach(2, "hammock"));
    ASSERT_TRUE(tapBeach(FRONT, "wedding", 0.2));
    EXPECT_FALSE(shownIn("Venue29", "flower"));
}

}  // namespace
}  // namespace eveningbeach
