/*
 * Checks the device state that static calls share across the process: language, message boxes and
 * the keep-screen-on flag. Because that state outlives a test, the first test resets it at the
 * start and again at the end, where the defaults are checked.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"

using engine::Device;
using engine::LanguageType;

TEST(Device, LanguageIsWhatTheHostSetsAndMessageBoxesAreLoggedAndRecorded) {
    Device::reset();
    EXPECT_EQ(Device::getLanguage(), LanguageType::ENGLISH);
    Device::setLanguage(LanguageType::JAPANESE);
    EXPECT_EQ(static_cast<int>(Device::getLanguage()), 9);
    engine::Log::clear();
    Device::messageBox("body", "title");
    ASSERT_EQ(Device::getMessageBoxes().size(), 1u);
    EXPECT_EQ(Device::getMessageBoxes()[0].title, "title");
    EXPECT_TRUE(engine::Log::contains("MessageBox: title: body"));
    Device::setKeepScreenOn(true);
    EXPECT_TRUE(Device::isKeepScreenOn());
    Device::reset();
    EXPECT_TRUE(Device::getMessageBoxes().empty());
    EXPECT_FALSE(Device::isKeepScreenOn());
}

// The codes are compared as integers, since reordering the enum would still compile but change the
// numbers.
TEST(Device, TheLanguageCodesTheGameTellsApartHaveTheHostsNumbers) {
    EXPECT_EQ(static_cast<int>(LanguageType::CHINESE), 1);
    EXPECT_EQ(static_cast<int>(LanguageType::KOREAN), 8);
    EXPECT_EQ(static_cast<int>(LanguageType::JAPANESE), 9);
    EXPECT_EQ(static_cast<int>(LanguageType::ARABIC), 12);
}
