#pragma once
// The hotel entrance at the end of the street (view 2). A pug sits in the door until the man on
// the square has had item 1015; then the door leads into the lobby through a black fade.

#include "framework/CloseUpLayer.h"

class HotelEntrance2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "HotelEntrance2.csb";
    static constexpr float FADE = 0.5f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static HotelEntrance2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }
    using ObjectLayer::close;
    void close();

protected:
    HotelEntrance2() = default;

private:
    engine::ui::Widget* pug = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* number = nullptr;
    // One fade at a time: a second tap while the screen darkens must not push a second lobby.
    bool entering = false;
};
