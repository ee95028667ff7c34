// The table and the cardboard man: the cutter handle is seen on the man until it is got, and
// picked up on the table.

#include "View4Fixture.h"
#include "chapters/night_town/CardboardMan4.h"
#include "chapters/night_town/Table4.h"
#include "data/ProgressManager.h"

namespace view4 {
namespace {

constexpr int CUTTER_HANDLE = 1007, NET = 1006;

class TableAndCardboardManTest : public View4Test {};

TEST_F(TableAndCardboardManTest, TheHandlePickedUpOnTheTableLeavesTheCardboardMan) {
    startBack();
    ASSERT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/back/man"));
    seconds(0.2);
    ASSERT_NE(top<CardboardMan4>(), nullptr);
    EXPECT_TRUE(shown(node("GameScene/layer/CardboardMan4/front/cutter")));
    ASSERT_TRUE(tapPath("GameScene/footer/back"));
    seconds(0.2);

    // The story's way to the table: the net is used; the room then shows the table's spot.
    restart();
    startBack({{NET}, {}});
    ASSERT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/back/table"));
    seconds(0.2);
    ASSERT_NE(top<Table4>(), nullptr);
    ASSERT_TRUE(tapPath("GameScene/layer/Table4/front/item"));
    seconds(1.5);
    EXPECT_TRUE(ProgressManager::isGot(CUTTER_HANDLE));
    closeItemView();
    // Faded out where it lay.
    EXPECT_EQ(node("GameScene/layer/Table4/front/item")->getOpacity(), 0);

    CardboardMan4* man = CardboardMan4::create();
    ASSERT_NE(man, nullptr);
    auto* cutter = dynamic_cast<engine::Node*>(man->views.at(0)->getChildByName("cutter"));
    ASSERT_NE(cutter, nullptr);
    EXPECT_FALSE(cutter->isVisible());
}

TEST_F(TableAndCardboardManTest, AFullBarLeavesTheHandleOnTheTable) {
    startBack({{NET}, {}});
    for (int item = 1030; item < 1044; ++item) ASSERT_TRUE(testsupport::holdItem(item));
    ASSERT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/back/table"));
    seconds(0.2);
    ASSERT_TRUE(tapPath("GameScene/layer/Table4/front/item"));
    seconds(0.5);
    EXPECT_FALSE(ProgressManager::isGot(CUTTER_HANDLE));
    EXPECT_TRUE(shown(node("GameScene/layer/Table4/front/item")));
}

}  // namespace
}  // namespace view4
