#pragma once
// The day-town figures in front of the room, one for each of three views: each slides in when
// the room turns to its view and out when it turns away, and stays away for good once the item
// that deals with it has been used. Touches pass through to the room.

#include <array>

#include "data/ItemIds.h"
#include "framework/ScrollLayer.h"

class KarsunDaytime13_16_FrontScroll : public ScrollLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunDaytime13_16_FrontScroll.csb";
    // A figure's slide: 1.5 turns, in double precision.
    static constexpr double SLIDE_SHARE = 1.5;
    static constexpr float REST_X = 640.0f;

    struct Figure {
        const char* name;
        ObjectLayer::Direction view;
        // Shown while this item is not used.
        int item;
    };
    static constexpr std::array<Figure, 3> FIGURES = {{{"tiger13", 0, ItemIds::STEAK},
                                                       {"man16", 2, ItemIds::DAY_PHONE_BOX_KEY},
                                                       {"woman15", 3, ItemIds::DAY_AIR_PUMP}}};

    static KarsunDaytime13_16_FrontScroll* create();
    ~KarsunDaytime13_16_FrontScroll() override;
    bool init() override;
    void update(float) override {}

    // Moves with a turn of the room (GameScene's last arrow and the top layer's direction).
    void scroll() override;
    // Each figure opaque while its item is not used, transparent after.
    void load() override;

    std::array<engine::Node*, FIGURES.size()> figures{};

protected:
    KarsunDaytime13_16_FrontScroll() = default;
};
