#pragma once
// The core module: the scene graph and the frame loop.
//
// - Node: transform, display state, children (local z, then insertion order), life cycle
//   (onEnter / onExit / cleanup), actions and scheduling; describe() feeds the tree dump.
// - Scene (optionally with a PhysicsWorld), Layer, LayerColor, Sprite (keeps its file), Label
//   (measured by TextMetrics), DrawNode (records its primitives).
// - Director: the singleton that runs scenes and the frame (see Director.h for the frame order);
//   TransitionFade for colour-fade scene changes.
// - Scheduler: update callbacks and timers.
// Nothing here draws; everything a renderer would need is node state that can be read.

#include "engine/core/Director.h"
#include "engine/core/DrawNode.h"
#include "engine/core/Label.h"
#include "engine/core/Layer.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Sprite.h"
#include "engine/core/TextMetrics.h"
#include "engine/core/TransitionFade.h"
