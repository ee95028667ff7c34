// What the launch asks of the screen: the rendering context and keeping the screen on.

#include "ShellFixture.h"
#include "engine/platform/Device.h"
#include "engine/platform/GLView.h"

using namespace shelltest;

TEST_F(ShellTest, LaunchAsksForTheRenderingContextAndKeepsTheScreenOn) {
    engine::GLView::setGLContextAttrs({});
    engine::Device::reset();
    launch();
    engine::GLView::GLContextAttrs expected{8, 8, 8, 8, 24, 8};
    EXPECT_EQ(engine::GLView::getGLContextAttrs(), expected);
    EXPECT_TRUE(engine::Device::isKeepScreenOn());
}
