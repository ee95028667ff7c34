#pragma once
// The television on the front wall (view 5). Dark until the remote control (item 1034) is used;
// the first drawing after that switches it on (2100): the screen opens 3 s later and the close-up
// closes itself through a black fade. While lit, a tap on the screen starts the line drawing;
// once that is solved (2011) the screen is dark again and shows the number. The board's left part
// opens the drawer close-up.

#include "framework/CloseUpLayer.h"

namespace engine::ui {
class ImageView;
}

class TvBoard5 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TvBoard5.csb";
    static constexpr float SCREEN_DELAY = 3.0f;
    static constexpr float SCREEN_GROW = 0.2f;
    static constexpr float CLOSE_DELAY = 3.0f;

    static TvBoard5* create();
    ~TvBoard5() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    using ObjectLayer::close;
    // Leaves through a black fade 3 s later, while the television is still the top layer.
    void close();

    engine::ui::ImageView* left = nullptr;
    engine::ui::ImageView* disp = nullptr;
    engine::ui::ImageView* number = nullptr;
    engine::ui::ImageView* white = nullptr;

protected:
    TvBoard5() = default;

private:
    void switchOn();
    void tapScreen();
};
