#pragma once
// The guitarist's chair (view 24): only the bonus collectible 1204 on its seat.

#include "framework/EveningCloseUp.h"

class GuitarChair24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "GuitarChair24.csb";

    static GuitarChair24* create();
    bool init() override;
    void loadLayer() override {}

    engine::ui::Widget* item = nullptr;

protected:
    GuitarChair24() = default;
};
