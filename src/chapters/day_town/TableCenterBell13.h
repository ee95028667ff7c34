#pragma once
// The call bell on the restaurant's centre table (view 13): it brings the waiter to the centre.

#include "chapters/night_town/CallBellLayer.h"

class TableCenterBell13 : public CallBellLayer {
public:
    static constexpr const char* LAYER_NAME = "TableCenterBell13.csb";

    static TableCenterBell13* create();
    bool init() override;
    void loadLayer() override;

protected:
    TableCenterBell13();
};
