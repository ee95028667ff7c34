#pragma once
// The night town's cardboard close-up. So far only its creation, the physics contact handlers
// the scene routes to it, and its answers as a mini-game layer: it has no hint of its own, so a
// hint asked for while it is on top is the story hint.

#include "framework/GameLayer.h"

namespace engine {
class PhysicsContact;
}

class Cardboard2 : public GameLayer {
public:
    static constexpr const char* LAYER_NAME = "Cardboard2.csb";

    static Cardboard2* create();
    using GameLayer::init;
    bool init() override;

    bool canShowHint() override { return false; }
    void incentive() override {}

    virtual bool onContactBegin(engine::PhysicsContact& contact);
    virtual void onContactSeparate(engine::PhysicsContact& contact);

protected:
    Cardboard2() = default;
};
