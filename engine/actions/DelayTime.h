#pragma once
// Waits for its duration.

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    void update(float progress) override;
};

}  // namespace engine
