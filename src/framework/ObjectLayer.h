#pragma once
// The base of rooms, close-ups, openings and mini-games. Only what the framework services need
// so far: the virtual operations after BaseLayer's hooks.

#include <functional>

#include "engine/base/Rect.h"
#include "framework/BaseLayer.h"

class ObjectLayer : public BaseLayer {
public:
    // 0 front, 1 right, 2 back, 3 left.
    using Direction = int;

    using BaseLayer::init;
    virtual bool init(const engine::Rect& rect);

    virtual void switchThePoint(Direction direction);
    virtual void loadLayer();
    virtual void mix();
    virtual bool canMix();
    // Leaves the stack: the callback runs within the call.
    virtual void close(std::function<void()> callback);

protected:
    ObjectLayer() = default;
};
