// The hammock close-up played through the driver: the knife cuts it (2242) and is used up only
// when the elephant's net is cut too; 17 s of blocked input, the pop under the black fade 3.5 s
// after the use with the cut and the fall; wrong drops do nothing.

#include "BackFixture.h"
#include "chapters/evening_beach/Hammok32.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"

namespace eveningbeach {
namespace {

using SM = SoundManager::fileName;
// Uses the knife on the hammock by a drag, by a tap with it selected and by direct calls, then
// follows the result through the progress, the saved files, the sounds and the layer stack. The
// cut is recorded at the use, while the sounds and the pop come seconds later, so the cases first
// wait for the condition and then step the clock from there. Whether the elephant's net is already
// cut decides if the knife survives.
constexpr const char* HAMMOCK = "Hammok32";

class HammockTest : public BackTest {
protected:
    // Returns as soon as the condition is recorded, long before the close-up leaves, so callers
    // can still look at the hammock and add their waits to the time of the use.
    void cut() {
        dropAndWait(ItemIds::EVENING_KNIFE, HAMMOCK, "touch",
                    [] { return ProgressManager::isComplete(ConditionIds::EVENING_HAMMOCK_CUT); });
    }
};

TEST_F(HammockTest, TheKnifeCutsTheHammockAndTheCloseUpLeavesUnderTheFade) {
    openEvening<Hammok32>({}, {ItemIds::EVENING_KNIFE});
    // The depth without the close-up; finding exactly this later shows that one layer was popped
    // and no more.
    const size_t below = depth() - 1;
    cut();  // 0.05 s after the use
    EXPECT_EQ(saved("Condition.csv", ConditionIds::EVENING_HAMMOCK_CUT, "isComplate"), "1");
    EXPECT_FALSE(used(ItemIds::EVENING_KNIFE)) << "the net still needs it";
    EXPECT_EQ(played(SM::GREATE), 1);
    EXPECT_FALSE(buttonsShown());
    seconds(1.0);
    EXPECT_GT(opacityIn(HAMMOCK, "action"), 200) << "the cut flashes in over 1 s";
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "no back press during the block";
    seconds(2.3);  // 3.35 s after the use
    EXPECT_TRUE(onTop(HAMMOCK));
    EXPECT_EQ(played(SM::KNIFE), 0);
    seconds(0.2);  // 3.55 s
    EXPECT_FALSE(onTop(HAMMOCK)) << "popped on the black, 3.5 s after the use";
    EXPECT_EQ(depth(), below);
    EXPECT_EQ(played(SM::KNIFE), 1);
    EXPECT_EQ(played(SM::DOWN_MAN), 0);
    // From 3.55 s to 4.05 s, just past the fall at 3.5 + 0.5 = 4.0 s.
    seconds(0.5);
    EXPECT_EQ(played(SM::DOWN_MAN), 1) << "the fall 0.5 s after the cut";
    seconds(12.8);  // 16.85 s
    EXPECT_FALSE(buttonsShown()) << "the header and footer stay hidden for 17 s";
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // From 16.85 s to 17.15 s, so the two checks stand on either side of the end of the 17 s
    // block.
    seconds(0.3);
    EXPECT_TRUE(buttonsShown());
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(played(SM::GREATE), 1);
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(HammockTest, AfterTheNetTheKnifeIsUsedUp) {
    // With the net cut beforehand the hammock is the knife's last task, so the same use that left
    // it in the bar above now spends it.
    openEvening<Hammok32>({{}, {ConditionIds::ELEPHANT_NET_CUT}}, {ItemIds::EVENING_KNIFE});
    cut();
    EXPECT_TRUE(used(ItemIds::EVENING_KNIFE));
    EXPECT_EQ(saved("Item.csv", ItemIds::EVENING_KNIFE, "isUse"), "1");
    EXPECT_TRUE(complete(ConditionIds::EVENING_HAMMOCK_CUT));
}

TEST_F(HammockTest, APlainTapWithTheKnifeSelectedCutsToo) {
    openEvening<Hammok32>({}, {ItemIds::EVENING_KNIFE});
    useOn(ItemIds::EVENING_KNIFE, HAMMOCK, "touch", false,
          [] { return ProgressManager::isComplete(ConditionIds::EVENING_HAMMOCK_CUT); });
    EXPECT_EQ(played(SM::GREATE), 1);
}

TEST_F(HammockTest, WrongDropsCutNothing) {
    // Each drop has one thing wrong: the item in the first, the place in the second, where the
    // flag false sends it to the point given to dropItem.
    const std::vector<Drop> drops = {{"another item on the hammock", ItemIds::EVENING_PHONE_BOX_KEY, true},
                                     {"the knife beside the hammock", ItemIds::EVENING_KNIFE, false}};
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.name);
        restart();
        openEvening<Hammok32>({}, {ItemIds::EVENING_KNIFE, ItemIds::EVENING_PHONE_BOX_KEY});
        dropItem(drop, HAMMOCK, "touch", engine::Vec2(40, 300));
        seconds(1.5);
        EXPECT_FALSE(complete(ConditionIds::EVENING_HAMMOCK_CUT));
        EXPECT_FALSE(used(drop.item));
        EXPECT_EQ(played(SM::GREATE), 0);
        EXPECT_TRUE(onTop(HAMMOCK));
    }
    // No item at all: a tap on the hammock does nothing.
    restart();
    // The knife is in the bar but not selected, which is what separates this tap from the one that
    // cuts.
    openEvening<Hammok32>({}, {ItemIds::EVENING_KNIFE});
    ASSERT_TRUE(tapIn(HAMMOCK, "touch", 1.0));
    EXPECT_FALSE(complete(ConditionIds::EVENING_HAMMOCK_CUT));
}

TEST_F(HammockTest, ASecondUseDuringTheCutStartsNothing) {
    Hammok32* hammock = openEvening<Hammok32>({{}, {ConditionIds::ELEPHANT_NET_CUT}}, {ItemIds::EVENING_KNIFE});
    select(ItemIds::EVENING_KNIFE);
    ASSERT_TRUE(hammock->canMix());
    hammock->mix();
    // Called directly and with no time between, so the blocked input cannot stop the second use;
    // the close-up itself has to ignore it.
    hammock->mix();
    // Past the knife's sound at 3.5 s, so a second run would show up in both counts.
    seconds(4.0);
    EXPECT_EQ(played(SM::GREATE), 1);
    EXPECT_EQ(played(SM::KNIFE), 1);
}

}  // namespace
}  // namespace eveningbeach
