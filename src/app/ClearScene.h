#pragma once
// The main layer of the clear scene, reached at the end of the story and after the tenth bonus
// collectible. On arrival it records the story as cleared, resets the bonus stage and saves, then
// zooms slowly over the clear picture with the clear music. Taps on the message (from 13 s) step
// through the bonus notice (only while not every collectible was found), the host's review
// prompt and the way back to the title.

#include <functional>
#include <string>

#include "framework/Scene.h"

namespace engine::ui {
class ImageView;
class Widget;
}  // namespace engine::ui

class ClearScene : public Vesk::Scene {
public:
    static ClearScene* create();
    ~ClearScene() override;

    bool init() override;
    void createButtons();
    void runAnimation();
    // One tap on the message.
    void showNextLayer();
    void showReviewLayer();
    void sceneTransition();
    // Fires on the end of a touch on the widget; GameManager::isTouch is not consulted.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);

    bool isAllFound() const { return allFound; }
    float getClearTapCount() const { return clearTapCount; }
    engine::ui::ImageView* getBackground() const { return background; }
    engine::ui::ImageView* getMessage() const { return message; }

protected:
    ClearScene() = default;

    engine::ui::ImageView* background = nullptr;
    engine::ui::ImageView* message = nullptr;
    bool allFound = false;
    float clearTapCount = 0.0f;
};
