#pragma once
// The woman with the broken surfboard (view 18). The glue (item 1111) on the break records it
// (2118) and leaves the bar only once its other two uses are made; the broken-off piece (item
// 1093) then mends the board and the close-up leaves under a black fade. Without the glue the
// piece falls off again and stays in the bar.

#include "framework/CloseUpLayer.h"

class Safer18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Safer18.csb";
    static constexpr float GLUE_FADE = 1.0f;
    static constexpr float GLUE_BLOCK = 1.0f;
    static constexpr float STEP = 1.0f;
    static constexpr float MEND_BLOCK = 5.0f;
    static constexpr float FALL_BLOCK = 2.5f;
    static constexpr float FALL_DROP = 100.0f;
    static constexpr float FALL_FADE = 0.5f;
    static constexpr float FALL_ANGLE = -10.0f;
    static constexpr float PIECE_Y = 247.2f;

    static Safer18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // A black fade whose dark moment pops the close-up, while it is on top.
    void close();

protected:
    Safer18() = default;

private:
    void glue();
    void fitPiece();
    void dropPiece();

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* bond = nullptr;
    engine::ui::Widget* parts = nullptr;
    // Set while the piece is animated: a second drop meanwhile does nothing.
    bool busy = false;
};
