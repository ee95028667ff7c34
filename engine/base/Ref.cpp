#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::Ref() = default;

Ref::~Ref() = default;

void Ref::retainRef() {
    assert(_referenceCount > 0);
    ++_referenceCount;
}

void Ref::releaseRef() {
    assert(_referenceCount > 0);
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autoreleaseRef() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

}  // namespace engine
