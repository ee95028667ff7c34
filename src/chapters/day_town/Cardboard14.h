#pragma once
// The cardboard box beside the trash bin (view 14): the cutter (item 1075), dropped on it or
// selected and tapped, cuts it open in a 3.5 s animation and shows the nipper (item 1082). The cut
// is recorded only as the cutter's used flag.

#include "framework/CloseUpLayer.h"

class Cardboard14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Cardboard14.csb";
    static constexpr float CUT_BLOCK = 3.5f;
    static constexpr float SOUND_DELAY = 2.0f;
    static constexpr float FADE_IN = 1.0f;
    static constexpr float HOLD = 1.0f;
    static constexpr float SCALE_TIME = 1.0f;
    static constexpr float CUT_SCALE = 0.9396f;
    static constexpr float AFTER_SCALE = 0.5f;
    static constexpr float FADE_OUT = 0.2f;

    static Cardboard14* create();
    ~Cardboard14() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    Cardboard14() = default;

private:
    engine::ui::Widget* open = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
};
