#pragma once
// The table close-up of view 4.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class Table4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Table4.csb";

    static Table4* create();
    bool init() override;

protected:
    Table4() = default;
};
