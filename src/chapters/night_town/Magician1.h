#pragma once
// The street magician of view 1: given the chicken (item 1013) and the stick (item 1014), in
// either order, he performs his trick and hands over the fried chicken (item 1015).

#include "engine/core/ParticleSystemQuad.h"
#include "framework/CloseUpLayer.h"

class Magician1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Magician1.csb";
    static constexpr float FADE_TIME = 1.0f;
    static constexpr float FIRST_BLOCK = 1.0f;
    static constexpr float TRICK_BLOCK = 4.2f;
    static constexpr float TRICK_START = 1.0f;
    static constexpr float TRICK_END = 3.0f;

    static Magician1* create();
    ~Magician1() override;
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    engine::ui::Widget* bird = nullptr;
    engine::ui::Widget* stick = nullptr;
    engine::ui::Widget* chicken = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
    engine::ParticleSystemQuad* particle = nullptr;

protected:
    Magician1() = default;

private:
    void trick(int item);
    // Set while a placement runs, so a tap and a drop in one frame place one item once.
    bool placing = false;
};
