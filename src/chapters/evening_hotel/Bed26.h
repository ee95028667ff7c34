#pragma once
// The evening hotel's bed (view 26), the hub of its close-ups: the two bedside views, the window
// blind and the pillow.

#include "framework/EveningCloseUp.h"

class Bed26 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Bed26.csb";
    static constexpr float TABLET_SCALE = 0.8f;
    static constexpr float TABLET_DROP = 50.0f;
    static constexpr float PHONE_SCALE = 1.08f;
    static constexpr float PHONE_DROP = 70.0f;
    static constexpr float PHONE_TOP_BAR_SCALE_Y = 1.5f;

    static Bed26* create();
    ~Bed26() override;
    bool init() override;

protected:
    Bed26() = default;

private:
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* right = nullptr;
    engine::ui::Widget* blind = nullptr;
    engine::ui::Widget* bed = nullptr;
    engine::ui::Widget* topBar = nullptr;
    engine::ui::Widget* leftSide = nullptr;
    engine::ui::Widget* rightSide = nullptr;
};
