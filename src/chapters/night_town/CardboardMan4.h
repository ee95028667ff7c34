#pragma once
// The close-up of the cardboard man, view 4: the cutter handle is seen on him until it is got.

#include "framework/CloseUpLayer.h"

class CardboardMan4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "CardboardMan4.csb";

    static CardboardMan4* create();
    bool init() override;

protected:
    CardboardMan4() = default;
};
