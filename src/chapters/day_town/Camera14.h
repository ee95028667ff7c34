#pragma once
// The view-14 camera. Only its pose is here so far: a new game resets it.

class Camera14 {
public:
    static constexpr const char* LAYER_NAME = "Camera14.csb";
    // The posing picture, 0 to 3.
    static int Pose;
};
