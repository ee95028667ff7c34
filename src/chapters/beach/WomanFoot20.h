#pragma once
// The woman on the beach chair (view 20): given her heel (item 1091) she puts it on, walks away and
// the close-up closes itself under a black fade. Only the used heel records it.

#include "framework/CloseUpLayer.h"

class WomanFoot20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WomanFoot20.csb";
    static constexpr float BLOCK = 5.0f;
    static constexpr float HEEL_FADE = 1.0f;
    static constexpr float HEEL_HOLD = 1.0f;

    static WomanFoot20* create();
    ~WomanFoot20() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;
    using CloseUpLayer::close;
    // She walks away: the steps, then the pop under a black fade.
    void close();

protected:
    WomanFoot20() = default;

private:
    engine::ui::Widget* obj = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
};
