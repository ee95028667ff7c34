#pragma once
// The bicycle's saddle post (view 16): the saddle (item 1080) fitted there fades in, and in the
// black of a fade the bicycle rides off; the saddle close-up and the hub leave together. It takes
// the saddle only once the cleaner (item 1068) is out of the cage, which leaves with the bicycle.

#include "framework/CloseUpLayer.h"

class BicyleSaddle16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BicyleSaddle16.csb";
    static constexpr float BLOCK = 5.0f;
    static constexpr float SADDLE_FADE = 1.0f;
    static constexpr float SADDLE_HOLD = 1.0f;
    // The saddle close-up and the bicycle hub beneath it.
    static constexpr int LAYERS_LEFT = 2;

    static BicyleSaddle16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    // Back to the room: the saddle close-up and the hub, while the saddle is on top.
    void close();

protected:
    BicyleSaddle16() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* saddle = nullptr;
};
