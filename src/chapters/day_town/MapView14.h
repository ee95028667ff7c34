#pragma once
// The map on the wall of view 14, with the yellow suitcase under it; the pins on the map tell
// the suitcase's bars.

#include "framework/CloseUpLayer.h"

class MapView14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "MapView14.csb";

    static MapView14* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    MapView14() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
};
