#pragma once
// The waiter's walk as the close-up of his new place shows it: 2 s after the bell's close-up is
// gone his figures there fade in over 1 s. Started once per layer however often it is redrawn.

#include <initializer_list>

namespace engine {
class Node;
}

class WaiterWalk {
public:
    static constexpr float DELAY = 2.0f;
    static constexpr float FADE = 1.0f;
    static constexpr int TAG = 0x7a11;

    // Runs on `layer`; the figures fade in together.
    static void arrive(engine::Node* layer, std::initializer_list<engine::Node*> figures);

    WaiterWalk() = delete;
};
