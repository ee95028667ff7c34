#pragma once
// The evening hotel, four walls: front (view 25: the television, the door, the printer), right
// (view 26: the door, the bed and the massage), back (view 28: the bathroom door, the bathtub and
// the washbasin) and left (view 27: the balcony door and the fireplace). It is pushed over the
// evening town's ice-cream shop, and once more by the beach's closing sequence, whose end it plays:
// the first redraw after the hammock (2242) records 2245, shows the evening sky, fades the massage
// figure in and pops the top layer 7.5 s after it began. After the closing sequence the massage
// waits on the bed; the first redraw after it (2130) records 2133 and lets the figure fade away.
// The room keeps nothing of its own: every redraw reads progress.

#include "framework/RoomLayer.h"

class HotelEvening25_28 : public RoomLayer {
public:
    static constexpr const char* LAYER_NAME = "HotelEvening25_28.csb";
    // The massage's end: the figure fades out 2.5 s after the redraw, over 1 s.
    static constexpr float MASSAGE_WAIT = 2.5f;
    static constexpr float MASSAGE_FADE = 1.0f;
    // The closing sequence's end: 3 s, the figure's 1 s fade-in, 2 s, then the 1 s black fade
    // whose dark moment pops the top layer.
    static constexpr float CLOSING_WAIT = 3.0f;
    static constexpr float CLOSING_FADE_IN = 1.0f;
    static constexpr float CLOSING_HOLD = 2.0f;

    static HotelEvening25_28* create();
    void loadLayer() override;
    // Shows that wall at x 0 without a turn (the closing sequence shows the right wall at once).
    void faceAtOnce(Direction direction);

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();

    engine::ui::Widget* sky_evening = nullptr;

    // Front wall (view 25).
    engine::ui::Widget* tv25 = nullptr;
    engine::ui::Widget* door25 = nullptr;
    engine::ui::Widget* printer25 = nullptr;
    engine::ui::Widget* donuts25 = nullptr;

    // Right wall (view 26).
    engine::ui::Widget* door26 = nullptr;
    engine::ui::Widget* bed26 = nullptr;
    engine::ui::Widget* bed_massage26 = nullptr;
    engine::ui::Widget* massage26 = nullptr;
    engine::ui::Widget* driver26 = nullptr;
    engine::ui::Widget* fishingRod26 = nullptr;

    // Back wall (view 28).
    engine::ui::Widget* door28 = nullptr;
    engine::ui::Widget* bathtab28 = nullptr;
    engine::ui::Widget* washbasin28 = nullptr;
    engine::ui::Widget* diver28 = nullptr;
    engine::ui::Widget* close28 = nullptr;
    engine::ui::Widget* open28 = nullptr;
    engine::ui::Widget* woman28 = nullptr;
    engine::ui::Widget* floating28 = nullptr;

    // Left wall (view 27).
    engine::ui::Widget* door27 = nullptr;
    engine::ui::Widget* fireplace27 = nullptr;
    engine::ui::Widget* telephone27 = nullptr;
    engine::ui::Widget* woman27 = nullptr;
    engine::ui::Widget* nipper27 = nullptr;
    engine::ui::Widget* fire27 = nullptr;

protected:
    HotelEvening25_28();
    void setupWalls() override;

private:
    // The closing sequence's pop, on the black screen: only while this room is still on top.
    void popAtClosing();
};
