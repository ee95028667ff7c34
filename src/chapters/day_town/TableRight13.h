#pragma once
// The restaurant's right table (view 13): the waiter with the bottle; once it is uncorked the
// woman guest sits here with her juice.

#include "framework/CloseUpLayer.h"

class TableRight13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableRight13.csb";

    static TableRight13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TableRight13() = default;

private:
    engine::ui::Widget* waiter = nullptr;
    engine::ui::Widget* corkEmpty = nullptr;
    engine::ui::Widget* juice = nullptr;
    engine::ui::Widget* woman = nullptr;
};
