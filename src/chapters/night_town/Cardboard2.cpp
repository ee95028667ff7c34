#include "chapters/night_town/Cardboard2.h"

#include "engine/base/Create.h"

Cardboard2* Cardboard2::create() { return engine::finishCreate(new Cardboard2()); }

bool Cardboard2::init() { return GameLayer::init(); }

bool Cardboard2::onContactBegin(engine::PhysicsContact&) { return true; }
void Cardboard2::onContactSeparate(engine::PhysicsContact&) {}
