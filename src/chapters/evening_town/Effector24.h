#pragma once
// The guitarist's effector (view 24): a picture only.

#include "framework/EveningCloseUp.h"

class Effector24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Effector24.csb";

    static Effector24* create();
    bool init() override;
    void loadLayer() override {}

protected:
    Effector24() = default;
};
