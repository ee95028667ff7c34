#pragma once
// The bath tub full of water: the empty cup (item 1037) dipped into it becomes the cup of water
// (item 1038), which puts out the fire in the fireplace.

#include "framework/CloseUpLayer.h"

class BathTab8 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BathTab8.csb";
    static constexpr float FILL_BLOCK = 0.2f;

    static BathTab8* create();
    void update(float) override {}
    bool init() override;
    void mix() override;
    bool canMix() override;

protected:
    BathTab8() = default;

private:
    engine::ui::Widget* touch = nullptr;
};
