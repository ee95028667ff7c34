#pragma once
// The bed on the right wall (view 6): a hub of three spots, the left drawer (the drawer clock),
// the right drawer (the empty cup) and the lamp with its pull cord.

#include "framework/CloseUpLayer.h"

class Bed6 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bed6.csb";
    static constexpr float TABLET_SCALE = 0.8f;
    static constexpr float TABLET_DROP = 50.0f;
    static constexpr float PHONE_SCALE = 1.08f;
    static constexpr float PHONE_DROP = 70.0f;
    static constexpr float PHONE_TOP_BAR_SCALE_Y = 1.5f;

    static Bed6* create();
    ~Bed6() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Bed6() = default;

private:
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* right = nullptr;
    engine::ui::Widget* lamp = nullptr;
    engine::ui::Widget* leftSide = nullptr;
    engine::ui::Widget* rightSide = nullptr;
};
