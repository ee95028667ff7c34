#pragma once
// The woman with the suitcase in the lobby (view 2). The suitcase opens with a tap and holds the
// sniper (item 1021); her broken heel leads to the heel close-up.

#include "framework/CloseUpLayer.h"

class SuitcaseWoman2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseWoman2.csb";
    static constexpr float CLOSE_DELAY = 1.0f;

    static SuitcaseWoman2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }
    using ObjectLayer::close;
    void close();
    void open();

protected:
    SuitcaseWoman2() = default;

private:
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* bond = nullptr;
    engine::ui::Widget* white = nullptr;
    engine::ui::Widget* heel = nullptr;
    engine::ui::Widget* heelTouch = nullptr;
};
