#pragma once
// The evening restaurant (view 21), reached over the street once the cyclist has fallen: its
// guests, waiter and dishes as progress has left them, and the spots of its five table
// close-ups; the left table's spot shows once the centre man has fallen, the right table's once
// the dish is laid.

#include "framework/CloseUpLayer.h"

class Restaurant21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Restaurant21.csb";

    static Restaurant21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Restaurant21() = default;

private:
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* juice = nullptr;
    engine::ui::Widget* pancake = nullptr;
    engine::ui::Widget* pasta = nullptr;
    engine::ui::Widget* womanCenter = nullptr;
    engine::ui::Widget* womanRight = nullptr;
    engine::ui::Widget* over = nullptr;
    engine::ui::Widget* right = nullptr;
    engine::ui::Widget* center = nullptr;
    engine::ui::Widget* girlCenter = nullptr;
    engine::ui::Widget* manCenter = nullptr;
    engine::ui::Widget* pastaTouch = nullptr;
    engine::ui::Widget* waiterRight = nullptr;
};
