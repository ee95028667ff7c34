#pragma once
// The dolphins that jump in the beach's sea: each dolphin widget holds the six frames of one
// jump as image children "1" to "6" and counts them in its tag. A jump shows the frames one after
// another on the layer that owns the dolphin, while the dolphin rises, falls back (ease-in moves)
// and rests; the close-ups differ only in the numbers of a Jump.

#include <functional>
#include <vector>

namespace engine {
class Node;
}

class DolphinJumps {
public:
    static constexpr int FRAMES = 6;
    static constexpr float RISE_TIME = 1.2f;
    static constexpr float TOP_HOLD = 0.2f;
    static constexpr float EASE_RATE = 2.0f;
    static constexpr float START_DELAY = 0.5f;

    struct Jump {
        // Seconds between two frames.
        float frameInterval;
        // How high the dolphin rises.
        float rise;
        // The fade-in at the start and the fade-out after the fall; 0 for none.
        float fadeIn;
        float fadeOut;
        // The rest after the fall, before `then`.
        float rest;
    };

    // One jump of the dolphin, its frames stepped on `owner`; `then` runs at the end of the rest.
    static void jump(engine::Node* owner, engine::Node* dolphin, const Jump& jump, std::function<void()> then = {});
    // The dolphins jump together, START_DELAY after the call, without end: the end of the last
    // one's jump starts the next cycle.
    static void together(engine::Node* owner, const std::vector<engine::Node*>& dolphins, const Jump& jump);
    // A frame step: only the frame numbered tag + 1 shows, then the tag counts it.
    static void stepFrame(engine::Node* dolphin);
};
