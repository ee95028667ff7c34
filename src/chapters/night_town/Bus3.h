#pragma once
// The bus on the left wall (view 3), shown once the cow has gone: its wooden bag and a window.
// Its "windows" show the heads that give away the bag's lock.

#include "framework/CloseUpLayer.h"

class Bus3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bus3.csb";
    static constexpr float TABLET_FRONT_Y = 627.5f;

    static Bus3* create();
    ~Bus3() override = default;
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}

protected:
    Bus3() = default;
};
