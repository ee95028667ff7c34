// The tutorial room's one-time pick-up and what could take it out of reach. The room's box leads to
// the tutorial box, which holds the driver's handle (1163) once its lock is solved; the room hides
// the box once the finished driver (1165) is got. The driver is made only in the item view of the
// handle itself with the screw part (1164, given when the tutorial starts) put on it, so the box
// cannot be hidden before the handle is taken. Checked by play and by the item view's own rule.

#include <string>

#include "RulesFixture.h"
#include "data/ItemIds.h"
#include "engine/base/RefPtr.h"
#include "ui/Driver.h"

namespace {

struct Pickup {
    int item;
    const char* holder;
    const char* spot;
    const char* sealing;
    const char* reason;
};

constexpr Pickup HANDLE = {1163, "TutorialBox", "GameScene/layer/TutorialRoom/front/box",
                           "the finished driver (1165) got hides the room's box",
                           "the driver is made only in the handle's own item view, with the screw part on it"};

class TutorialPickupTableTest : public rulestest::RulesTest {};

// The room starts a new game: its box shows and leads to the tutorial box while the handle lies in
// it.
TEST_F(TutorialPickupTableTest, TheBoxLeadsToTheHandleWhileTheDriverIsNotMade) {
    SCOPED_TRACE(HANDLE.sealing);
    startTutorial();
    seconds(2.6);
    ASSERT_TRUE(tapPath("GameScene/TutorialSentence/1"));
    seconds(0.6);
    EXPECT_FALSE(got(HANDLE.item));
    EXPECT_FALSE(got(ItemIds::DRIVER));
    ASSERT_TRUE(shownIn("TutorialRoom", "box"));
    ASSERT_TRUE(tapPath(HANDLE.spot));
    seconds(0.5);
    EXPECT_TRUE(namedOnTop(HANDLE.holder));
}

// The sealing step's item: no item view but the handle's makes the driver, whichever part is
// selected; the handle's makes it with the screw part selected.
TEST_F(TutorialPickupTableTest, OnlyTheHandlesOwnViewMakesTheDriver) {
    SCOPED_TRACE(HANDLE.reason);
    startTown();
    for (int selected : {ItemIds::DRIVER_SCREW, HANDLE.item}) {
        SCOPED_TRACE(selected);
        hold(ItemIds::DRIVER_SCREW);
        hold(HANDLE.item);
        select(selected);
        engine::RefPtr<Driver> screwView(Driver::createWithItemType(ItemIds::DRIVER_SCREW));
        ASSERT_NE(screwView.get(), nullptr);
        EXPECT_FALSE(screwView->canMix()) << "the screw part's view makes nothing";
        engine::RefPtr<Driver> handleView(Driver::createWithItemType(HANDLE.item));
        ASSERT_NE(handleView.get(), nullptr);
        EXPECT_EQ(handleView->canMix(), selected == ItemIds::DRIVER_SCREW);
    }
}

}  // namespace
