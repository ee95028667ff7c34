#pragma once
// Moves the node from its position at the start to a position; ends exactly there.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 _end;
    Vec2 _start;
};

}  // namespace engine
