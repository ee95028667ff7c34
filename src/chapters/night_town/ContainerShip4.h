#pragma once
// The container ship seen through the rifle's sight after the target is down: for looking only.

#include "chapters/night_town/SightView.h"

class ContainerShip4 : public SightView {
public:
    static constexpr const char* LAYER_NAME = "ContainerShip4.csb";

    static ContainerShip4* create();
    bool init() override;

private:
    ContainerShip4() = default;
};
