#pragma once
// The evening-beach figure in front of the room: the cameraman of view 30 ("cameraman30") slides
// in when the room turns to that view and out when it turns away, half again as fast as the room.
// Touches pass through to the room.

#include "framework/ScrollLayer.h"

class BeachEvening29_33_FrontScroll : public ScrollLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachEvening29_33_FrontScroll.csb";
    // The figure's slide: 1.5 turns, in double precision.
    static constexpr double SLIDE_SHARE = 1.5;
    static constexpr ObjectLayer::Direction FIGURE_VIEW = 1;

    static BeachEvening29_33_FrontScroll* create();
    ~BeachEvening29_33_FrontScroll() override;
    bool init() override;
    void update(float) override {}

    // Moves with a turn of the room (GameScene's last arrow and the top layer's direction).
    void scroll() override;
    // Nothing of this layer follows progress.
    void load() override {}

    // Hidden by the play scene when the evening beach is pushed.
    engine::Node* cameraman30 = nullptr;

protected:
    BeachEvening29_33_FrontScroll() = default;
};
