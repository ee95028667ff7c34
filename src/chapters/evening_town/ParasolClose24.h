#pragma once
// The stand under the closed parasol (view 24): the ice (item 1143) put on it, or already there,
// offers the key (item 1141); with no ice the key's pick-up is there but clear and out of reach.

#include "framework/EveningCloseUp.h"

class ParasolClose24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "ParasolClose24.csb";
    static constexpr float ICE_BLOCK = 1.0f;
    static constexpr float ICE_FADE = 1.0f;

    static ParasolClose24* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* ice = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* item = nullptr;

protected:
    ParasolClose24() = default;
};
