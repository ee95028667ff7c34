// CameraMan19.h
#pragma once
// The cameraman of the beach's left view (view 19).
#include "framework/CloseUpLayer.h"
class CameraMan19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "CameraMan19.csb";
    static CameraMan19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    CameraMan19() = default;
};
