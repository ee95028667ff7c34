#pragma once
// The floor inside the open telephone box: the net (item 1006) lies there.

#include "framework/CloseUpLayer.h"

class TelephoneBoxFloor3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TelephoneBoxFloor3.csb";

    static TelephoneBoxFloor3* create();
    ~TelephoneBoxFloor3() override = default;
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}

protected:
    TelephoneBoxFloor3() = default;
};
