#pragma once
// The line hanging from the boat into the water (view 18): the scissors (item 1110) cut it, and
// the close-up leaves under a black fade, on which the box comes down onto the boat.

#include "framework/CloseUpLayer.h"

class BoatYarn18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BoatYarn18.csb";
    static constexpr float BLOCK = 6.0f;
    static constexpr float STEP = 1.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static BoatYarn18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // 1 s later a black fade pops the close-up, while it is on top, and the box lands.
    void close();

protected:
    BoatYarn18() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* yarn = nullptr;
    engine::ui::Widget* scissors = nullptr;
    bool cutting = false;
};
