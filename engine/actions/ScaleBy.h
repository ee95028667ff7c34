#pragma once
// Multiplies the node's scale by a factor over the duration. Delta-based like MoveBy: concurrent
// scale changes add up.

#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float _factorX = 1.0f, _factorY = 1.0f;
    float _startX = 1.0f, _startY = 1.0f;
    float _deltaX = 0.0f, _deltaY = 0.0f;
    float _previousX = 1.0f, _previousY = 1.0f;
};

}  // namespace engine
