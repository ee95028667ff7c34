#pragma once
// The listener for physics contacts. The physics world delivers the events after its step, to
// the listeners EventDispatcher::getPhysicsContactListeners returns. A begin returning false
// disables the collision response of that contact.

#include <functional>

#include "engine/input/EventListener.h"

namespace engine {

class PhysicsContact;
class PhysicsContactPreSolve;
class PhysicsContactPostSolve;

class EventListenerPhysicsContact : public EventListener {
public:
    static EventListenerPhysicsContact* create();

    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<bool(PhysicsContact&, PhysicsContactPreSolve&)> onContactPreSolve;
    std::function<void(PhysicsContact&, const PhysicsContactPostSolve&)> onContactPostSolve;
    std::function<void(PhysicsContact&)> onContactSeparate;

protected:
    EventListenerPhysicsContact() : EventListener(Type::PHYSICS_CONTACT) {}
};

}  // namespace engine
