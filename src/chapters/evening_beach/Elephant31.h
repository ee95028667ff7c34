#pragma once
// The elephant on the evening beach's left view.
#include "framework/CloseUpLayer.h"
class Elephant31 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Elephant31.csb";
    static Elephant31* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Elephant31() = default;
};
