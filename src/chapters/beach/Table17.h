#pragma once
// The parasol corner's table after the drink was served (view 17): it holds the chalk
// (item 1103) until it is picked up. It takes no item.

#include "framework/CloseUpLayer.h"

class Table17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Table17.csb";

    static Table17* create();
    bool init() override;
    void update(float) override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Table17() = default;
};
