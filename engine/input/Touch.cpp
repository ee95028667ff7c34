/*
 * A new touch has its three locations equal, so getDelta is zero until moveTo shifts the current
 * one back.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch();
    touch->_id = id;
    touch->_location = touch->_previousLocation = touch->_startLocation = location;
    touch->autoreleaseRef();
    return touch;
}

void Touch::moveTo(const Vec2& location) {
    _previousLocation = _location;
    _location = location;
}

}  // namespace engine
