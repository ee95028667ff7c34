#pragma once
// The press-sequence lock of the guitar case (view 20).
#include <vector>

#include "framework/CloseUpLayer.h"
class GuitarCaseInput20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "GuitarCaseInput20.csb";
    static const std::vector<int> CORRECT_ARRAY;
    static GuitarCaseInput20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    GuitarCaseInput20() = default;
};
