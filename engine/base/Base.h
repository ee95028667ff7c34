#pragma once
// The base module: reference counting (Ref, RefPtr, AutoreleasePool), retaining containers
// (Vector, Map), geometry and colour value types, the log and the main-thread task queue.

#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color3B.h"
#include "engine/base/Create.h"
#include "engine/base/Color4B.h"
#include "engine/base/Color4F.h"
#include "engine/base/Log.h"
#include "engine/base/Map.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/TaskQueue.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
