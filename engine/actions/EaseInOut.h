#pragma once
// Slow at both ends: (2t)^rate / 2 for t < 1/2, 1 - (2 - 2t)^rate / 2 after.

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

}  // namespace engine
