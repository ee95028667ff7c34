#pragma once
// The stand under the open parasol (view 24): the ice (item 1143) is put on it.

#include "framework/EveningCloseUp.h"

class ParasolOpen24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "ParasolOpen24.csb";
    static constexpr float ICE_BLOCK = 1.0f;
    static constexpr float ICE_FADE = 1.0f;

    static ParasolOpen24* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* ice = nullptr;
    engine::ui::Widget* touch = nullptr;

protected:
    ParasolOpen24() = default;
};
