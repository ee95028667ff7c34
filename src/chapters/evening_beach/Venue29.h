#pragma once
// The wedding venue on the evening beach's front (view 29): its board and the wedding itself, with the flower once the man has it.

#include "framework/EveningCloseUp.h"

class Venue29 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Venue29.csb";

    static Venue29* create();
    bool init() override;
    // The flower shows once the wedding man has it.
    void loadLayer() override;

    engine::ui::Widget* flower = nullptr;
    engine::ui::Widget* wedding = nullptr;
    engine::ui::Widget* board = nullptr;

protected:
    Venue29() = default;
};
