#pragma once
// The beach hut of the right wall (view 18), locked until its key (item 1112) has turned in the
// keyhole close-up; the first time it is drawn after that it records the opening (2116) and
// opens 1 s later, showing the air tank (item 1100). Later visits find the door shut and a tap
// opens it. Two further spots show the swim ring and the surfboards; the view is placed by the
// screen's shape.

#include "framework/CloseUpLayer.h"

class Cottage18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Cottage18.csb";
    static constexpr float OPEN_DELAY = 1.0f;
    // Where the view goes: on a tablet lowered, shrunk and raised a little; on a phone lowered
    // by the band outside the design area.
    static constexpr float TABLET_DROP = 150.0f;
    static constexpr float TABLET_SCALE = 0.8f;
    static constexpr float TABLET_RAISE = 10.0f;
    static constexpr float WIDE_BAND = 100.0f;
    static constexpr float NARROW_BAND = 50.0f;

    static Cottage18* create();
    ~Cottage18() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    // Shows the hut open, the tank while it is not got, with the door sound.
    void open();

protected:
    Cottage18() = default;

private:
    void tapDoor();

    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* itemClose = nullptr;
    engine::ui::Widget* surf = nullptr;
    engine::ui::Widget* ukiwa = nullptr;
    engine::ui::Widget* leftSide = nullptr;
    engine::ui::Widget* rightSide = nullptr;
};
