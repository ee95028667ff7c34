#pragma once
// The telephone box's keyhole (view 15): the key (item 1076) turns in it in two pictures, then the
// keyhole leaves and the box opens. The woman beside the box shows once the bus has left.

#include "data/ItemIds.h"
#include "framework/KeyholeCloseUp.h"

class TelephoneBoxKey15 : public KeyholeCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TelephoneBoxKey15.csb";
    static constexpr float TURN_BLOCK = 6.0f;

    static TelephoneBoxKey15* create();
    bool init() override;
    void loadLayer() override;

protected:
    TelephoneBoxKey15()
        : KeyholeCloseUp({.layerName = LAYER_NAME, .key = ItemIds::DAY_PHONE_BOX_KEY, .block = TURN_BLOCK}) {}

private:
    engine::ui::Widget* woman = nullptr;
};
