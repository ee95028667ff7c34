#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class Faucet8 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Faucet8.csb";

    static Faucet8* create();
    bool init() override;

protected:
    Faucet8() = default;
};
