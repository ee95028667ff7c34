#pragma once
// The opening of the night town: three picture panels, each panned and replaced under a black
// fade, with a skip button; its end darkens the screen over the return to the room, shows the
// tutorial pages and records condition 2124.

#include "framework/PictureOpening.h"

class Opening1 : public PictureOpening {
public:
    static constexpr const char* LAYER_NAME = "Opening1.csb";
    static constexpr float START_DELAY = 1.0f;
    static constexpr float SKIP_WAIT = 2.0f;
    static constexpr float SKIP_FADE_IN = 1.0f;
    static constexpr float SKIP_FADE_OUT = 1.0f;
    static constexpr float SKIP_BELOW_TOP = 150.0f;
    static constexpr float CLOSE_BLOCK = 7.0f;
    static constexpr float DARKEN = 3.0f;
    static constexpr float DARK_HOLD = 1.0f;
    static constexpr float BRIGHTEN = 3.0f;

    static Opening1* create();
    bool init() override;
    void update(float dt) override;
    // Taps act only through the skip button.
    void touch(const engine::Vec2& point) override;
    void loadLayer() override;
    void close(std::function<void()> callback) override;

    void nextScene() override;
    // The closing, from the skip button or the last step; runs once.
    void close();

    // Whether the start step (the first pan and the music) has run.
    bool started = false;
    bool closing = false;

protected:
    Opening1() = default;

private:
    void start();
};
