#pragma once
// The parked bike of view 21: its spot opens the sign behind it (BikeSign21). Once the sign is
// painted with the red brush (item 1148) the bike rides away on the next drawing, once
// (condition 2223), and uncovers a flower, the bonus collectible 1209.

#include "framework/CloseUpLayer.h"

class Bike21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bike21.csb";
    static constexpr float RIDE_DELAY = 1.0f;
    static constexpr float RIDE_FADE = 1.0f;

    static Bike21* create();
    ~Bike21() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Bike21() = default;

private:
    engine::ui::Widget* flower = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* bike = nullptr;
    engine::ui::Widget* mark = nullptr;
};
