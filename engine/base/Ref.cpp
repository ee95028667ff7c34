/*
 * Keeps the out-of-line parts of Ref, so that Ref.h needs no include of AutoreleasePool.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::Ref() = default;

Ref::~Ref() = default;

Ref* Ref::autoreleaseRef() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

}  // namespace engine
