#pragma once
// The wedding (view 29): the host in the centre and the man beside him, with the flower once the man has it.

#include "framework/EveningCloseUp.h"

class WeddingView29 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "WeddingView29.csb";

    static WeddingView29* create();
    bool init() override;
    // The flower shows once the wedding man has it.
    void loadLayer() override;

    engine::ui::Widget* flower = nullptr;
    engine::ui::Widget* center = nullptr;
    engine::ui::Widget* man = nullptr;

protected:
    WeddingView29() = default;
};
