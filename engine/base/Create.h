#pragma once
// The second half of two-phase construction, shared by every `create()`:
//
//     MenuLayer* MenuLayer::create() { return engine::finishCreate(new MenuLayer()); }
//     EditBox* EditBox::create(const Size& size) {
//         return engine::finishCreate(new EditBox(), &EditBox::initWithSize, size);
//     }
//
// The caller allocates (so protected constructors stay protected); this runs `init` (or the
// member function given first, for an init of another name) with the given arguments, hands the
// object to the autorelease pool on success and releases it (deleting it) on failure. A member
// function named in the class's own create() may be protected.

#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
template <typename... Args>
struct FirstIsMemberFunction : std::false_type {};
template <typename First, typename... Rest>
struct FirstIsMemberFunction<First, Rest...> : std::is_member_function_pointer<std::remove_cvref_t<First>> {};

template <typename T, typename Init, typename... Args>
bool runInit(T* object, Init init, Args&&... args) {
    return (object->*init)(std::forward<Args>(args)...);
}
}  // namespace detail

template <typename T, typename... Args>
T* finishCreate(T* object, Args&&... args) {
    if (!object) return nullptr;
    bool ready = false;
    if constexpr (detail::FirstIsMemberFunction<Args...>::value) {
        ready = detail::runInit(object, std::forward<Args>(args)...);
    } else {
        ready = object->init(std::forward<Args>(args)...);
    }
    if (ready) {
        object->autoreleaseRef();
        return object;
    }
    // The one owner goes: the object is deleted through its virtual destructor, which may be
    // protected in the class.
    object->releaseRef();
    return nullptr;
}

}  // namespace engine
