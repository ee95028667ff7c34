#include "chapters/night_town/Cardboard2.h"

Cardboard2* Cardboard2::create() {
    auto* layer = new Cardboard2();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Cardboard2::init() { return GameLayer::init(); }

bool Cardboard2::onContactBegin(engine::PhysicsContact&) { return true; }
void Cardboard2::onContactSeparate(engine::PhysicsContact&) {}
