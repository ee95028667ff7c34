#pragma once
// The printer of the evening hotel's front view.
#include "framework/CloseUpLayer.h"
class Printer25 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Printer25.csb";
    static Printer25* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Printer25() = default;
};
