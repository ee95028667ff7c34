#pragma once
// The far table of the restaurant: its guests, the waiter when called there, the bottle, and the
// counter behind it. The guests drink a toast once the bottle is open and the left seat taken.

#include "framework/CloseUpLayer.h"

class TableOverThere1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableOverThere1.csb";
    static constexpr float TOAST_BLOCK = 2.0f;
    static constexpr float TOAST_DELAY = 1.0f;
    static constexpr float TOAST_FADE = 1.0f;

    static TableOverThere1* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TableOverThere1() = default;

private:
    void toast();

    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* chair = nullptr;
    engine::ui::Widget* glass1 = nullptr;
    engine::ui::Widget* glass2 = nullptr;
    engine::ui::Widget* juice = nullptr;
    engine::ui::Widget* waiter = nullptr;
    engine::ui::Widget* waiterBottle = nullptr;
    engine::ui::Widget* cheersLeft = nullptr;
    engine::ui::Widget* cheersRight = nullptr;
    engine::ui::Widget* bar = nullptr;
    engine::ui::Widget* waiterTouch = nullptr;
    engine::ui::Widget* table = nullptr;
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* bottleTable = nullptr;
    engine::ui::Widget* barWaiter = nullptr;
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* bottleTableTouch = nullptr;
};
