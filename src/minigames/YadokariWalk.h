#pragma once
// The mini-game's class-level skip request, its creation and the physics contact handlers the
// scene routes to it; the rest of the game comes with its own layer.

#include "framework/ObjectLayer.h"

namespace engine {
class PhysicsContact;
}

class YadokariWalk : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "YadokariWalk.csb";
    // A skip was accepted in the game's skip dialog.
    static bool ClearFlg;

    static YadokariWalk* create();
    using ObjectLayer::init;
    bool init() override;

    virtual bool onContactBegin(engine::PhysicsContact& contact);
    virtual void onContactSeparate(engine::PhysicsContact& contact);

protected:
    YadokariWalk() = default;
};
