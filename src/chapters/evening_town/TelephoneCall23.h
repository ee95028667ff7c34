#pragma once
// The woman on the telephone in the box (view 23): the scissors (item 1155) cut her call; under a
// black overlay she leaves and the close-up with her.

#include "framework/CloseUpLayer.h"

class TelephoneCall23 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TelephoneCall23.csb";
    static constexpr float BLOCK = 7.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float BLACK_FADE = 1.0f;
    static constexpr float BLACK_BEFORE = 1.0f;
    static constexpr float BLACK_AFTER = 2.0f;
    static constexpr float DOWN_DELAY = 1.0f;

    static TelephoneCall23* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // The black cut: the play scene's overlay darkens, the close-up leaves on the black screen with
    // the cut and the fall, and the overlay clears again.
    void close();

protected:
    TelephoneCall23() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* action = nullptr;
};
