#pragma once
// The parasol of view 20: the pug on the sheet, the float ring and the red cooler box, each
// opening its close-up. The pug lies there until the tennis ball (item 1085) has been thrown; the
// camera (item 1086) lies there until it is picked up in the pug's close-up.

#include "framework/CloseUpLayer.h"

class Parasol20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Parasol20.csb";

    static Parasol20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Parasol20() = default;

private:
    engine::ui::Widget* camera = nullptr;
    engine::ui::Widget* box = nullptr;
    engine::ui::Widget* pug = nullptr;
    engine::ui::Widget* ukiwa = nullptr;
    engine::ui::Widget* sheet = nullptr;
};
