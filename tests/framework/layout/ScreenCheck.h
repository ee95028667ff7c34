#pragma once
// What a player can reach on the running scene: every shown touch-enabled widget must lie on the
// part of the 640 x 1385 design area that the screen shows (a band of h hidden beyond the top and
// the bottom edge each), and a touch beginning at its centre must reach it before any swallowing
// listener takes the touch (the dispatcher's own prediction, as the driver's taps by path use).

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/testing/Driver.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace layoutcheck {

constexpr float SCREEN_WIDTH = 640.0f;
constexpr float SCREEN_HEIGHT = 1385.0f;
// A box may cross an edge by this much (anti-aliased rims of the pictures).
constexpr float EDGE_SLACK = 1.0f;

struct Box {
    float left, bottom, right, top;
};

inline Box worldBox(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 corners[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vec2& corner : corners) {
        const engine::Vec2 p = node->getNodeToWorldTransform().apply(corner);
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
    }
    return box;
}

inline std::string label(const engine::Node* node) {
    std::string path = engine::Driver::pathOf(node);
    if (path.empty()) path = "(" + node->getName() + ")";
    for (const engine::Node* n = node->getParent(); n; n = n->getParent())
        if (!n->getName().empty()) return path + " in " + n->getName();
    return path;
}

inline std::string describe(const Box& box) {
    std::ostringstream text;
    text << "(" << box.left << "," << box.bottom << ")-(" << box.right << "," << box.top << ")";
    return text.str();
}

// Boards that wait a screen away to slide in; nothing on them is meant to be reached until then.
inline bool isWaitingBoard(const engine::Node* node) {
    return node->getName() == "base2" && node->getParent() && node->getParent()->getName() == "YadokariWalk";
}

// Shown widgets that take touches; hidden branches are left out, as a player cannot reach them
// until they show.
inline void collectControls(engine::Node* node, std::vector<engine::ui::Widget*>& controls) {
    if (!node->isVisible() || isWaitingBoard(node)) return;
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(node); widget && widget->isTouchEnabled())
        controls.push_back(widget);
    for (engine::Node* child : node->getChildren()) collectControls(child, controls);
}

struct Report {
    int checked = 0;
    std::vector<std::string> offScreen;
    std::vector<std::string> covered;
};

// One control: on the screen (a band of `band` hidden beyond the top and the bottom edge) and
// reached by a touch at its centre.
inline void checkControl(float band, engine::ui::Widget* widget, Report& report) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    ++report.checked;
    const Box box = worldBox(widget);
    // A surface dragged about (a sight's field) at least the screen's size cannot lie inside
    // it; it is met wherever the finger lands on its part on the screen.
    // So is a close-up's own view taking a tap anywhere on it (a chest whose open drawer a tap
    // beside it shuts), drawn lower than the close-up on a phone: its part on the screen is met.
    const bool frontView = widget->getName() == "front" && box.right - box.left >= SCREEN_WIDTH;
    const bool surface = frontView || (dynamic_cast<engine::ui::ScrollView*>(widget) &&
                                       box.right - box.left >= SCREEN_WIDTH &&
                                       box.top - box.bottom >= SCREEN_HEIGHT - 2 * band);
    Box shown = box;
    if (surface) {
        shown = {std::max(box.left, 0.0f), std::max(box.bottom, band), std::min(box.right, SCREEN_WIDTH),
                 std::min(box.top, SCREEN_HEIGHT - band)};
    }
    const bool outside = shown.left < -EDGE_SLACK || shown.bottom < band - EDGE_SLACK ||
                         shown.right > SCREEN_WIDTH + EDGE_SLACK || shown.top > SCREEN_HEIGHT - band + EDGE_SLACK;
    if (outside || (surface && (shown.right <= shown.left || shown.top <= shown.bottom)))
        report.offScreen.push_back(label(widget) + ": " + describe(box));
    // A control with no area takes no touch of its own; the box check above is all it gets.
    if (box.right - box.left <= 0 || box.top - box.bottom <= 0) return;
    const engine::Vec2 centre((shown.left + shown.right) / 2, (shown.bottom + shown.top) / 2);
    const std::vector<engine::EventListenerTouchOneByOne*> claimers = dispatcher->getTouchClaimersAt(centre);
    // A panel's own buttons lying over its middle are what the player taps there.
    const bool reached = std::any_of(claimers.begin(), claimers.end(), [widget](const auto* listener) {
        for (const engine::Node* n = listener->getAssociatedNode(); n; n = n->getParent())
            if (n == widget) return true;
        return false;
    });
    if (!reached) {
        std::string by = "nothing";
        if (!claimers.empty() && claimers.back()->isSwallowTouches()) {
            const engine::Node* cover = claimers.back()->getAssociatedNode();
            by = cover ? std::string(cover->describe().type) + " \"" + cover->getName() + "\" " + label(cover) +
                             " " + describe(worldBox(cover))
                       : "a listener of fixed priority";
        }
        std::ostringstream fault;
        fault << label(widget) << " at (" << centre.x << "," << centre.y << "): taken by " << by;
        report.covered.push_back(fault.str());
    }
}

// band: the height hidden beyond each of the top and bottom edges; root: where the controls are
// looked for (the running scene when null).
inline Report check(float band, engine::Node* root = nullptr) {
    Report report;
    std::vector<engine::ui::Widget*> controls;
    collectControls(root ? root : engine::Driver::runningScene(), controls);
    for (engine::ui::Widget* widget : controls) checkControl(band, widget, report);
    return report;
}

}  // namespace layoutcheck
