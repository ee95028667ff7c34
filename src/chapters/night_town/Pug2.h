#pragma once
// The pug in front of the hotel entrance (view 2). A tap makes it bark.

#include "framework/CloseUpLayer.h"

class Pug2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Pug2.csb";
    static constexpr float BARK_TIME = 1.0f;

    static Pug2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

    // The bark both pug close-ups share: the spot hides for the bark, so barks never overlap.
    static void bindBark(ObjectLayer* layer, engine::ui::Widget* touch);

protected:
    Pug2() = default;
};
