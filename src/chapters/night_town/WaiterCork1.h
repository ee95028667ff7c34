#pragma once
// The waiter at the far table with the bottle: given the corkscrew he opens it and hands over the
// cork. The bottle's label shows the year.

#include "framework/CloseUpLayer.h"

class WaiterCork1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WaiterCork1.csb";
    static constexpr float MIX_BLOCK = 3.2f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float GIVE_DELAY = 1.0f;

    static WaiterCork1* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    WaiterCork1() = default;

private:
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* chair = nullptr;
    engine::ui::Widget* cork = nullptr;
    engine::ui::Widget* empty = nullptr;
    // One opening per close-up: a second drop in the same frame finds it started.
    bool mixing = false;
};
