#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class GameMachine6 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GameMachine6.csb";

    static GameMachine6* create();
    bool init() override;

protected:
    GameMachine6() = default;
};
