// The power gauge's cover: its size from the picture, and the power held to 0..100.

#include <gtest/gtest.h>

#include "engine/core/LayerColor.h"
#include "minigames/PowerGauge.h"
#include "minigames/simple/SimpleGamesFixture.h"

namespace simplegames {
namespace {

using PowerGaugeTest = SimpleGamesTest;

TEST_F(PowerGaugeTest, TheCoverHangsFromTheTopAndThePowerIsClampedTo0To100) {
    PowerGauge* gauge = PowerGauge::create();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getPosition(), engine::Vec2(30, 400));
    EXPECT_FLOAT_EQ(gauge->getContentSize().width, 40);
    EXPECT_FLOAT_EQ(gauge->getContentSize().height, 450);
    EXPECT_FLOAT_EQ(gauge->getScale(), 0.8f);
    engine::LayerColor* cover = gauge->getCover();
    ASSERT_NE(cover, nullptr);
    // Cut from the picture's own 50 x 460 before the gauge took its display size.
    EXPECT_FLOAT_EQ(cover->getContentSize().width, 40);
    EXPECT_FLOAT_EQ(cover->getContentSize().height, 450);
    EXPECT_EQ(cover->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(cover->getPosition(), engine::Vec2(25, 455));

    struct Case {
        int power;
        float scaleY;
    };
    for (const Case& c : {Case{0, 1.0f}, Case{25, 0.75f}, Case{100, 0.0f}, Case{150, 0.0f}, Case{-20, 1.0f},
                          Case{-1000, 1.0f}, Case{50, 0.5f}}) {
        SCOPED_TRACE(c.power);
        gauge->setPower(c.power);
        EXPECT_FLOAT_EQ(cover->getScaleY(), c.scaleY);
    }
}

}  // namespace
}  // namespace simplegames
