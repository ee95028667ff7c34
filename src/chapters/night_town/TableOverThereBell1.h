#pragma once
// The call bell on the restaurant's far table; it sends the waiter there.

#include "chapters/night_town/CallBellLayer.h"

class TableOverThereBell1 : public CallBellLayer {
public:
    static constexpr const char* LAYER_NAME = "TableOverThereBell1.csb";

    static TableOverThereBell1* create();
    bool init() override;
    void loadLayer() override;

protected:
    TableOverThereBell1();
};
