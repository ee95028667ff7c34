#pragma once
// The cameraman on the left wall (view 19): a hub of four spots, his hand, his bag, the sand
// castle and the swim ring; the camera shows in his hand once it has been handed over.

#include "framework/CloseUpLayer.h"

class CameraMan19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "CameraMan19.csb";

    static CameraMan19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    CameraMan19() = default;

private:
    engine::ui::Widget* camera = nullptr;
    engine::ui::Widget* cameraman = nullptr;
    engine::ui::Widget* ukiwa = nullptr;
    engine::ui::Widget* sand = nullptr;
    engine::ui::Widget* bag = nullptr;
};
