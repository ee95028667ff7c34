#pragma once
// The menu board on the café table (view 18); its "obj" is shown until the bell has been rung
// (2117). The price chalked on it ("price") is the number of the box on the boat.

#include "framework/CloseUpLayer.h"

class MenuSign18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "MenuSign18.csb";

    static MenuSign18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    MenuSign18() = default;

private:
    engine::ui::Widget* obj = nullptr;
};
