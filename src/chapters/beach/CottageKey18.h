#pragma once
// The keyhole of the hut's door (view 18): the key (item 1112) turns in it in two pictures, then
// the keyhole leaves and the hut opens.

#include "data/ItemIds.h"
#include "framework/KeyholeCloseUp.h"

class CottageKey18 : public KeyholeCloseUp {
public:
    static constexpr const char* LAYER_NAME = "CottageKey18.csb";
    static constexpr float TURN_BLOCK = 6.0f;

    static CottageKey18* create();

protected:
    CottageKey18() : KeyholeCloseUp({.layerName = LAYER_NAME, .key = ItemIds::COTTAGE_KEY, .block = TURN_BLOCK}) {}
};
