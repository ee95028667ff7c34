#pragma once
// Moves the node by a delta. Delta-based: each update adds the change since the last one, so
// concurrent moves add up and a position set meanwhile persists.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

}  // namespace engine
