#pragma once
// The play scene's full-screen touch layer: it claims every touch without swallowing it and
// passes the locations to its scene. A cancelled touch is not passed on. The engine removes the
// listener with the layer.

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/core/Layer.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace Vesk {
class Scene;
}

class Interface : public engine::Layer {
public:
    static Interface* create();

    bool init() override;
    void setScene(Vesk::Scene* scene);

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Every touch while a scene is set (what the dispatcher predicts taps with).
    virtual bool claimsTouchAt(const engine::Vec2& point) const;
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

protected:
    Interface() = default;

    Vesk::Scene* scene = nullptr;  // not owned
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
};
