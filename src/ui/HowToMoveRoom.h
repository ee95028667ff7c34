#pragma once
// The how-to-move overlay shown once in the bonus stage. So far only what the play scene needs; the player interface fills it in.

#include "framework/BaseLayer.h"

class HowToMoveRoom : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "HowToMoveRoom.csb";

    static HowToMoveRoom* create();
    bool init() override;

protected:
    HowToMoveRoom() = default;
};
