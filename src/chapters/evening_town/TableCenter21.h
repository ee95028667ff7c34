#pragma once
// The centre table of the evening restaurant (view 21): the drink (item 1114) fills the man's
// glass, and each tap on it then makes him drink; from the second drink on he sways and sparks
// burst over him more often, and the fifth drink of one visit lays him out (condition 2227).
// The drinks are counted only while the layer is open.

#include "framework/CloseUpLayer.h"

namespace engine {
class ParticleSystemQuad;
}

class TableCenter21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableCenter21.csb";
    static constexpr int LAST_DRINK = 5;
    static constexpr float POUR_TIME = 2.0f;
    static constexpr float DRINK_BLOCK = 2.5f;
    static constexpr float LAST_DRINK_BLOCK = 3.5f;
    static constexpr float MAN_Y = 141.0f;
    static constexpr float SWAY_STEP = 0.1f;
    static constexpr float TABLET_PARTICLE_DROP = 120.0f;
    // The drink count: the close marker, 0 as the layer is built.
    int drinks() const { return static_cast<int>(time); }

    static TableCenter21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    // A drink.
    void action();

protected:
    TableCenter21() = default;

private:
    void tapTable();
    void drunk();

    engine::ui::Widget* glass = nullptr;
    engine::ui::Widget* spot = nullptr;
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* pasta = nullptr;
    engine::ui::Widget* drinking = nullptr;
    engine::ParticleSystemQuad* particle = nullptr;
};
