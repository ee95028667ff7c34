#pragma once
// The boat of the right wall (view 18): "touch" leads to the water beside it until the fishing
// rod (item 1098) has fished there, then to the line hanging from it until the scissors (item
// 1110) have cut it; the box that the cut line brings up is shown and leads to its close-up.

#include "framework/CloseUpLayer.h"

class Boat18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Boat18.csb";

    static Boat18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Boat18() = default;

private:
    void tapBoat();

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* box = nullptr;
    engine::ui::Widget* fishing = nullptr;
};
