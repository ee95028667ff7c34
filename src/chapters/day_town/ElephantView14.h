#pragma once
// The elephant of view 14: the hub of its foot and of the man's yellow suitcase. The puddle of
// ketchup lies on the ground once the tomato (item 1079) has been squashed; until then the foot
// is drawn raised.

#include "framework/CloseUpLayer.h"

class ElephantView14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ElephantView14.csb";

    static ElephantView14* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    ElephantView14() = default;

private:
    engine::ui::Widget* ketchup = nullptr;
    engine::ui::Widget* foot = nullptr;
    engine::ui::Widget* suitcase = nullptr;
    engine::ui::Widget* up = nullptr;
};
