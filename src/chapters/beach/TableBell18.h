#pragma once
// The bell on the café table (view 18): every ring calls the waiter to the table (2117).

#include "chapters/night_town/CallBellLayer.h"
#include "data/ConditionIds.h"

class TableBell18 : public CallBellLayer {
public:
    static constexpr const char* LAYER_NAME = "TableBell18.csb";

    static TableBell18* create();
    bool init() override;
    void loadLayer() override;

protected:
    TableBell18() : CallBellLayer({.condition = ConditionIds::CAFE_BELL_RUNG}) {}
};
