#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class GameButton6 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GameButton6.csb";

    static GameButton6* create();
    bool init() override;

protected:
    GameButton6() = default;
};
