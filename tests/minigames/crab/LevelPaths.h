#pragma once
// The stored solution of each level: the path from the crab to past the goal tape, in screen
// points, and for the levels with walking crabs the moment to start (all of the level's walking
// crabs far enough on their way, as a player would wait for them).

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "minigames/YadokariWalk.h"

namespace crabtest {

struct Wait {
    float minX = 0;  // every walking crab of the level at or right of this x ...
    float maxX = 0;  // ... or, when minX is 0, at or left of this one
    int direction = 0;  // ... walking this way (tag)
};

struct LevelPath {
    int level;
    std::vector<engine::Vec2> path;
    Wait wait;
};

inline const std::vector<LevelPath>& levelPaths() {
    static const std::vector<LevelPath> paths = {
        {1, {{320, 1010}}, {}},
        {2, {{170, 500}, {170, 820}, {320, 1010}}, {}},
        {3, {{110, 520}, {110, 860}, {320, 1010}}, {}},
        {4, {{90, 500}, {90, 900}, {320, 1010}}, {420, 0, 1}},
        {5, {{320, 710}, {170, 840}, {320, 1010}}, {}},
        {6, {{150, 520}, {150, 850}, {320, 1010}}, {}},
        {7, {{120, 480}, {120, 880}, {320, 1010}}, {}},
        {8, {{110, 450}, {90, 620}, {90, 860}, {320, 1010}}, {400, 0, 1}},
        {9, {{320, 560}, {320, 1010}}, {}},
        {10, {{320, 760}, {470, 880}, {320, 1010}}, {}},
        {11, {{320, 620}, {560, 700}, {560, 880}, {320, 1010}}, {0, 200, -1}},
        {12, {{530, 500}, {530, 900}, {320, 1010}}, {}},
        {13, {{450, 450}, {450, 680}, {150, 720}, {150, 900}, {320, 1010}}, {}},
        {14, {{90, 480}, {90, 900}, {320, 1010}}, {400, 0, 1}},
        {15, {{560, 450}, {320, 650}, {320, 1010}}, {450, 0, 1}},
    };
    return paths;
}

inline const LevelPath& pathFor(int level) { return levelPaths().at(static_cast<size_t>(level - 1)); }

// Whether the walking crabs of the level are where the stored path needs them.
inline bool crabsReady(const YadokariWalk& game, const Wait& wait) {
    if (wait.direction == 0) return true;
    const std::string name = "Crab" + std::to_string(game.getLevel());
    for (engine::Node* crab : game.getWalkingCrabs()) {
        if (crab->getName() != name) continue;
        if (crab->getTag() != wait.direction) return false;
        const float x = crab->getPositionX();
        if (wait.minX > 0 ? x < wait.minX : x > wait.maxX) return false;
    }
    return true;
}

}  // namespace crabtest
