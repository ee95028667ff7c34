// MenuSign17.h
#pragma once
// The menu board at the venue of the beach front (view 17).
#include "framework/CloseUpLayer.h"
class MenuSign17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "MenuSign17.csb";
    static MenuSign17* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    MenuSign17() = default;
};
