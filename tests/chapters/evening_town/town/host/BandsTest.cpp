// The evening town as the host reports its screen: each wall's two bands show the pack's pictures
// ("View21 3.png" .. "View23 4.png") only on a tall screen (a band under 125) and only where the
// picture exists, each band decided by itself; else black and widened 2.3 times.

#include "../TownFixture.h"
#include "support/WallBands.h"

namespace eveningtown {
namespace {

using BandsTest = testsupport::WallBandsTest<TownTest>;

TEST_F(BandsTest, TheBandsShowThePicturesThatExistOnATallScreenAndAreBlackOtherwise) {
    expectWallBands(
        {
            {"band 124, ratio 1.1104: pictures", 124.0f, "", true},
            {"band 124, the back's bottom picture missing", 124.0f, "View24 4.png", true},
            {"band 125: black", 125.0f, "", false},
            {"band 200: black", 200.0f, "", false},
        },
        // In wall order: front 21, right 22, back 24, left 23.
        {{"View21 3.png", "View21 4.png"}, {"View22 3.png", "View22 4.png"}, {"View24 3.png", "View24 4.png"},
         {"View23 3.png", "View23 4.png"}},
        [this] { startEvening(); },
        [](int wall) -> engine::Node* {
            return evening() ? evening()->views.at(static_cast<size_t>(wall)) : nullptr;
        });
}

}  // namespace
}  // namespace eveningtown
