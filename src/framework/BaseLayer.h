#pragma once
// The base of every overlay, dialog, panel, scroll layer and object layer. Its own swallowing
// listener claims every touch that begins inside the layer's box, so layers drawn below never see
// it; the touch hooks are a separate channel that the play scene drives itself.

#include <functional>

#include "engine/base/Color4B.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/core/LayerColor.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {
class Event;
class Touch;
namespace ui {
class Widget;
}
}  // namespace engine

class BaseLayer : public engine::LayerColor {
public:
    // Transparent black (0, 0, 0, 0).
    static BaseLayer* create();
    static BaseLayer* create(const engine::Color4B& color);

    // Transparent black.
    bool init() override;
    virtual bool init(const engine::Color4B& color);

    // Hooks called by the play scene on the top object layer; the layer's own listener never
    // calls them.
    virtual void touch(const engine::Vec2& point);
    virtual void touchMoved(const engine::Vec2& point);
    virtual void touchEnded(const engine::Vec2& point);
    virtual void touchCanceled(const engine::Vec2& point);

    // Claims a touch when claimsTouchAt says so.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Whether the layer's listener claims a touch beginning at this scene point: inside the
    // bounding box (edges count as inside). It is also what the dispatcher predicts taps with, so
    // a layer that claims elsewhere overrides this rather than onTouchBegan.
    virtual bool claimsTouchAt(const engine::Vec2& point) const;
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    // Runs the callback when a touch ends on the widget, unless GameManager::isTouch is set at
    // that moment. Replaces any touch callback the widget had.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);

protected:
    BaseLayer() = default;

    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
};
