#pragma once
// The washbasin's left cabinet (view 12): its door opens and shuts like the right one's, and it
// holds nothing.

#include "framework/CabinetDoorCloseUp.h"

class WashbasinLeft12 : public CabinetDoorCloseUp {
public:
    static constexpr const char* LAYER_NAME = "WashbasinLeft12.csb";

    static WashbasinLeft12* create();
    void update(float) override {}
    bool init() override;

protected:
    WashbasinLeft12() = default;
};
