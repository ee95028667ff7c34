#pragma once
// The credit scene's main layer: a still page of credits from "CreditScene.csb". Its widget
// "sentence" takes taps from 3.0 s after the start; the first tap fades back to the title.

#include <functional>

#include "framework/Scene.h"

namespace engine::ui {
class Widget;
}

class CreditScene : public Vesk::Scene {
public:
    static CreditScene* create();
    ~CreditScene() override;
    bool init() override;

    // False (logged) when the scene file or "sentence" is missing; init then fails.
    bool createButtons();
    // Runs the callback when a touch ends on the widget; GameManager::isTouch is not consulted.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);

protected:
    CreditScene() = default;
};
