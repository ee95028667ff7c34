#pragma once
// The fireplace: a fire crackles over the fishing net (item 1042) until the cup of water (item
// 1038) puts it out; then the net can be picked up.

#include "framework/CloseUpLayer.h"

class Fireplace7 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Fireplace7.csb";
    static constexpr float CRACKLE_INTERVAL = 1.0f;
    static constexpr float FIRE_FADE = 1.0f;
    static constexpr float PUT_OUT_BLOCK = 1.0f;

    static Fireplace7* create();
    ~Fireplace7() override;
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    Fireplace7() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* fire = nullptr;
    engine::ui::Widget* item = nullptr;
};
