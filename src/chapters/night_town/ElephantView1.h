#pragma once
// The elephant of view 1: its nose holds a balloon (ElephantNose1). When that balloon is the
// second of the needle's two targets, the elephant plays a one-time ending and leaves.

#include "framework/CloseUpLayer.h"

class ElephantView1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ElephantView1.csb";
    static constexpr float OBJ_FADE_DELAY = 3.0f;
    static constexpr float OBJ_FADE = 1.0f;
    static constexpr float CLOSE_DELAY = 5.0f;

    static ElephantView1* create();
    ~ElephantView1() override;
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // Pops this close-up under a black fade.
    void close();
    // The black fade whose midpoint pops the layer, while it is still the top one.
    static void popUnderFade(ObjectLayer* layer);

    engine::ui::Widget* obj = nullptr;
    engine::ui::Widget* touchWidget = nullptr;

protected:
    ElephantView1() = default;
};
