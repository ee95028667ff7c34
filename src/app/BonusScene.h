#pragma once
// The bonus map scene's main layer: "BonusScene.csb", multi-touch on at the host (for the pinch),
// and the zoomable map of BonusLayer above it. The scene has no way out of its own.

#include <functional>

#include "framework/Scene.h"

namespace engine::ui {
class Widget;
}

class BonusScene : public Vesk::Scene {
public:
    static BonusScene* create();
    ~BonusScene() override;
    bool init() override;

    // Runs the callback when a touch ends on the button, unless GameManager::isTouch is set then.
    static void setWidgetEvent(engine::ui::Widget* button, std::function<void()> callback);

protected:
    BonusScene() = default;
};
