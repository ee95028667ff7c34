#pragma once
// The wedding book at the host's stand (view 29): a picture only.

#include "framework/EveningCloseUp.h"

class WeddingBook29 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "WeddingBook29.csb";

    static WeddingBook29* create();
    bool init() override;

protected:
    WeddingBook29() = default;
};
