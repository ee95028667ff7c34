#pragma once
// The score result panel: a dimmed overlay with "ResultLayer.csb" (paper, score, title, message,
// "yes" and "no"), opened with applause. show() starts the drum roll and fades the panel in; taps
// on the layer itself are taken from 5.5 s after the show.

#include <string>

#include "engine/base/Vec2.h"
#include "framework/BaseLayer.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
}  // namespace engine::ui

class ResultLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "ResultLayer.csb";

    static ResultLayer* create();
    // Drops the paper picture from the texture cache.
    ~ResultLayer() override;
    bool init() override;
    void update(float dt) override;

    // Only the first call acts.
    void show();
    void setScore(const std::string& score);
    void showParticle(const engine::Vec2& point);
    // Removes the layer from its parent; harmless when it has none.
    void close();

    // Anywhere once ready.
    bool claimsTouchAt(const engine::Vec2& point) const override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool isShown() const { return shown; }
    bool isReady() const { return ready; }

protected:
    ResultLayer() = default;

    engine::Node* panel = nullptr;
    engine::ui::Text* message = nullptr;
    engine::ui::Text* score = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Button* yes = nullptr;
    engine::ui::Button* no = nullptr;
    engine::ui::ImageView* paper = nullptr;
    engine::ui::ImageView* scroll = nullptr;
    // Kept apart from the node, which is already being torn down when the destructor runs.
    std::string paperFile;
    bool shown = false;
    bool ready = false;
};
