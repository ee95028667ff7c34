#pragma once
// The woman with the flag (view 31), a picture: the net hangs in front of her until it is cut.
// Her flag carries the cottage lock's number.

#include "framework/EveningCloseUp.h"

class FlagWoman31 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "FlagWoman31.csb";

    static FlagWoman31* create();
    bool init() override;
    void loadLayer() override;

    engine::ui::Widget* net = nullptr;

protected:
    FlagWoman31() = default;
};
