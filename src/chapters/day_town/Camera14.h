#pragma once
// The camera of view 14. Each shutter press moves the posing woman on to her next pose, 0 to 3
// and round again; once the air-pump tip under her foot (item 1066) is taken the camera is gone.
// The pose lives in memory only: a new game and every start of the app set it back to 0.

#include <array>

#include "framework/CloseUpLayer.h"

class Camera14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Camera14.csb";
    static constexpr int POSES = 4;
    static constexpr float SHUTTER_TIME = 0.5f;
    // The posing picture, 0 to 3.
    static int Pose;

    static Camera14* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Camera14() = default;

private:
    void shoot();
    // Picture k shows exactly when the pose is k.
    void showPose(int pose);

    engine::ui::Widget* touchWidget = nullptr;
    std::array<engine::ui::Widget*, 3> poses{};
};
