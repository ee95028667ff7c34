// The hotel at night as the play scene starts it after the night town: the room at the bottom
// of the stack, and its opening on top until condition 2125 is complete.

#include "HotelNightFixture.h"

namespace hotelnight {
namespace {

TEST_F(HotelNightTest, StartsInTheRoomOnceTheOpeningIsSeen) {
    startHotel();
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(top<HotelNight5_8>(), room());
    EXPECT_EQ(game()->getObjectLayers().size(), 1u);
    EXPECT_TRUE(buttonsShown());
    EXPECT_NE(game()->hotelNightBack, nullptr);
    // Every node the room, its panorama and the scene look up is in their files.
    for (const std::string& line : engine::Log::lines()) EXPECT_EQ(line.find("no node"), std::string::npos) << line;
}

TEST_F(HotelNightTest, StartsWithTheOpeningOverTheRoomUntilItIsSeen) {
    Opening2* opening = startOpening();
    ASSERT_NE(opening, nullptr);
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(game()->getObjectLayers().size(), 2u);
    EXPECT_FALSE(buttonsShown());
    for (const std::string& line : engine::Log::lines()) EXPECT_EQ(line.find("no node"), std::string::npos) << line;
}

}  // namespace
}  // namespace hotelnight
