#pragma once
// The town map on the right view (view 22): its route marks the suitcase lock's answer, and the
// suitcase beside it ("touch") opens SuitcaseMap22.

#include "framework/EveningCloseUp.h"

class Map22 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Map22.csb";

    static Map22* create();
    bool init() override;

    engine::ui::Widget* touch = nullptr;

protected:
    Map22() = default;
};
