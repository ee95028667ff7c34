#pragma once
// The input module: Touch, the one-by-one touch listener, the physics contact listener and the
// EventDispatcher that orders and delivers touches (see EventDispatcher.h for the rules).

#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/EventListenerPhysicsContact.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
