#pragma once
// The side of the evening hotel's bed with the left chest (view 26): the chest ("touch") and the
// blind above it ("blind") both open the chest.

#include "framework/EveningCloseUp.h"

class BedDrawerLeftView26 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerLeftView26.csb";
    static constexpr float TABLET_SCALE = 0.8f;
    static constexpr float TABLET_DROP = 20.0f;
    static constexpr float PHONE_SCALE = 1.08f;
    static constexpr float PHONE_DROP = 50.0f;
    static constexpr float PHONE_TOP_BAR_SCALE_Y = 1.5f;

    static BedDrawerLeftView26* create();
    ~BedDrawerLeftView26() override;
    bool init() override;

protected:
    BedDrawerLeftView26() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* blind = nullptr;
    engine::ui::Widget* topBar = nullptr;
    engine::ui::Widget* white = nullptr;
    engine::ui::Widget* leftSide = nullptr;
    engine::ui::Widget* rightSide = nullptr;
};
