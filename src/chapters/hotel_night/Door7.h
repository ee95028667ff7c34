#pragma once
// The lounge door on the left wall (view 7): its spot leads to the man's suitcase behind it.

#include "framework/CloseUpLayer.h"

class Door7 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Door7.csb";

    static Door7* create();
    ~Door7() override = default;
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}

protected:
    Door7() = default;
};
