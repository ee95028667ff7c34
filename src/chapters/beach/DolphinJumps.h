#pragma once
// The dolphins that jump in the beach's sea (the room, the beach view, the net and the view
// through the binoculars): a dolphin widget has picture children "1" to "6", the frames of one
// jump; its tag counts the frames shown. A jump runs its six frame steps on the layer that owns
// it, and rises and falls with ease-in moves; where the look asks, it fades in before and out
// after. The timed steps belong to the runner and the dolphin, so they end with the layer.

#include <functional>
#include <vector>

#include "engine/core/Node.h"

class DolphinJumps {
public:
    static constexpr int FRAMES = 6;
    static constexpr float EASE_RATE = 2.0f;

    struct Form {
        // Seconds between two frames.
        float frameInterval;
        // Height of the jump; the dolphin rises by it and falls back.
        float rise;
        // Seconds of the rise and of the fall.
        float moveTime = 1.2f;
        // Seconds at the top.
        float hold = 0.2f;
        // Seconds of the fade in before and the fade out after; 0: no fade.
        float fadeIn = 0.0f;
        float fadeOut = 0.0f;
        // Seconds of rest after the fall.
        float rest = 1.0f;
        // Seconds before the dolphins of one cycle jump together.
        float startDelay = 0.5f;
    };

    // One jump of the dolphin; `done` (may be empty) runs at the end of its rest.
    static void jump(engine::Node* runner, engine::Node* dolphin, const Form& form, std::function<void()> done);
    // The dolphins jump together after the start delay, without end: the last one's rest starts
    // the next cycle.
    static void together(engine::Node* runner, const std::vector<engine::Node*>& dolphins, const Form& form);
    // Shows only the frame the dolphin's tag names and counts it.
    static void frameStep(engine::Node* dolphin);
};
