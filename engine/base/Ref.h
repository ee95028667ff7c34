#pragma once
// Intrusive reference counting shared by every engine object.
//
// The counting operations are named retainRef/releaseRef/autoreleaseRef so that game
// classes are free to declare methods such as release() of their own without hiding them.

#include <cassert>
#include <cstdint>

namespace engine {

class Ref {
public:
    virtual ~Ref();

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Adds one owner. Inline, like releaseRef: every frame makes a few per running action.
    void retainRef() {
        assert(_referenceCount > 0);
        ++_referenceCount;
    }
    // Drops one owner; the object is deleted when the last owner goes.
    void releaseRef() {
        assert(_referenceCount > 0);
        if (--_referenceCount == 0) delete this;
    }
    // Hands one ownership to the current autorelease pool, which drops it at the end of the frame.
    Ref* autoreleaseRef();

    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref();

private:
    unsigned int _referenceCount = 1;
};

}  // namespace engine
