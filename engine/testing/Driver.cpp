/*
 * Runs the engine by hand: resets its singletons, runs frames, sends the touches of one finger,
 * finds nodes by path and writes out the node tree and the log. A touch that starts at a path is
 * resolved to a node, turned into the node's centre in world space and checked against the
 * listeners there, then goes on as a touch by point to the event dispatcher. The dispatcher is
 * asked each time whether the finger is down, so touches must come in the order down, move, up.
 * Failed touches are logged by fail() and returned as a message.
 */
#include "engine/testing/Driver.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SpriteFrameCache.h"
#include "engine/io/TextureCache.h"
#include "engine/io/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Device.h"

namespace engine {

namespace {

// The log's own default, restored by resetEngine.
constexpr size_t kLogCapacity = 100000;

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

// Gives two decimals at most and drops trailing zeros: 12.50 becomes "12.5" and 3.00 becomes "3".
std::string number(float value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A value such as -0.001 prints as "-0.00" and is trimmed to "-0"; the sign of a value rounded
    // away is dropped here.
    if (text == "-0") text = "0";
    return text;
}

std::string point(const Vec2& p) { return "(" + number(p.x) + "," + number(p.y) + ")"; }

// Escaping the line break keeps a name from splitting its node's line in the dump; the backslash
// is escaped too, so the text stays unambiguous.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// Keeps empty parts: "a//b" gives "a", "" and "b", and an empty path gives one empty name. The
// result therefore has at least one part, and resolve() rejects the empty ones.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// The walks below keep their own stack: a tree built in code may be deeper than the call stack.

// Depth-first in draw order: the node, then each child's subtree in turn.
template <typename Visit>
void walkTree(const Node* root, Visit visit) {
    std::vector<std::pair<const Node*, size_t>> stack{{root, 0}};
    while (!stack.empty()) {
        // A copy, not a reference: the entry is popped on the next line, and later pushes may move
        // the stack's storage.
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (!visit(node, depth)) return;
        const auto& children = node->getChildren();
        // Pushed last to first, so the first child is popped next and its subtree is finished
        // before its sibling starts.
        for (size_t i = children.size(); i-- > 0;) stack.emplace_back(children.at(i), depth + 1);
    }
}

Node* findInTree(Node* root, const std::string& name) {
    const Node* found = nullptr;
    walkTree(root, [&](const Node* node, size_t) {
        if (node->getName() == name) found = node;
        return !found;
    });
    return const_cast<Node*>(found);
}

// The first child named `name`, else the first found through the nameless children, each
// looked at the same way in draw order.
Node* childNamed(Node* node, const std::string& name) {
    std::vector<Node*> stack{node};
    while (!stack.empty()) {
        Node* at = stack.back();
        stack.pop_back();
        if (Node* child = at->getChildByName(name)) return child;
        const auto& children = at->getChildren();
        for (size_t i = children.size(); i-- > 0;) {
            // A child with a name is not entered, since it has to appear in the path itself; this
            // agrees with pathOf(), which leaves out the nameless nodes on the way up.
            if (children.at(i)->getName().empty()) stack.push_back(children.at(i));
        }
    }
    return nullptr;
}

void dumpInto(const Node* root, std::string& out) {
    constexpr size_t deepest = static_cast<size_t>(Node::MAX_TREE_DEPTH) - 1;  // depth 0 is the root
    std::vector<std::pair<const Node*, size_t>> stack{{root, 0}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        Node::Description description = node->describe();
        out.append(depth * 2, ' ');
        out += description.type + " " + quoted(node->getName()) + " tag=" + std::to_string(node->getTag()) +
               " visible=" + (node->isVisible() ? "true" : "false") +
               " opacity=" + std::to_string(node->getOpacity()) + " pos=" + point(node->getPosition());
        if (!description.resource.empty()) out += " " + quoted(description.resource);
        out += "\n";
        const auto& children = node->getChildren();
        if (depth == deepest && !children.empty()) {
            // Every line is indented by its depth: a deeper tree would make the dump grow with
            // the square of its depth.
            out.append((depth + 1) * 2, ' ');
            out += "... deeper than " + std::to_string(Node::MAX_TREE_DEPTH) + " levels, left out\n";
            continue;
        }
        for (size_t i = children.size(); i-- > 0;) stack.emplace_back(children.at(i), depth + 1);
    }
}

}  // namespace

// --- reset

void Driver::resetEngine() {
    // The network worker stops first: until it is joined it may post responses, and the
    // requests it drops release their callbacks' holds on game objects while the engine is up.
    HttpClient::destroyInstance();
    // The scene goes next: its nodes may still reach the caches while they are torn down.
    Director::destroyInstance();
    TaskQueue::getInstance().clear();
    AudioEngine::destroyInstance();
    // Flushes through FileUtils, so before FileUtils goes.
    UserDefault::destroyInstance();
    TextureCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    FileUtils::destroyInstance();
    Device::reset();
    AutoreleasePool::getInstance().clear();
    // The log is reset last, so that lines written by the steps above are erased too.
    Log::setSink({});
    Log::setEcho(false);
    Log::setCapacity(kLogCapacity);
    Log::clear();
}

// --- time

void Driver::step(unsigned frames) {
    Director* director = Director::getInstance();
    for (unsigned i = 0; i < frames; ++i) director->mainLoop(FRAME);
}

unsigned Driver::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        log("Driver: cannot advance by %g s; no frame run", seconds);
        return 0;
    }
    // Rounded to whole frames at 60 a second: 0.5 s gives 30, 0.01 s gives 0.6 and so 1, 0.008 s
    // gives 0.48 and so none.
    const auto frames = static_cast<unsigned>(std::llround(seconds * 60.0));
    step(frames);
    return frames;
}

// --- touches by point

Driver::Result Driver::fail(const std::string& message) {
    log("Driver: %s", message.c_str());
    return {false, message};
}

bool Driver::isTouchDown() {
    for (int id : dispatcher()->getActiveTouchIds()) {
        if (id == TOUCH_ID) return true;
    }
    return false;
}

Driver::Result Driver::checkDispatchAllowed() {
    if (Director::getInstance()->isInTransition()) return fail("a scene transition is running; touches are not dispatched");
    if (!runningScene()) return fail("no scene is running");
    return ok();
}

Driver::Result Driver::touchDown(const Vec2& p) {
    if (isTouchDown()) return fail("touch down at " + point(p) + ": the finger is down already");
    // Unlike a move or an up, a down that is not allowed is not sent at all, so no touch is left
    // half started.
    if (Result allowed = checkDispatchAllowed(); !allowed) return allowed;
    dispatcher()->touchBegan(TOUCH_ID, p);
    return ok();
}

Driver::Result Driver::touchMove(const Vec2& p) {
    if (!isTouchDown()) return fail("touch move to " + point(p) + ": no finger is down");
    Result allowed = checkDispatchAllowed();
    // Passed on even during a transition, where the dispatcher drops the touch.
    dispatcher()->touchMoved(TOUCH_ID, p);
    return allowed;
}

Driver::Result Driver::touchUp(const Vec2& p) {
    if (!isTouchDown()) return fail("touch up at " + point(p) + ": no finger is down");
    // Read before the handlers run, as they may change the scene. The end is sent even when
    // dispatch is refused; the refusal only becomes the returned result.
    Result allowed = checkDispatchAllowed();
    dispatcher()->touchEnded(TOUCH_ID, p);
    return allowed;
}

Driver::Result Driver::tap(const Vec2& p) {
    if (Result down = touchDown(p); !down) return down;
    return touchUp(p);
}

// --- touches by node path

std::string Driver::describeNode(const Node* node) {
    std::string text = node->describe().type + " " + quoted(node->getName());
    std::string path = pathOf(node);
    if (!path.empty()) text += " (" + path + ")";
    return text;
}

Driver::Result Driver::checkTopmost(const Node* node, const std::string& path, const Vec2& p) {
    std::vector<EventListenerTouchOneByOne*> claimers = dispatcher()->getTouchClaimersAt(p);
    // The node passes if any claimer belongs to it, wherever that claimer stands in the list; a
    // listener on its parent or child does not count.
    for (const EventListenerTouchOneByOne* listener : claimers) {
        if (listener->getAssociatedNode() == node) return ok();
    }
    if (!claimers.empty() && claimers.back()->isSwallowTouches()) {
        const EventListenerTouchOneByOne* cover = claimers.back();
        std::string by = cover->getAssociatedNode()
                             ? describeNode(cover->getAssociatedNode())
                             : "a listener of fixed priority " + std::to_string(cover->getFixedPriority());
        return fail("tap \"" + path + "\" at " + point(p) + ": covered by " + by + "; not touched");
    }
    return fail("tap \"" + path + "\" at " + point(p) + ": nothing there would take the touch; not touched");
}

Driver::Result Driver::startPoint(const std::string& path, Vec2& p) {
    std::string error;
    Node* node = resolve(path, error);
    if (!node) return fail(error);
    // Asked before the listeners are looked at, so that a running transition is reported as such
    // and not as a covered node.
    if (Result allowed = checkDispatchAllowed(); !allowed) return allowed;
    p = worldCentre(node);
    return checkTopmost(node, path, p);
}

Driver::Result Driver::endPoint(const std::string& path, Vec2& p) {
    std::string error;
    Node* node = resolve(path, error);
    if (!node) return fail(error);
    // No listener check here: a drag may end on a node that takes no touches.
    p = worldCentre(node);
    return ok();
}

Driver::Result Driver::tap(const std::string& path) {
    if (isTouchDown()) return fail("tap \"" + path + "\": the finger is down already");
    Vec2 p;
    if (Result start = startPoint(path, p); !start) return start;
    return tap(p);
}

Driver::Result Driver::drag(const Vec2& from, const Vec2& to, unsigned steps) {
    if (steps == 0) return fail("drag from " + point(from) + " to " + point(to) + ": needs at least one step");
    if (Result down = touchDown(from); !down) return down;
    for (unsigned i = 1; i <= steps; ++i) {
        // A frame runs before each move, so the game has advanced since the down or the previous
        // move. None runs between the last move and the up.
        step(1);
        float t = static_cast<float>(i) / static_cast<float>(steps);
        // Four steps from (0,0) to (100,0) touch x = 25, 50, 75 and 100; the last uses the end
        // point itself, free of float rounding.
        Vec2 at = i == steps ? to : Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        if (Result moved = touchMove(at); !moved) return moved;
    }
    return touchUp(to);
}

Driver::Result Driver::drag(const std::string& fromPath, const std::string& toPath, unsigned steps) {
    Vec2 from;
    Vec2 to;
    // Both ends are settled before the finger goes down, so a wrong path costs no touch. The
    // target is not followed: if it moves during the drag, the finger still goes to its old
    // centre.
    if (Result end = endPoint(toPath, to); !end) return end;
    if (Result start = startPoint(fromPath, from); !start) return start;
    return drag(from, to, steps);
}

Driver::Result Driver::drag(const std::string& fromPath, const Vec2& to, unsigned steps) {
    Vec2 from;
    if (Result start = startPoint(fromPath, from); !start) return start;
    return drag(from, to, steps);
}

Driver::Result Driver::drag(const Vec2& from, const std::string& toPath, unsigned steps) {
    Vec2 to;
    if (Result end = endPoint(toPath, to); !end) return end;
    return drag(from, to, steps);
}

// --- nodes

Scene* Driver::runningScene() { return Director::getInstance()->getRunningScene(); }

// Follows the path down from the running scene, and on failure tries again with the first name
// taken as the scene's own. The error text can be filled although a node is returned, so callers
// test the pointer.
Node* Driver::resolve(const std::string& path, std::string& error) {
    Scene* scene = runningScene();
    if (!scene) {
        error = "find \"" + path + "\": no scene is running";
        return nullptr;
    }
    std::vector<std::string> names = split(path);
    for (const std::string& name : names) {
        if (name.empty()) {
            error = "find \"" + path + "\": the path has an empty name";
            return nullptr;
        }
    }
    auto walk = [&](size_t first) -> Node* {
        Node* node = scene;
        std::string reached = first == 0 ? "the running scene" : "\"" + names[0] + "\"";
        for (size_t i = first; i < names.size(); ++i) {
            // The first match at each level is final: if it lacks the next name, another node with
            // the same name is not tried.
            Node* child = childNamed(node, names[i]);
            if (!child) {
                error = "find \"" + path + "\": no \"" + names[i] + "\" under " + reached;
                return nullptr;
            }
            node = child;
            reached = "\"" + names[i] + "\"";
        }
        return node;
    };
    // With a scene named "Main", the path "Main/hud" first looks for a child "Main"; only when
    // that walk fails does the second one look for "hud". If it fails too, its error replaces the
    // first.
    if (Node* node = walk(0)) return node;
    // The path may start with the scene's own name.
    if (names[0] == scene->getName()) return walk(1);
    return nullptr;
}

Node* Driver::find(const std::string& path) {
    std::string error;
    Node* node = resolve(path, error);
    if (!node) log("Driver: %s", error.c_str());
    return node;
}

// Unlike find(), this searches the whole tree, the scene itself included, through named nodes as
// well, and returns the first match in draw order.
Node* Driver::findByName(const std::string& name) {
    Scene* scene = runningScene();
    Node* node = scene ? findInTree(scene, name) : nullptr;
    if (!node) log("Driver: no node \"%s\" in the running scene", name.c_str());
    return node;
}

Vec2 Driver::worldCentre(const Node* node) {
    if (!node) return Vec2::ZERO;
    const Size& size = node->getContentSize();
    // The centre is taken in the node's own space, (50,20) for a 100 x 40 node, and then carried
    // to world space, so the scaling and rotation of its ancestors count.
    return node->getNodeToWorldTransform().apply(Vec2(size.width / 2.0f, size.height / 2.0f));
}

std::string Driver::pathOf(const Node* node) {
    Scene* scene = runningScene();
    if (!node || !scene || node == scene || node->getName().empty()) return "";
    std::string path;
    // Climbs from the node and puts each name in front. For "ok" inside a nameless node inside
    // "hud", the result is "hud/ok", which childNamed() can follow back down.
    for (const Node* n = node; n != scene; n = n->getParent()) {
        // The parents ran out before the running scene was met, so the node belongs to another
        // tree.
        if (!n) return "";
        if (n->getName().empty()) continue;
        path = path.empty() ? n->getName() : n->getName() + "/" + path;
    }
    return path;
}

// --- dump

std::string Driver::dump() {
    Scene* scene = runningScene();
    if (!scene) {
        log("Driver: dump: no scene is running");
        return "";
    }
    return dump(scene);
}

std::string Driver::dump(const Node* root) {
    std::string out;
    if (root) dumpInto(root, out);
    return out;
}

// --- log

std::vector<std::string> Driver::logLines() { return Log::lines(); }

size_t Driver::logMark() { return Log::size(); }

// A mark past the end (the log was cleared since) gives every line.
std::vector<std::string> Driver::logSince(size_t mark) {
    // A mark of 40 against a log that now holds 5 lines returns all 5.
    if (mark > Log::size()) return Log::lines();
    return Log::linesFrom(mark);
}

}  // namespace engine
