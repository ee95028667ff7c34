#pragma once
// The parked tuk-tuk of view 1: the effector (item 1001) lies in it for the taking, and its
// buttons open the press-sequence lock that drives it off.

#include "framework/CloseUpLayer.h"

class Tuktuk1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Tuktuk1.csb";

    static Tuktuk1* create();
    ~Tuktuk1() override;
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    engine::ui::Widget* effector = nullptr;
    engine::ui::Widget* touchWidget = nullptr;

protected:
    Tuktuk1() = default;
};
