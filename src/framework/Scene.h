#pragma once
// The main layer of every scene: SceneManager adds one to each scene it builds. The touch
// handlers take plain points; only the play scene feeds them (through Interface).

#include "engine/base/Vec2.h"
#include "engine/core/Layer.h"

namespace Vesk {

class Scene : public engine::Layer {
public:
    virtual void touch(const engine::Vec2& point);
    virtual void touchMoved(const engine::Vec2& point);
    virtual void touchEnded(const engine::Vec2& point);
    virtual void touchCancelled(const engine::Vec2& point);
    virtual void touch(const engine::Vec2& point, int touchId);
    virtual void touchMoved(const engine::Vec2& point, int touchId);
    virtual void touchEnded(const engine::Vec2& point, int touchId);
    virtual void touchCancelled(const engine::Vec2& point, int touchId);

protected:
    Scene() = default;
};

}  // namespace Vesk
