#pragma once
// The headless driver: what tests and the host's scripts use to run the engine. It moves time,
// touches the running scene by design point or by node path, finds nodes, dumps the tree and
// reads the log. Nothing here throws: a failure comes back as a Result (ok false, a message) and
// is logged as "Driver: <message>".
//
// Time. step(n) runs n frames of Director::mainLoop(FRAME), FRAME = 1/60 s. advance(seconds)
// runs round(seconds * 60) frames, so 0.7 s is 42 frames and 0.01 s is 1 frame; 0.008 s (less
// than half a frame) runs none.
//
// Touches. One finger (id 0). Points are in design space, y up. tap(point) is a touchDown and a
// touchUp at the same point with no frame between; hold a press across frames with touchDown,
// step, touchUp. Nothing is dispatched while a scene transition runs: the call fails instead.
//
// Paths. "GameScene/layer/Trash2/front/touch" names nodes from the running scene down, each one
// the first child of that name (draw order). A child without a name is looked through: when no
// direct child has the name, the nameless children are searched in draw order, each the same way.
// Code-built containers (a scene's main layer, a pop-up's holder) seldom have names, and a path
// should not have to spell them. The first name may also be the running scene's own.
// Tapping a path touches the centre of the node's world box, after checking that a touch there
// would reach one of that node's listeners and be claimed by it. The check is the dispatcher's
// own prediction (EventDispatcher::getTouchClaimersAt: the real order, each listener's claim test,
// no callback run): listeners that claim without swallowing (the play scene's touch layer) cover
// nothing; the first claimer that swallows, when it is not the node's, covers it.
//
// Dump. One line per node, depth-first in draw order, two spaces of indent per level:
//   <type> "<name>" tag=<tag> visible=<true|false> opacity=<0..255> pos=(<x>,<y>)[ "<file or text>"]
// type and file-or-text come from Node::describe(); opacity is the node's own (not cascaded);
// numbers have at most two decimals, trailing zeros dropped ("12.5", "-3", "0.33"); in the quoted
// parts a backslash, a quote and a line break are written as \\, \" and \n. Lines end with '\n'.
// A tree deeper than Node::MAX_TREE_DEPTH levels is dumped down to that level; below each node of
// the last level that has children one line "... deeper than 100 levels, left out" stands.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {

class Node;
class Scene;

class Driver {
public:
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr int TOUCH_ID = 0;

    struct Result {
        bool ok = true;
        std::string message;  // "" on success
        explicit operator bool() const { return ok; }
    };

    // Back to a clean engine: the director (running scene, scheduler, actions, listeners), the
    // task queue, the HTTP client, audio, UserDefault (flushed first), the texture and sprite
    // frame caches, FileUtils (search paths, resource root), the device stand-in, the
    // autorelease pool and the log (lines, echo, sink, capacity).
    static void resetEngine();

    // --- time
    void step(unsigned frames = 1);
    // Returns the frames run; a negative or non-finite time runs none and is logged.
    unsigned advance(double seconds);

    // --- touches by point
    Result touchDown(const Vec2& point);
    Result touchMove(const Vec2& point);
    Result touchUp(const Vec2& point);
    Result tap(const Vec2& point);
    // Whether the driver's finger is down (as the dispatcher sees it).
    static bool isTouchDown();

    // --- touches by node path
    Result tap(const std::string& path);
    // Down at the start, then one move per frame (steps of them, evenly spaced, the last at the
    // end point), then up at the end point. A start given by path is checked as for tap; an end
    // given by path is its node's world centre.
    Result drag(const Vec2& from, const Vec2& to, unsigned steps);
    Result drag(const std::string& fromPath, const std::string& toPath, unsigned steps);
    Result drag(const std::string& fromPath, const Vec2& to, unsigned steps);
    Result drag(const Vec2& from, const std::string& toPath, unsigned steps);

    // --- nodes
    static Scene* runningScene();
    // Null, logged, when the path leads nowhere.
    static Node* find(const std::string& path);
    // The first node of that name anywhere in the running scene (depth-first, draw order), the
    // scene included; null, logged, when none.
    static Node* findByName(const std::string& name);
    // The centre of the node's content box in world space.
    static Vec2 worldCentre(const Node* node);
    // The node's path from the running scene, nameless ancestors left out as find looks through
    // them ("" for the scene itself, a node outside it or a node without a name).
    static std::string pathOf(const Node* node);

    // --- dump
    static std::string dump();
    static std::string dump(const Node* root);

    // --- log
    static std::vector<std::string> logLines();
    // A mark to read later lines from; logSince(mark) returns the lines logged after it (every
    // line when the log was cleared since).
    static size_t logMark();
    static std::vector<std::string> logSince(size_t mark);

private:
    static Result fail(const std::string& message);
    static Result ok() { return {}; }
    static Result checkDispatchAllowed();
    // Passes when a touch at point would be claimed by one of node's listeners.
    static Result checkTopmost(const Node* node, const std::string& path, const Vec2& point);
    static std::string describeNode(const Node* node);
    static Node* resolve(const std::string& path, std::string& error);
    static Result startPoint(const std::string& path, Vec2& point);
    static Result endPoint(const std::string& path, Vec2& point);
};

}  // namespace engine
