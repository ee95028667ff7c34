#pragma once
// The hammock on the evening beach (view 32): the knife (item 1150) cuts it (2242), which ends
// the beach. Input is blocked for 17 s; the cut flashes, and under a black fade the close-up
// leaves with the cut and the fall, handing over to the room's closing sequence.

#include "framework/EveningCloseUp.h"

class Hammok32 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Hammok32.csb";
    static constexpr float BLOCK = 17.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float DOWN_DELAY = 0.5f;

    static Hammok32* create();
    bool init() override;
    void loadLayer() override {}
    bool canMix() override;
    void mix() override;

    using ObjectLayer::close;
    // A black fade; on the black the close-up leaves with the cut and the fall.
    void close();

protected:
    Hammok32() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* action = nullptr;
};
