#pragma once
// The lobby floor with the cleaner (view 2): the cleaner's tip (item 1023) becomes his hose, the
// paper on the floor is sucked away and the empty paper (item 1024) is left to the player.

#include "framework/CloseUpLayer.h"

class Cleaner2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Cleaner2.csb";
    static constexpr float BLOCK = 5.2f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static Cleaner2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    using ObjectLayer::close;
    void close();

protected:
    Cleaner2() = default;

private:
    engine::ui::Widget* paper = nullptr;
    engine::ui::Widget* bond = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* hose = nullptr;
    // Several moves in one frame must not fit the hose twice.
    bool busy = false;
};
