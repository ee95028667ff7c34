#pragma once
// The bath tub's faucet, stopped by a cork: the corkscrew (item 1040) pulls the cork, water runs
// into the tub under a black fade, and the player comes out of it before the full bath tub.

#include "framework/CloseUpLayer.h"

class Faucet8 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Faucet8.csb";
    // Input and the header and footer are off from the pull to the end of the fade.
    static constexpr float PULL_BLOCK = 5.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float CLOSE_DELAY = 1.0f;
    // From the popped faucet to the bath tub pushed over the room, while the screen is black.
    static constexpr float BATHTAB_DELAY = 0.1f;

    static Faucet8* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    // The hand-over to the bath tub under the fade.
    void close();

protected:
    Faucet8() = default;

private:
    engine::ui::Widget* cork = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* touch = nullptr;
};
