#pragma once
// The close-up of the man with the cardboard, view 4.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class CardboardMan4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "CardboardMan4.csb";

    static CardboardMan4* create();
    bool init() override;

protected:
    CardboardMan4() = default;
};
