#pragma once
// The bus stop of view 15. At first the bus waits with people in front of it, whose bag holds
// the air pump's handle. Once the air pump (item 1067) has been used on the bus's tire, the next
// redraw records the departure (2115) and plays it: the bus drives up, the people fade, the bus
// leaves and the station pops itself under a black fade, only while it is still on top. After the
// departure the sign and the way to the pug show, and the people's spot opens the woman's map.

#include <functional>

#include "framework/CloseUpLayer.h"

namespace engine::ui {
class ImageView;
}

class BusStation15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BusStation15.csb";
    static constexpr const char* BUS_PICTURE = "BusStation15_bus.png";
    static constexpr float DEPARTURE_DELAY = 3.0f;
    static constexpr float PEOPLE_WAIT = 3.5f;
    static constexpr float PEOPLE_FADE = 1.0f;
    static constexpr float DRIVE_TIME = 3.0f;
    static constexpr float STAND_TIME = 2.0f;
    static constexpr float CLOSE_DELAY = 1.0f;
    static constexpr float STOP_X = 0.0f;
    static constexpr float GONE_X = -1020.0f;
    static constexpr float BUS_Y = 280.0f;

    static BusStation15* create();
    ~BusStation15() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }
    using ObjectLayer::close;
    // Pops the station under a black fade after 1 s, only while it is on top.
    void close() { closeUnderFade(CLOSE_DELAY); }

    // Whether the people still wait (their picture fully opaque).
    bool peopleWait() const;
    // Records the departure (2115) once the air pump has been used on the tire and it is not yet
    // recorded; whether it recorded it now. The redraw and a start (UnfinishedSteps) share it.
    static bool recordDeparture();

    // The departure on a bus stop (the evening's too): the bus shows its picture, drives up to the
    // stop, stands and leaves while the people fade out after `peopleWait`; then its texture is
    // dropped and `gone` runs. Every step runs on the two widgets, so it ends with their layer.
    static void playDeparture(engine::ui::ImageView* bus, engine::ui::Widget* people, float peopleWait,
                              std::function<void()> gone);

protected:
    BusStation15() = default;

private:
    void depart();

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* people = nullptr;
    engine::ui::ImageView* bus = nullptr;
    engine::ui::Widget* sign = nullptr;
    engine::ui::Widget* silver = nullptr;
};
