#pragma once
// What a tester asks of a run at a glance: the scene, the top layer, the items held, the
// conditions done and the current hint. The script's `state` command and the end of every run
// print it.

#include <string>
#include <vector>

namespace host {

class HostState {
public:
    // "splash", "title", "play", "clear", "credit", "bonus" (the scene manager's type), with
    // " (in a transition)" while one runs.
    static std::string sceneName();
    // The class of the top layer: on the play scene the top of its object-layer stack ("none"
    // while the stack is empty), elsewhere the main layer ("none" before the first scene).
    static std::string topLayerClass();
    // Got and not used, in table order.
    static std::vector<int> itemsHeld();
    // Got and used up.
    static std::vector<int> itemsUsed();
    static std::vector<int> conditionsDone();
    // The hint the hint button would give now; 0 off the play scene and when there is none.
    static int currentHintId();

    // The block, one "key: value" line each, after a "--- state" line. Runs of consecutive ids
    // are written as "first-last".
    static std::string describe();
    static std::string ranges(const std::vector<int>& ids);
};

}  // namespace host
