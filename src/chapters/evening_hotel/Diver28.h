#pragma once
// The diver standing in the back view's door (view 28): given the gas cylinder (item 1153), he
// hands back the fire extinguisher (item 1123) and is heard diving as the player leaves him.

#include "framework/EveningCloseUp.h"

class Diver28 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Diver28.csb";
    static constexpr float BLOCK = 2.2f;
    static constexpr float BONBE_FADE = 1.0f;
    static constexpr float BONBE_HOLD = 1.0f;

    static Diver28* create();
    ~Diver28() override;
    bool init() override;
    void loadLayer() override {}
    bool canMix() override;
    void mix() override;

protected:
    Diver28() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* bonbe = nullptr;
    bool given = false;
};
