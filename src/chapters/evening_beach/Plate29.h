#pragma once
// The plate on the bench press (view 29): a picture only.

#include "framework/EveningCloseUp.h"

class Plate29 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Plate29.csb";

    static Plate29* create();
    bool init() override;

protected:
    Plate29() = default;
};
