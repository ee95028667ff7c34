#pragma once
// The corked wine bottle of the evening restaurant's right table (view 21): the corkscrew
// (item 1151) pulls the cork, and the bottle leaves under a black fade for the table to pour.

#include "framework/CloseUpLayer.h"

class WineBottle21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WineBottle21.csb";
    static constexpr float UNCORK_BLOCK = 8.0f;
    static constexpr float FADE_AFTER = 1.0f;

    static WineBottle21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // After 1 s a black fade, on whose dark the bottle leaves (only while it is on top).
    void close();

protected:
    WineBottle21() = default;

private:
    engine::ui::Widget* cork = nullptr;
    engine::ui::Widget* spot = nullptr;
    engine::ui::Widget* action = nullptr;
};
