#pragma once
// The sliding hint over a pick-up that has to be pushed aside: the node slides sideways, eased
// in, rests, jumps back and starts again, for as long as it exists.

namespace engine {
class Node;
}

class SlideHint {
public:
    static constexpr float EASE_RATE = 4.0f;
    static constexpr float REST = 1.0f;

    // A slide by `distance` points to the right in `time` seconds; null is ignored.
    static void play(engine::Node* node, float distance, float time);

    SlideHint() = delete;
};
