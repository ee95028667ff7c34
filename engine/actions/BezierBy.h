#pragma once
// Moves the node along a cubic Bézier curve from its position: the control points and the end
// are relative to the start. Delta-based like MoveBy.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    // The curve's offset from the start at progress t (relative control points).
    Vec2 offsetAt(float t) const;

    BezierConfig _config;  // relative to the start
    Vec2 _start;
    Vec2 _previous;
};

}  // namespace engine
