#pragma once
// The waiter at the restaurant's centre table (view 13) with a covered dish; lifting the cover
// shows the steak (item 1070). Each visit starts covered.

#include "framework/CloseUpLayer.h"

class WaiterCenter13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WaiterCenter13.csb";

    static WaiterCenter13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    WaiterCenter13() = default;

private:
    void lift();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* cover = nullptr;
    engine::ui::Widget* steak = nullptr;
    engine::ui::Widget* woman = nullptr;
};
