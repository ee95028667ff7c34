#pragma once
// The parasol on the evening hotel's balcony (view 27): a picture only.

#include "framework/EveningCloseUp.h"

class BalconyParasol27 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BalconyParasol27.csb";

    static BalconyParasol27* create();
    bool init() override;

protected:
    BalconyParasol27() = default;
};
