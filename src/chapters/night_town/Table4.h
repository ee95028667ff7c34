#pragma once
// The table close-up of view 4, shown once the net is used: the cutter handle is picked up here.

#include "framework/CloseUpLayer.h"

class Table4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Table4.csb";

    static Table4* create();
    bool init() override;

protected:
    Table4() = default;
};
