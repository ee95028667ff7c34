#pragma once
// The tutorial room's screwdriver: the screw tip dropped on the handle makes the screwdriver and
// moves the tutorial on from step 4.
//
// Not engine::Driver (the test driver): this one is the game's global Driver.

#include "ui/ItemLayer.h"

class Driver : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Driver.csb";

    static Driver* createWithItemType(ItemType type);
    ~Driver() override;
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

    engine::Node* root = nullptr;
    engine::ui::Widget* screw = nullptr;
    engine::ui::Widget* handle = nullptr;
    engine::ui::Widget* driver = nullptr;

protected:
    Driver() = default;
};
