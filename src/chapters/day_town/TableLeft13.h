#pragma once
// The restaurant's left table (view 13), free while the waiter is at the counter: it opens the
// pizza.

#include "framework/CloseUpLayer.h"

class TableLeft13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableLeft13.csb";

    static TableLeft13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TableLeft13() = default;
};
