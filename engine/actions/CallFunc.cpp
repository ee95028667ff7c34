#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->_function = std::move(function);
    action->autoreleaseRef();
    return action;
}

void CallFunc::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    _called = false;
}

void CallFunc::update(float) {
    if (_called) return;
    _called = true;
    if (_function) {
        // Keep this action alive even if the callback stops it.
        retainRef();
        _function();
        releaseRef();
    }
}

}  // namespace engine
