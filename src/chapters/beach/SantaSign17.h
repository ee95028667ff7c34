#pragma once
// Santa's sign up close (view 17): a picture whose drawing "obj" shows once the toolbox in the
// sand is dug up (condition 2121). It takes no item.

#include "framework/CloseUpLayer.h"

class SantaSign17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "SantaSign17.csb";

    static SantaSign17* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    SantaSign17() = default;

private:
    engine::ui::Widget* obj = nullptr;
};
