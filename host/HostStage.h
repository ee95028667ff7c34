#pragma once
// What the host does to the running game between frames: run frames at 1/60 s, touch by design
// point or by node path, find nodes and dump the running scene. Errors come back as text.

#include <string>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

namespace host {

class HostStage {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    static void frames(int count);
    // Whole frames, rounded to the nearest.
    static void seconds(double duration);
    static void tap(const engine::Vec2& point);
    static void drag(const engine::Vec2& from, const engine::Vec2& to, int steps);

    // Names from the running scene, '/' between; a child without a name is looked through, so
    // the main layer that the scene manager adds needs no name in a path.
    static engine::Node* find(const std::string& path);
    // Taps the centre of the node's world box; false with `error` when there is no such node.
    static bool tapPath(const std::string& path, std::string& error);
    static engine::Vec2 centreOf(engine::Node* node);

    // One line per node, two spaces of indent per level: type "name" tag visible opacity
    // (x, y) and the file or text.
    static std::string dump();
};

}  // namespace host
