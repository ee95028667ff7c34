/*
 * Moves the running game on through the director and touches it through the event dispatcher, with
 * finger 0 throughout. Node paths are looked up in the running scene at each call, and tapPath
 * chains find, centreOf and tap. A tap runs no frame of its own, so effects that need one show
 * after a later call to frames or seconds.
 */
#include "HostStage.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"

namespace host {

using engine::Director;
using engine::Node;
using engine::Vec2;

void HostStage::frames(int count) {
    for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(static_cast<float>(FRAME));
}

// A duration under half a frame runs no frame: 0.005 s is 0.3 of a frame and rounds to 0.
void HostStage::seconds(double duration) { frames(static_cast<int>(std::lround(duration / FRAME))); }

void HostStage::tap(const Vec2& point) {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->touchBegan(0, point);
    dispatcher->touchEnded(0, point);
}

void HostStage::drag(const Vec2& from, const Vec2& to, int steps) {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->touchBegan(0, from);
    for (int i = 1; i <= steps; ++i) {
        // A frame passes before each move, so the game can act on one position before the next.
        // With 4 steps from x 0 to 100 the moves land on 25, 50, 75 and 100.
        frames(1);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        dispatcher->touchMoved(0, Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
    }
    dispatcher->touchEnded(0, to);
}

namespace {

// Direct children are matched before any nameless child is entered, so the nearer node wins. A
// child with another name is not searched.
Node* findIn(Node* node, const std::string& name) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == name) return child;
    }
    for (Node* child : node->getChildren()) {
        if (!child->getName().empty()) continue;
        if (Node* found = findIn(child, name)) return found;
    }
    return nullptr;
}

void dumpNode(Node* node, int depth, std::ostringstream& out) {
    const Node::Description d = node->describe();
    char position[64];
    std::snprintf(position, sizeof position, "(%g, %g)", static_cast<double>(node->getPosition().x),
                  static_cast<double>(node->getPosition().y));
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << d.type << " \"" << node->getName() << "\""
        << " tag " << node->getTag() << (node->isVisible() ? " visible" : " hidden") << " opacity "
        << static_cast<int>(node->getOpacity()) << " " << position;
    if (!d.resource.empty()) out << " \"" << d.resource << "\"";
    out << "\n";
    for (Node* child : node->getChildren()) dumpNode(child, depth + 1, out);
}

}  // namespace

Node* HostStage::find(const std::string& path) {
    Node* node = Director::getInstance()->getRunningScene();
    std::istringstream in(path);
    std::string name;
    while (node && std::getline(in, name, '/')) {
        // Empty parts are skipped: "a//b" reads as "a/b", and "" gives the running scene itself.
        if (!name.empty()) node = findIn(node, name);
    }
    return node;
}

Vec2 HostStage::centreOf(Node* node) {
    const auto& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2.0f, size.height / 2.0f));
}

bool HostStage::tapPath(const std::string& path, std::string& error) {
    Node* node = find(path);
    if (!node) {
        error = "no node \"" + path + "\" in the running scene";
        return false;
    }
    tap(centreOf(node));
    return true;
}

std::string HostStage::dump() {
    std::ostringstream out;
    if (Node* scene = Director::getInstance()->getRunningScene()) dumpNode(scene, 0, out);
    return out.str();
}

}  // namespace host
