#pragma once
// The bag of the people waiting at the bus stop (view 15): a tap opens it, and the air pump's
// handle (item 1065) lies inside until it is taken. No lock; it is drawn shut each time.

#include "framework/CloseUpLayer.h"

class BusBag15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BusBag15.csb";

    static BusBag15* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
    void open();

protected:
    BusBag15() = default;

private:
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
};
