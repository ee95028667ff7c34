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
    Device::reset();
    EXPECT_TRUE(Device::getMessageBoxes().empty());
}
