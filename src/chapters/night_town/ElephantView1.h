#pragma once
// The elephant close-up of view 1.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class ElephantView1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ElephantView1.csb";

    static ElephantView1* create();
    bool init() override;

protected:
    ElephantView1() = default;
};
