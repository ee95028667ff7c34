#pragma once
// The mole's hand out of the manhole (view 15): it trades the spanner it holds (item 1063) for the
// sweet potato (item 1083).

#include "framework/CloseUpLayer.h"

class MoleHand15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "MoleHand15.csb";
    static constexpr float BLOCK = 2.0f;
    static constexpr float SPANNER_FADE = 1.0f;
    static constexpr float TRADE_DELAY = 1.0f;

    static MoleHand15* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    MoleHand15() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* spanner = nullptr;
    // Set from the drop until the trade: a second drop meanwhile trades nothing more.
    bool trading = false;
};
