#pragma once
// The stored solution of each level: one stroke from just beside the ball down into the goal's
// catch (level 10 ends above it, clear of the wall), drawn in moves of LineTest::STEP.

#include <vector>

#include "engine/base/Vec2.h"

namespace linetest {

struct LevelSolution {
    int level;
    std::vector<engine::Vec2> stroke;
};

inline const std::vector<LevelSolution>& levelSolutions() {
    static const std::vector<LevelSolution> solutions = {
        {1, {{78, 836}, {460, 325}}},  {2, {{78, 836}, {460, 325}}},   {3, {{78, 878}, {470, 325}}},
        {4, {{562, 896}, {140, 325}}}, {5, {{68, 918}, {490, 325}}},   {6, {{78, 900}, {470, 325}}},
        {7, {{572, 896}, {150, 325}}}, {8, {{68, 918}, {490, 325}}},   {9, {{360, 969}, {120, 325}}},
        {10, {{572, 910}, {150, 420}}}, {11, {{58, 917}, {490, 325}}}, {12, {{68, 961}, {490, 325}}},
    };
    return solutions;
}

inline const std::vector<engine::Vec2>& strokeFor(int level) { return levelSolutions().at(static_cast<size_t>(level - 1)).stroke; }

}  // namespace linetest
