#pragma once
// Removes the node from its parent (with cleanup by default, which also stops this action).

#include "engine/actions/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float progress) override;

protected:
    bool _cleanup = true;
};

}  // namespace engine
