#pragma once
// Hops to an absolute position; ends exactly there.

#include "engine/actions/JumpBy.h"

namespace engine {

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 _end;
};

}  // namespace engine
