// A chapter's escape, sampled every 0.5 s from its start to the scene change: the black overlay
// lies on the play scene over the whole screen and over the header and footer, so nothing under
// it (the back and menu buttons the timed blocks show again) takes a tap.

#include <functional>
#include <string>
#include <vector>

#include "chapters/hotel_night/DrawerClock6.h"
#include "chapters/night_town/Counter2.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "framework/ChapterEscape.h"
#include "framework/play/PlayFixture.h"
#include "ui/MenuLayer.h"

namespace playtest {
namespace {

using ChapterEscapeTest = PlayTest;

// The line of a direct child of the dumped node (indent two spaces) with that name.
int childLine(const std::vector<std::string>& lines, const std::string& name) {
    const std::string quoted = "\"" + name + "\"";
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() > 2 && line.compare(0, 2, "  ") == 0 && line[2] != ' ' && line.find(quoted) != std::string::npos)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool hasMenu(GameScene* game) {
    for (engine::Node* child : game->getChildren())
        if (dynamic_cast<MenuLayer*>(child)) return true;
    return false;
}

TEST_F(ChapterEscapeTest, TheOverlayCoversEverythingAndTakesEveryTapUntilTheSceneChanges) {
    struct Case {
        const char* name;
        Progress progress;
        std::function<ObjectLayer*()> closeUp;
        const char* trigger;  // a path to tap, or null when the close-up starts the escape itself
        bool barsComeBack;    // a timed block shows the header and footer again before the change
    };
    const Case cases[] = {
        {"the drawer clock", {{1032, 1043}, {}},
         [] {
             DrawerClock6::currentBarList = {3, 4, 6, 8};
             return DrawerClock6::create();
         },
         "GameScene/layer/DrawerClock6/DrawerClock6/front/Button_4", true},
        {"the reception counter", {{1032}, {}}, [] { return Counter2::create(); }, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        GameScene* game = play(c.progress);
        ASSERT_NE(game, nullptr);
        seconds(2.0);  // the room's buttons are shown
        ObjectLayer* closeUp = c.closeUp();
        ASSERT_NE(closeUp, nullptr);
        game->addObjectLayer(closeUp);
        frames(1);
        engine::Driver driver;
        if (c.trigger) {
            engine::Driver::Result pressed = driver.tap(c.trigger);
            ASSERT_TRUE(pressed) << pressed.message;
        }
        engine::ui::Button* back = game->backButton;
        engine::ui::Button* menu = game->getItemListLayer()->menu;
        const std::string backPath = engine::Driver::pathOf(back);
        const std::string menuPath = engine::Driver::pathOf(menu);
        ASSERT_FALSE(backPath.empty());
        ASSERT_FALSE(menuPath.empty());

        int samples = 0;
        bool barsSeen = false;
        for (int step = 0; step < 40 && SceneManager::getInstance()->getMainLayer() == game; ++step) {
            auto* overlay = dynamic_cast<BaseLayer*>(engine::Driver::findByName(ChapterEscape::OVERLAY_NAME));
            if (overlay) {
                SCOPED_TRACE("sample " + std::to_string(samples));
                ++samples;
                EXPECT_EQ(overlay->getParent(), game) << "on the play scene itself";
                // The whole design screen.
                engine::Vec2 low = overlay->convertToWorldSpace(engine::Vec2(0, 0));
                engine::Vec2 high = overlay->convertToWorldSpace(
                    engine::Vec2(overlay->getContentSize().width, overlay->getContentSize().height));
                EXPECT_LE(low.x, 0.0f);
                EXPECT_LE(low.y, 0.0f);
                EXPECT_GE(high.x, 640.0f);
                EXPECT_GE(high.y, 1385.0f);
                // Drawn after the header and the footer.
                std::vector<std::string> lines = splitLines(engine::Driver::dump(game));
                int overlayAt = childLine(lines, ChapterEscape::OVERLAY_NAME);
                EXPECT_GT(overlayAt, childLine(lines, "header"));
                EXPECT_GT(overlayAt, childLine(lines, "footer"));
                // Every point of the screen: the first to swallow is the overlay or an input block above it.
                for (float y = 20.0f; y < 1385.0f; y += 60.0f) {
                    for (float x = 20.0f; x < 640.0f; x += 100.0f) {
                        const engine::Node* first = nullptr;
                        for (auto* listener : dispatcher()->getTouchClaimersAt(engine::Vec2(x, y))) {
                            if (!listener->isSwallowTouches()) continue;
                            first = listener->getAssociatedNode();
                            break;
                        }
                        ASSERT_NE(first, nullptr) << "at (" << x << ", " << y << ")";
                        EXPECT_TRUE(first == overlay || first->getLocalZOrder() >= 1000)
                            << "at (" << x << ", " << y << "): " << first->describe().type << " \"" << first->getName()
                            << "\"";
                    }
                }
                barsSeen = barsSeen || (game->footer->isVisible() && back->isVisible());
                // The bars' buttons take no tap, by path or at their place.
                EXPECT_FALSE(driver.tap(backPath));
                EXPECT_FALSE(driver.tap(menuPath));
                driver.tap(engine::Driver::worldCentre(back));
                driver.tap(engine::Driver::worldCentre(menu));
                EXPECT_EQ(game->getCurrentObjectLayer(), closeUp) << "the close-up stays";
                EXPECT_FALSE(hasMenu(game));
            }
            driver.advance(0.5);
        }
        EXPECT_NE(SceneManager::getInstance()->getMainLayer(), game) << "the scene changed";
        EXPECT_GE(samples, 11) << "the overlay was there for the whole escape";
        EXPECT_EQ(barsSeen, c.barsComeBack);
    }
}

}  // namespace
}  // namespace playtest
