#pragma once
// The wedding man (view 29), who waits for a flower: the flower (item 1116) given him by a tap or
// a drop on "touch" fades in into his hands and comes back as the ice cone (item 1117). The flower
// used is what every picture of the wedding shows from then on.

#include "framework/EveningCloseUp.h"

class WeddingMan29 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "WeddingMan29.csb";
    static constexpr float BLOCK = 2.2f;
    static constexpr float FADE_IN = 1.0f;
    static constexpr float HOLD = 1.0f;

    static WeddingMan29* create();
    ~WeddingMan29() override;
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    // The flower has been given (item 1116 used): the wedding's pictures show it.
    static bool flowerGiven();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* flower = nullptr;

protected:
    WeddingMan29() = default;

private:
    // The exchange runs once, however many drops arrive before the flower is used.
    bool handing = false;
};
