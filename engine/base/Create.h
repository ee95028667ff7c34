#pragma once
// The second half of two-phase construction, shared by every `create()`:
//
//     MenuLayer* MenuLayer::create() { return engine::finishCreate(new MenuLayer()); }
//
// The caller allocates (so protected constructors stay protected); this runs `init` with the
// given arguments, hands the object to the autorelease pool on success and deletes it on failure.

#include <utility>

namespace engine {

template <typename T, typename... Args>
T* finishCreate(T* object, Args&&... initArgs) {
    if (object && object->init(std::forward<Args>(initArgs)...)) {
        object->autoreleaseRef();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
