#pragma once
// A bell that rings on the play scene's main layer (so it outlives the close-up that started it)
// and a view that shakes sideways while it rings, ending where it began.

namespace engine {
class Node;
}

class RingAndShake {
public:
    static constexpr int TIMES = 10;
    static constexpr float RING_GAP = 0.25f;
    static constexpr float BELL_VOLUME = 0.6f;
    static constexpr float SHAKE = 5.0f;
    static constexpr float SHAKE_STEP = 0.1f;

    // TIMES rings, each after a wait of RING_GAP.
    static void ring();
    // TIMES moves left by SHAKE and back, SHAKE_STEP each; null is ignored.
    static void shake(engine::Node* node);

    RingAndShake() = delete;
};
