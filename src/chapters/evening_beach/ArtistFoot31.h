#pragma once
// The artist's foot (view 31), reached once the net is cut: the empty paper (item 1126) under it
// follows a downward pull and comes free past 100 points.

#include "engine/base/Vec2.h"
#include "framework/EveningCloseUp.h"

class ArtistFoot31 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "ArtistFoot31.csb";
    static constexpr float PAPER_Y = -150.0f;
    static constexpr float PULL_TO_TAKE = 100.0f;
    static constexpr float TAKE_BLOCK = 0.4f;
    static constexpr float TAKE_FADE = 0.2f;
    // The paper's opacity once taken: the pull no longer moves it.
    static constexpr int TAKEN_OPACITY = 254;

    static ArtistFoot31* create();
    bool init() override;
    // The paper comes free (or, with a full bar, the warning and the paper goes back).
    void lamp();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* paper = nullptr;
    // Where the current pull started.
    engine::Vec2 start;

protected:
    ArtistFoot31() = default;
    void pulled(engine::ui::Widget::TouchEventType type);
};
