// The evening beach as the host reports its screen: every wall's top band shows "View29 3.jpg",
// the bottom bands "View29 4.png", "View30 4.png", "View32 4.png" and "View31 4.png", only on a
// tall screen and only where the picture exists; else black and widened 2.3 times.

#include "../BeachRoomFixture.h"
#include "support/WallBands.h"

namespace eveningbeach {
namespace {

using BandsTest = testsupport::WallBandsTest<BeachRoomTest>;

TEST_F(BandsTest, TheBandsShowThePicturesThatExistOnATallScreenAndAreBlackOtherwise) {
    const std::string top = "View29 3.jpg";
    expectWallBands(
        {
            {"band 124: pictures", 124.0f, "", true},
            {"band 124, the back's bottom picture missing", 124.0f, "View32 4.png", true},
            {"band 124, the top picture missing", 124.0f, top, true},
            {"band 125: black", 125.0f, "", false},
        },
        // In wall order: front 29, right 30, back 32, left 31.
        {{top, "View29 4.png"}, {top, "View30 4.png"}, {top, "View32 4.png"}, {top, "View31 4.png"}},
        [this] { enterBeach(); },
        [](int wall) -> engine::Node* { return beach() ? beach()->views.at(static_cast<size_t>(wall)) : nullptr; });
}

}  // namespace
}  // namespace eveningbeach
