#pragma once
// The mini-game's class-level skip request, its creation and the physics contact handlers the
// scene routes to it; the rest of the game comes with its own layer.

#include "framework/ObjectLayer.h"

namespace engine {
class PhysicsContact;
}

class DrawObjGame : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "DrawObjGame.csb";
    // A skip was accepted in the game's skip dialog.
    static bool ClearFlg;

    static DrawObjGame* create();
    using ObjectLayer::init;
    bool init() override;

    virtual bool onContactBegin(engine::PhysicsContact& contact);

protected:
    DrawObjGame() = default;
};
