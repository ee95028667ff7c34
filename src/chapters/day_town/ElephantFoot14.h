#pragma once
// The elephant's foot (view 14). A tap raises or lowers it; the tomato (item 1079) goes under the
// raised foot and is squashed into ketchup, and the brush (item 1077) dipped into the ketchup
// comes back red (item 1078). Every state is read from the items: the raised foot is only the
// picture "up", drawn raised again whenever the close-up is built before the tomato is used.

#include "framework/CloseUpLayer.h"

class ElephantFoot14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ElephantFoot14.csb";
    static constexpr float TOGGLE_BLOCK = 0.2f;
    static constexpr float TOMATO_BLOCK = 2.0f;
    static constexpr float BRUSH_BLOCK = 2.2f;
    static constexpr float FADE_IN = 1.0f;
    static constexpr float HOLD = 1.0f;
    static constexpr float BRUSH_FADE_OUT = 0.2f;

    static ElephantFoot14* create();
    ~ElephantFoot14() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    ElephantFoot14() = default;

private:
    void tapFoot();
    void squash();
    void dip();

    engine::ui::Widget* up = nullptr;
    engine::ui::Widget* ketchup = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* tomato = nullptr;
    // Set while a squash or a dip runs: a second drop in the same frame does nothing.
    bool busy = false;
};
