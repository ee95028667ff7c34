#pragma once
// The night town's cardboard close-up. So far only its creation and the physics contact handlers
// the scene routes to it.

#include "framework/ObjectLayer.h"

namespace engine {
class PhysicsContact;
}

class Cardboard2 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Cardboard2.csb";

    static Cardboard2* create();
    using ObjectLayer::init;
    bool init() override;

    virtual bool onContactBegin(engine::PhysicsContact& contact);
    virtual void onContactSeparate(engine::PhysicsContact& contact);

protected:
    Cardboard2() = default;
};
