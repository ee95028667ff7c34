#pragma once
// Where two shapes touch, in world points: up to two contact points and the unit normal pointing
// from shape A to shape B. A separate event carries no points.

#include "engine/base/Vec2.h"

namespace engine {

struct PhysicsContactData {
    static constexpr int POINT_MAX = 2;
    Vec2 points[POINT_MAX];
    int count = 0;
    Vec2 normal;
};

}  // namespace engine
