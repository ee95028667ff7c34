#pragma once
// The lantern of the back wall (view 16), offered on tablets only; the bus shows behind it until
// it has left.

#include "framework/CloseUpLayer.h"

class Chouchin16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Chouchin16.csb";

    static Chouchin16* create();
    ~Chouchin16() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Chouchin16() = default;

private:
    engine::ui::Widget* bus = nullptr;
};
