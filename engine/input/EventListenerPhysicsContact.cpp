/*
 * Creates autoreleased contact listeners; registering one with the dispatcher makes the dispatcher
 * retain it.
 */
#include "engine/input/EventListenerPhysicsContact.h"

namespace engine {

EventListenerPhysicsContact* EventListenerPhysicsContact::create() {
    auto* listener = new EventListenerPhysicsContact();
    listener->autoreleaseRef();
    return listener;
}

}  // namespace engine
