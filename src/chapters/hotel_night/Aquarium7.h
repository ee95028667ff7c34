#pragma once
// The aquarium with the phone (item 1043) at the bottom: the fishing net (item 1042) fishes it out.

#include "framework/CloseUpLayer.h"

class Aquarium7 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Aquarium7.csb";
    static constexpr float FISH_BLOCK = 2.2f;
    static constexpr float NET_FADE_IN = 1.0f;
    static constexpr float NET_HOLD = 1.0f;
    static constexpr float CATCH_FADE = 0.2f;

    static Aquarium7* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    Aquarium7() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* phone = nullptr;
    // The net is used up only at the catch, 2 s on: until then a second drop finds this set.
    bool fishing = false;
};
