#pragma once
// The base of the picture-story openings: three panels "1", "2", "3" (the views), each panned
// slowly sideways and replaced by the next under a black screen fade; the textures of a panel
// left behind are dropped at once.

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "framework/ObjectLayer.h"

class PictureOpening : public ObjectLayer {
public:
    static constexpr float PAN_TIME = 5.0f;
    static constexpr float PAN_DISTANCE = -35.0f;
    // From a panel's pan to the start of the change to the next.
    static constexpr float PANEL_TIME = 4.0f;
    static constexpr int PANELS = 3;

    // Starts the pan of the next panel and schedules what follows it.
    virtual void nextScene() = 0;
    // Drops the textures of the panel before the current one.
    void removeCache();

    // How many panels have started their pan; the next to pan.
    int counter = 0;

protected:
    PictureOpening() = default;

    // The panel at `counter` pans and the counter grows.
    void panCurrent();
    // After PANEL_TIME, `step` runs on this layer.
    void after(std::function<void()> step);
    // Under a black fade: panel k - 1 out, panel k in, its pan started, the bars dressed under
    // `bars`; then `more`.
    void changePanel(int k, const std::string& bars, std::function<void()> more = nullptr);
    // Panel 1's bars: the pack's pictures on a tall screen, black otherwise (the bottom widened).
    void dressFirstBars(const std::string& top, const std::string& bottom);
    // The skip button at the top right of the screen, over the play scene's layer node (the layer
    // that holds the openings sits above the footer band).
    void placeSkip(float belowTop);
    // The three panels and the button "skip" of the scene file's root.
    bool loadPanels(const std::string& file);

    engine::ui::Button* skip = nullptr;
};
