#pragma once
// The monkey of view 13: it takes the banana (item 1081) and gives the cutter handle (item 1073).

#include "framework/CloseUpLayer.h"

class Monkey13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Monkey13.csb";
    static constexpr float FEED_BLOCK = 2.2f;

    static Monkey13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    Monkey13() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* banana = nullptr;
    // The banana stays in the bar until the trade ends: a second drop meanwhile does nothing.
    bool feeding = false;
};
