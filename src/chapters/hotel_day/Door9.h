#pragma once
// The door of view 9 and the beach things in front of it.
#include "framework/CloseUpLayer.h"
class Door9 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Door9.csb";
    static Door9* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Door9() = default;
};
