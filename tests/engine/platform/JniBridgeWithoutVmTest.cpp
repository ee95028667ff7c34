// This executable never starts a Java VM: the headless host's situation.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/JniBridge.h"

using engine::JniBridge;

TEST(JniBridgeWithoutVm, EveryCallFailsWithTheEmptyAnswerAndALogLine) {
    // An assertion, because with a VM present the calls below could reach Java and their answers
    // would prove nothing.
    ASSERT_EQ(JniBridge::getJavaVM(), nullptr);
    EXPECT_EQ(JniBridge::getEnv(), nullptr);
    engine::Log::clear();

    const char* cls = "tarnwick/host/HostAds";
    EXPECT_FALSE(JniBridge::callStaticVoidMethod(cls, "hideFooterBanner", "()V"));
    EXPECT_FALSE(JniBridge::callStaticBooleanMethod(cls, "isTablet", "()Z"));
    EXPECT_EQ(JniBridge::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "7"), 0);
    EXPECT_EQ(JniBridge::callStaticFloatMethod("tarnwick/host/HostActivity", "getFrameOutHeight", "()F"), 0.0f);
    EXPECT_EQ(JniBridge::callStaticStringMethod("java/lang/Integer", "toString", "(I)Ljava/lang/String;", 7), "");
    JniBridge::MethodInfo info;
    EXPECT_FALSE(JniBridge::getStaticMethodInfo(info, cls, "isTablet", "()Z"));
    // A failed lookup leaves the caller's structure without an environment to call through.
    EXPECT_EQ(info.env, nullptr);

    // Five typed calls and one lookup give six lines. The getEnv call above came before the log
    // was cleared, so it is not part of the count.
    EXPECT_EQ(engine::Log::count("JniBridge: no Java VM for "), 6u);
    EXPECT_TRUE(engine::Log::contains("JniBridge: no Java VM for tarnwick/host/HostAds.isTablet()Z"));
    EXPECT_EQ(JniBridge::jstringToString(nullptr), "");
}
