#pragma once
// The blue box by the fence (view 24), shut by its meter lock (BlueBoxMeter24, condition 2221).
// Once solved it opens by itself the first time (2222) and with a tap on later visits, and holds
// the broken brush (item 1144).

#include "framework/EveningCloseUp.h"

class BlueBox24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BlueBox24.csb";

    static BlueBox24* create();
    bool init() override;

protected:
    BlueBox24() = default;
};
