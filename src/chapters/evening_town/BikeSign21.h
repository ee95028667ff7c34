#pragma once
// The sign behind the bike (view 21): the red brush (item 1148) paints its mark, then the sign
// leaves under a black fade and the bike below rides away.

#include "engine/base/Vec2.h"
#include "framework/CloseUpLayer.h"

class BikeSign21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BikeSign21.csb";
    static constexpr float BLOCK = 10.0f;
    static constexpr float MARK_DELAY = 2.0f;
    static constexpr float MARK_FADE = 3.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float STROKE_TIME = 1.0f;
    static constexpr float STROKE_RATE = 2.0f;
    static constexpr float CLOSE_DELAY = 1.0f;
    static const engine::Vec2 STROKE_FROM;
    static const engine::Vec2 STROKE_TO;

    static BikeSign21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // Leaves 1 s later under a black fade, while on top.
    void close();

protected:
    BikeSign21() = default;

private:
    engine::ui::Widget* mark = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* bike = nullptr;
};
