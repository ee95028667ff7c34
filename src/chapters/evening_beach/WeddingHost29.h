#pragma once
// The wedding's host (view 29); his "touch" shows the wedding book.

#include "framework/EveningCloseUp.h"

class WeddingHost29 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "WeddingHost29.csb";

    static WeddingHost29* create();
    bool init() override;

protected:
    WeddingHost29() = default;
};
