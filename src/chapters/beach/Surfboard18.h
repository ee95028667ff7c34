#pragma once
// The surfboards beside the hut (view 18), a picture; the air tank drawn among them is gone once
// the tank (item 1100) is got.

#include "framework/CloseUpLayer.h"

class Surfboard18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Surfboard18.csb";

    static Surfboard18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Surfboard18() = default;

private:
    engine::ui::Widget* item = nullptr;
};
