// The town by day as the host reports its screen: on a tablet the lantern shows on the back
// wall and opens its close-up, the sky strip sits at y -200 and the fence's view is 100 higher;
// a band of 125 or more never loads the band pictures.

#include "../DayTownFixture.h"
#include "chapters/day_town/Chouchin16.h"
#include "chapters/day_town/Fence16.h"
#include "chapters/day_town/KarsunDaytime13_16_BackScroll.h"
#include "data/ConditionIds.h"
#include "engine/ui/ImageView.h"
#include "support/HostScreen.h"

namespace daytowntest {
namespace {

using TabletTest = testsupport::OnHostScreen<DayTownTest>;

TEST_F(TabletTest, OnATabletTheLanternOpensTheStripSitsLowerAndTheFenceIsRaised) {
    host(0.0f, true);
    startTown({{1067}, {ConditionIds::DAY_BUS_LEFT}});
    ASSERT_NE(game()->karsunDaytimeBack, nullptr);
    EXPECT_FLOAT_EQ(game()->karsunDaytimeBack->leftStrip->getPositionY(), -200.0f);
    EXPECT_FLOAT_EQ(game()->karsunDaytimeBack->rightStrip->getPositionY(), -200.0f);
    ASSERT_TRUE(tapWall(BACK, "chouchin", 0.2));
    EXPECT_NE(top<Chouchin16>(), nullptr);
    back();
    ASSERT_TRUE(tapWall(BACK, "fence", 0.2));
    ASSERT_TRUE(tapIn("FenceView16", "touch", 0.2));
    Fence16* fence = top<Fence16>();
    ASSERT_NE(fence, nullptr);
    EXPECT_FLOAT_EQ(fence->views.at(0)->getPositionY(), 100.0f);
}

TEST_F(TabletTest, APhoneHidesTheLanternAndABandOf125NeverLoadsTheBandPictures) {
    for (const char* view : {"View13", "View14", "View15", "View16"}) {
        writableFile(std::string("texture/") + view + " 3.png");
        writableFile(std::string("texture/") + view + " 4.png");
    }
    host(125.0f, false);
    startTown();
    EXPECT_FALSE(shownOnWall(BACK, "chouchin"));
    for (int wall = 0; wall < 4; ++wall) {
        auto* top = dynamic_cast<engine::ui::ImageView*>(wallNode(wall, "object_top"));
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->getRenderFile().find("texture/View"), std::string::npos) << wall;
        EXPECT_EQ(top->getColor(), engine::Color3B::BLACK) << wall;
    }
    kill();
    host(100.0f, false);
    startTown();
    auto* top = dynamic_cast<engine::ui::ImageView*>(wallNode(LEFT, "object_top"));
    ASSERT_NE(top, nullptr);
    EXPECT_NE(top->getRenderFile().find("texture/View15 3.png"), std::string::npos) << "a tall screen";
}

}  // namespace
}  // namespace daytowntest
