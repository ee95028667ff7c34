#pragma once
// The soft-cream stand of the ice-cream shop (view 22), a plain container: its lid opens at once
// onto the whipped-cream bottle (item 1153).

#include "framework/EveningCloseUp.h"

class SoftCream22 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SoftCream22.csb";
    static constexpr float OPEN_VOLUME = 0.2f;

    static SoftCream22* create();
    ~SoftCream22() override;
    bool init() override;

protected:
    SoftCream22() = default;
};
