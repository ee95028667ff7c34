#pragma once
// The drone over the evening beach's left view (view 31). It hovers, rotors flipping, until the
// remote control of view 30 calls it (2240); the close-up built then lands it (2241, recorded as
// the landing starts) and leaves under a black fade. The cardboard box (item 1145) hangs under
// "drone1".

#include "framework/EveningCloseUp.h"

class Drone31 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Drone31.csb";
    static constexpr float HOVER_SCALE = 0.8362f;
    static constexpr float ROTOR_FRAME = 0.1f;
    static constexpr int ROTOR_TAG = 3101;
    static constexpr float DRONE_WAIT = 3.0f;
    static constexpr float DRONE_ZOOM = 3.0f;
    static constexpr float DRONE_ZOOM_SCALE = 1.066f;
    static constexpr float DRONE1_WAIT = 7.0f;
    static constexpr float DRONE1_DESCENT = 3.0f;
    static constexpr float EASE_RATE = 2.0f;
    static constexpr float CLOSE_WAIT = 1.0f;
    static constexpr float TABLET_DRONE_DROP = 100.0f;
    static constexpr float TABLET_DRONE1_RISE = 50.0f;

    static Drone31* create();
    ~Drone31() override;
    bool init() override;
    void loadLayer() override;
    // Leaves at once under a black fade.
    void close();

    engine::ui::Widget* drone = nullptr;
    engine::ui::Widget* drone1 = nullptr;
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* net = nullptr;

protected:
    Drone31() = default;
    void spinRotors(engine::ui::Widget* widget);
    void land();
};
