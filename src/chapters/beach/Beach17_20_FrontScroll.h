#pragma once
// The beach figures in front of the room: the man of the front wall (until the wedding book is on
// the host's table), the surfboard woman of the right wall (until her board is mended; her stick
// once the board is glued) and the woman of the back wall (until she has her heel). A turn slides
// the figure of the wall left out and that of the wall entered in, faster than the room; a redraw
// makes a figure whose part is done transparent. The left wall has no figure.

#include <array>

#include "data/ItemIds.h"
#include "framework/ScrollLayer.h"

class Beach17_20_FrontScroll : public ScrollLayer {
public:
    static constexpr const char* LAYER_NAME = "Beach17_20_FrontScroll.csb";
    // The figures travel half as far again as the scenery.
    static constexpr float SLIDE_SHARE = 1.5f;

    struct Figure {
        const char* name;
        ObjectLayer::Direction view;
        float homeX;
        int item;
    };
    static constexpr std::array<Figure, 3> FIGURES = {{{"man17", 0, 0.0f, ItemIds::WEDDING_BOOK},
                                                       {"safer18", 1, 0.0f, ItemIds::SURFBOARD_BROKEN},
                                                       {"woman20", 2, 640.0f, ItemIds::HEEL}}};

    static Beach17_20_FrontScroll* create();
    bool init() override;

    // Moves with a turn of the room (GameScene's last arrow and the top layer's direction).
    void scroll() override;
    // Redraws from progress: the opacity of the figures and the stick.
    void load() override;

    std::array<engine::Node*, FIGURES.size()> figures{};
    engine::Node* stick = nullptr;

protected:
    Beach17_20_FrontScroll() = default;
};
