#pragma once
// The camera man and the posing woman (view 14).
#include "framework/CloseUpLayer.h"
class Camera14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Camera14.csb";
    static Camera14* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
    // The posing picture, 0 to 3; kept in memory only.
    static int Pose;
protected:
    Camera14() = default;
};
