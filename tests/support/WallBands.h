#pragma once
// A room's band pictures as the host reports its screen, case by case: each wall's top and bottom
// band show their pack picture only on a tall screen and only where the picture exists, each
// band decided by itself; otherwise black and widened 2.3 times. On the host's screen
// (OnHostScreen) over a play fixture (its restart() and writableFile()).

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ImageView.h"
#include "support/HostScreen.h"

namespace testsupport {

struct BandCase {
    const char* name;
    float band;
    // The one picture left out of the pack, "" for none.
    std::string missing;
    bool tall;
};

template <typename Base>
class WallBandsTest : public OnHostScreen<Base> {
protected:
    // `walls`: the top and bottom pictures of each wall in wall order; `enter`: the room entered
    // on the screen the case reports; `wall`: the view of wall n once entered.
    void expectWallBands(const std::vector<BandCase>& cases, const std::vector<std::array<std::string, 2>>& walls,
                         const std::function<void()>& enter, const std::function<engine::Node*(int)>& wall) {
        for (const BandCase& c : cases) {
            SCOPED_TRACE(c.name);
            this->restart();
            this->host(c.band, false);
            for (const auto& pictures : walls)
                for (const std::string& file : pictures)
                    if (file != c.missing) this->writableFile("texture/" + file);
            enter();
            for (int n = 0; n < static_cast<int>(walls.size()); ++n) {
                engine::Node* view = wall(n);
                ASSERT_NE(view, nullptr) << "wall " << n;
                for (size_t side = 0; side < 2; ++side) {
                    const std::string& file = walls[static_cast<size_t>(n)][side];
                    SCOPED_TRACE(std::to_string(n) + " " + file);
                    auto* image =
                        dynamic_cast<engine::ui::ImageView*>(view->getChildByName(side ? "object_bottom" : "object_top"));
                    ASSERT_NE(image, nullptr);
                    const bool shown = c.tall && file != c.missing;
                    EXPECT_EQ(image->getRenderFile().find("texture/" + file) != std::string::npos, shown);
                    if (!shown) {
                        EXPECT_EQ(image->getColor(), engine::Color3B::BLACK);
                        EXPECT_FLOAT_EQ(image->getScaleX(), 2.3f);
                    }
                }
            }
        }
    }
};

}  // namespace testsupport
