#pragma once
// The bench press on the evening beach's front (view 29); its "touch" shows the plate.

#include "framework/EveningCloseUp.h"

class BenchPress29 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BenchPress29.csb";

    static BenchPress29* create();
    bool init() override;

protected:
    BenchPress29() = default;
};
