#pragma once
// The restaurant's right table and its lock; solved, the woman from the far table sits there.

#include "framework/CloseUpLayer.h"

class TableRight1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableRight1.csb";

    static TableRight1* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TableRight1() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* knife = nullptr;
    engine::ui::Widget* woman = nullptr;
};
