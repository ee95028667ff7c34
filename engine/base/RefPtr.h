/*
 * Moves hand the held reference over and leave the source null, so the count stays the same; other
 * ways of taking an object add a reference of their own.
 */
#pragma once
// A strong, intrusive pointer to a Ref: retains on copy, releases on destruction.

#include <cstddef>
#include <utility>

namespace engine {

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // A new object starts at count 1, so wrapping it makes 2; the creator's own reference is still
    // to be released.
    RefPtr(T* object) : _object(object) {
        if (_object) _object->retainRef();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        if (this != &other) {
            T* previous = _object;
            _object = other._object;
            // Retained before the old object is released, since that release may run a destructor
            // that drops the last other reference to the new one.
            if (_object) _object->retainRef();
            if (previous) previous->releaseRef();
        }
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            reset();
            _object = std::exchange(other._object, nullptr);
        }
        return *this;
    }
    // The temporary retains first, so assigning the pointer already held goes from count 1 to 2
    // and back without deletion.
    RefPtr& operator=(T* object) { return *this = RefPtr(object); }

    // The field is null before the release, so a destructor that comes back here finds nothing to
    // release twice.
    void reset() {
        if (T* previous = std::exchange(_object, nullptr)) previous->releaseRef();
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const RefPtr& other) const { return _object == other._object; }
    bool operator==(const T* other) const { return _object == other; }

private:
    T* _object = nullptr;
};

}  // namespace engine
