#pragma once
// The number at the hotel entrance (view 2). The pug sits in front of it until it has had the
// fried chicken (item 1015); a tap on it barks as the pug close-up does.

#include "framework/CloseUpLayer.h"

class PugNumber2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "PugNumber2.csb";

    static PugNumber2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    PugNumber2() = default;

private:
    engine::ui::Widget* pug = nullptr;
};
