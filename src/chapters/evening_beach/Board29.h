#pragma once
// The wedding's board (view 29), with the flower once the man has it.

#include "framework/EveningCloseUp.h"

class Board29 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Board29.csb";

    static Board29* create();
    bool init() override;
    // The flower shows once the wedding man has it.
    void loadLayer() override;

    engine::ui::Widget* flower = nullptr;

protected:
    Board29() = default;
};
