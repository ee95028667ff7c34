#pragma once
// A Bézier move whose control points and end are absolute positions; ends exactly at the end.

#include "engine/actions/BezierBy.h"

namespace engine {

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    BezierConfig _absolute;
};

}  // namespace engine
