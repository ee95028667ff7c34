#pragma once
// A story-window opening of three picture panels with a skip button: at its end it records
// condition 2124, fades through black back to the room and shows the tutorial pages. The play
// scene shows the chapter openings instead; nothing opens this one.

#include "framework/PictureOpening.h"

class SentenceLayer;

class Opening : public PictureOpening {
public:
    static constexpr const char* LAYER_NAME = "Opening.csb";
    static constexpr float START_DELAY = 1.0f;
    static constexpr float SKIP_WAIT = 2.0f;
    static constexpr float SKIP_FADE_IN = 1.0f;
    static constexpr float SKIP_BELOW_TOP = 150.0f;
    static constexpr float CLOSE_BLOCK = 5.0f;
    static constexpr float DARKEN = 3.0f;
    static constexpr float DARK_HOLD = 1.0f;
    static constexpr float BRIGHTEN = 3.0f;

    static Opening* create();
    ~Opening() override;
    void update(float dt) override;
    bool init() override;
    // Passes the tap to the story-text window when one is set.
    void touch(const engine::Vec2& point) override;
    void loadLayer() override;
    void close(std::function<void()> callback) override;

    void nextScene() override;
    // The third panel's own motion; it has none.
    void action();
    // The closing; runs once.
    void close();

    SentenceLayer* storyWindow = nullptr;
    engine::Node* water = nullptr;
    engine::Node* actionNode = nullptr;

protected:
    Opening() = default;
};
