#pragma once
// The corn of the tutorial room: the assembled driver (item 1165) used on it screws it off, and
// the player falls back into the room.

#include "framework/CloseUpLayer.h"

class TutorialCorn : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TutorialCorn.csb";
    static constexpr float MIX_TIME = 1.5f;
    static constexpr float OBJ_FADE = 0.5f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static TutorialCorn* create();
    ~TutorialCorn() override;
    void update(float dt) override;
    bool init() override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    // The coach mark of the corn, at its step.
    void showLayer();
    using ObjectLayer::close;
    void close();

    engine::ui::Widget* obj = nullptr;
    // Set by the first use, so a tap and a drop in one frame use the driver once.
    bool mixed = false;

protected:
    TutorialCorn() = default;
};
