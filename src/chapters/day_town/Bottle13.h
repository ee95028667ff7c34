#pragma once
// The bottle on the restaurant's right table (view 13), uncorked with the corkscrew (item 1064).

#include "framework/CloseUpLayer.h"

class Bottle13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bottle13.csb";
    static constexpr float UNCORK_BLOCK = 2.0f;

    static Bottle13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    Bottle13() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* cork = nullptr;
    engine::ui::Widget* action = nullptr;
    bool uncorking = false;
};
