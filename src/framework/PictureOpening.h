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
    // The chapter openings' timing: the start step, the skip button's fade-in, the closing.
    static constexpr float START_DELAY = 1.0f;
    static constexpr float SKIP_WAIT = 2.0f;
    static constexpr float SKIP_FADE_IN = 1.0f;
    static constexpr float SKIP_FADE_OUT = 1.0f;
    static constexpr float SKIP_BELOW_TOP = 150.0f;
    static constexpr float CLOSE_BLOCK = 7.0f;
    static constexpr float DARKEN = 3.0f;
    static constexpr float DARK_HOLD = 1.0f;
    static constexpr float BRIGHTEN = 3.0f;
    static constexpr float FADE_RATE = 2.0f;

    // The panels move by their own actions; taps act only through widget callbacks; nothing is
    // redrawn from progress; the play scene's pop closes the layer as any other.
    void update(float dt) override;
    void touch(const engine::Vec2& point) override;
    void loadLayer() override;
    void close(std::function<void()> callback) override;

    // Starts the pan of the next panel and schedules what follows it.
    virtual void nextScene() = 0;
    // Drops the textures of the panel before the current one.
    void removeCache();

    // How many panels have started their pan; the next to pan.
    int counter = 0;
    // Whether the start step (the first pan and the music) has run, and the closing begun.
    bool started = false;
    bool closing = false;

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

    // The chapter openings' building: the layer, the ad flag cleared, the header and footer kept
    // hidden through the fades, the memo pad shut, the panels and the skip button (at the top
    // right, fading in 2 s on; a tap runs `skipped`), `start` 1 s after creation, and panel 1's
    // bars from the two pictures.
    bool initChapterOpening(const std::string& file, const std::string& topBar, const std::string& bottomBar,
                            std::function<void()> skipped, std::function<void()> start);
    // The chapter openings' nextScene: the pan, and 4 s on the change to panel 2 (bars
    // `afterFirst`) or to panel 3 (`afterSecond`), or after panel 3 the last step, which gives the
    // buttons' flag back and runs `last`.
    void panAndSchedule(const std::string& afterFirst, const std::string& afterSecond, std::function<void()> last);
    // The chapter openings' closing: every pending step stopped, all input swallowed for 7 s, the
    // skip button fading out and the play scene's overlay darkening; under black the opening is
    // popped (`atPop` runs just before the pop), then the overlay clears and `end` runs.
    void darkenAndClose(std::function<void()> end, std::function<void()> atPop = nullptr);
    // The end step of the openings after the first: header and footer back, the input block
    // ended, the banner areas kept hidden and the memo pad enabled again.
    static void giveBackPlay();

    engine::ui::Button* skip = nullptr;
};
