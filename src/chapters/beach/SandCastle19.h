#pragma once
// The sand castle beside the cameraman (view 19), a picture; the camera shows once it has been
// handed over.

#include "framework/CloseUpLayer.h"

class SandCastle19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "SandCastle19.csb";

    static SandCastle19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    SandCastle19() = default;

private:
    engine::ui::Widget* camera = nullptr;
};
