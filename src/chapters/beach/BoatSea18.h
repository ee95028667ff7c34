#pragma once
// The water beside the boat (view 18): the mended fishing rod (item 1098) used on it brings up
// the wedding book (item 1099) after 4 s and leaves the bar; the close-up stays open.

#include "framework/CloseUpLayer.h"

class BoatSea18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BoatSea18.csb";
    static constexpr float BLOCK = 4.2f;
    static constexpr float SOUND_DELAY = 2.0f;
    static constexpr float RISE = 150.0f;
    static constexpr float STEP = 1.0f;
    static constexpr float CATCH_FADE = 0.2f;

    static BoatSea18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    BoatSea18() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* yarn = nullptr;
    engine::ui::Widget* action = nullptr;
    // One catch per close-up: a second use in the same frame finds it fishing.
    bool fishing = false;
};
