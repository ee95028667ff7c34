#pragma once
// The pencil left on the beach chair (view 29) once the chair has been held brown: the pick-up of
// item 1127.

#include "framework/EveningCloseUp.h"

class BeachChairPencil29 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BeachChairPencil29.csb";

    static BeachChairPencil29* create();
    bool init() override;

protected:
    BeachChairPencil29() = default;
};
