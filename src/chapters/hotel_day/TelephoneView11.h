#pragma once
// The broken telephone on the table of view 11. The telephone (item 1061) used on it ends the
// chapter: the broken one fades away, the screen goes black and Telephone11 takes over.

#include "framework/CloseUpLayer.h"

class TelephoneView11 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TelephoneView11.csb";
    // Input and the header and footer are held from the use to the black before the new scene.
    static constexpr float ENDING_BLOCK = 20.5f;
    static constexpr float EMPTY_FADE = 1.0f;
    static constexpr float BROKEN_WAIT = 2.0f;
    static constexpr float BROKEN_FADE = 1.0f;
    static constexpr float FADE_WAIT = 1.0f;

    static TelephoneView11* create();
    ~TelephoneView11() override;
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // 1 s on, a black cross-fade whose midpoint pushes Telephone11.
    void close();

    engine::ui::Widget* broken = nullptr;
    engine::ui::Widget* touchSpot = nullptr;
    engine::ui::Widget* empty = nullptr;

protected:
    TelephoneView11() = default;
};
