// Every control a player needs lies on the screen: the play scene built from the shipped scene
// files, in each chapter's room and facing each way, its tree walked for touch-enabled widgets
// that are shown, each world box inside the screen. Without a host the band outside the design
// area is 0, so the screen is the whole 640 x 1385 design area, where the play scene places its
// header and footer bars for a phone.

#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/Driver.h"
#include "engine/ui/Widget.h"
#include "framework/play/PlayFixture.h"

namespace playtest {
namespace {

constexpr float SCREEN_WIDTH = 640.0f;
constexpr float SCREEN_HEIGHT = 1385.0f;
// The footer's buttons, centred 45 above the bottom edge with 100-point boxes, reach 5 below it;
// what the player sees and taps of them is on the screen. A box may cross an edge by this much.
constexpr float EDGE_SLACK = 5.0f;

struct Box {
    float left, bottom, right, top;
};

Box worldBox(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 corners[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vec2& corner : corners) {
        const engine::Vec2 p = node->getNodeToWorldTransform().apply(corner);
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
    }
    return box;
}

bool onScreen(const Box& box) {
    return box.left >= -EDGE_SLACK && box.bottom >= -EDGE_SLACK && box.right <= SCREEN_WIDTH + EDGE_SLACK &&
           box.top <= SCREEN_HEIGHT + EDGE_SLACK;
}

std::string label(const engine::Node* node) {
    std::string path = engine::Driver::pathOf(node);
    if (path.empty()) path = "(" + node->getName() + ")";
    for (const engine::Node* n = node->getParent(); n; n = n->getParent())
        if (!n->getName().empty()) return path + " in " + n->getName();
    return path;
}

// Shown widgets that take touches, whose boxes leave the screen; hidden branches are left out,
// as a player cannot reach them until they show.
void collectOffScreen(const engine::Node* node, std::vector<std::string>& faults, int& checked) {
    if (!node->isVisible()) return;
    if (auto* widget = dynamic_cast<const engine::ui::Widget*>(node); widget && widget->isTouchEnabled()) {
        const Box box = worldBox(widget);
        ++checked;
        if (!onScreen(box)) {
            std::ostringstream fault;
            fault << label(widget) << ": (" << box.left << "," << box.bottom << ")-(" << box.right << "," << box.top
                  << ")";
            faults.push_back(fault.str());
        }
    }
    for (const engine::Node* child : node->getChildren()) collectOffScreen(child, faults, checked);
}

}  // namespace

using OnScreenTest = PlayTest;

TEST_F(OnScreenTest, EveryShownControlOfThePlaySceneLiesOnTheScreen) {
    struct Case {
        const char* name;
        Progress progress;
    };
    const Case cases[] = {
        {"night town", {}},
        {"hotel at night", {{1032}, {}}},
        {"hotel by day", {{1032}, {2084}}},
        {"day town", {{1032, 1061}, {2084}}},
        {"beach", {{1032, 1061, 1082}, {2084}}},
        {"evening town", {{1032, 1061, 1082}, {2084, 2002, 2003}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        GameScene* game = play(c.progress);
        ASSERT_NE(game, nullptr);
        seconds(2.0);
        ASSERT_TRUE(game->header->isVisible()) << "the bar is part of what is checked";
        // Each of the four walls, turned to through the footer's right arrow.
        for (int wall = 0; wall < 4; ++wall) {
            SCOPED_TRACE("wall " + std::to_string(wall));
            std::vector<std::string> faults;
            int checked = 0;
            collectOffScreen(engine::Driver::runningScene(), faults, checked);
            EXPECT_GE(checked, 2) << "the bar's menu and the footer's buttons";
            for (const std::string& fault : faults) ADD_FAILURE() << "off the screen: " << fault;
            if (!game->rightButton->isVisible()) break;
            tap(engine::Driver::worldCentre(game->rightButton));
            seconds(1.5);
        }
    }
}

}  // namespace playtest
