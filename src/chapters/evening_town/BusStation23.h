#pragma once
// The bus stop of view 23. The people wait with the man, whose bag holds the mop head (item 1140).
// Once the mop head has been used at the fence, the next redraw records the departure (2232) and
// plays it 3 s later: the bus drives up, the people fade, the bus leaves and the stop pops itself
// under a black fade, only while it is still on top. Afterwards the people and the man are gone
// and the pug's bench shows.

#include "framework/EveningCloseUp.h"

namespace engine::ui {
class ImageView;
}

class BusStation23 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BusStation23.csb";
    // The bus, its picture and its drive are the day's (BusStation15::playDeparture); the people
    // wait longer before they fade.
    static constexpr float DEPARTURE_DELAY = 3.0f;
    static constexpr float PEOPLE_WAIT = 4.0f;

    static BusStation23* create();
    ~BusStation23() override;
    bool init() override;
    void loadLayer() override;
    using ObjectLayer::close;
    // Pops the stop under a black fade after 1 s, only while it is on top.
    void close() { closeUnderFade(CLOSE_DELAY); }

protected:
    BusStation23() = default;

private:
    void depart();

    engine::ui::Widget* bench = nullptr;
    engine::ui::Widget* people = nullptr;
    engine::ui::ImageView* bus = nullptr;
    engine::ui::Widget* man = nullptr;
};
