#pragma once
// The evening-town figure in front of the room: the man of view 23 ("man23") slides in when the
// room turns to that view and out when it turns away; once the bus has left (condition 2232) he
// stays away (he stands in the panorama then). Touches pass through to the room.

#include "framework/ScrollLayer.h"

class KarsunEvening21_24_FrontScroll : public ScrollLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunEvening21_24_FrontScroll.csb";
    // The figure's slide: 1.5 turns, in double precision.
    static constexpr double SLIDE_SHARE = 1.5;
    static constexpr float REST_X = 640.0f;
    static constexpr ObjectLayer::Direction FIGURE_VIEW = 3;

    static KarsunEvening21_24_FrontScroll* create();
    ~KarsunEvening21_24_FrontScroll() override;
    bool init() override;
    void update(float) override {}

    // Moves with a turn of the room (GameScene's last arrow and the top layer's direction).
    void scroll() override;
    // "man23" opaque until the bus has left, transparent after.
    void load() override;

    engine::Node* man23 = nullptr;

protected:
    KarsunEvening21_24_FrontScroll() = default;
};
