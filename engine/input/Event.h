#pragma once
// What a listener's callback gets beside the touch or contact: the kind of event and the node the
// listener is attached to (null for fixed-priority listeners).

namespace engine {

class Node;

class Event {
public:
    enum class Type { TOUCH, PHYSICS_CONTACT };

    Event(Type type, Node* currentTarget) : _type(type), _currentTarget(currentTarget) {}

    Type getType() const { return _type; }
    Node* getCurrentTarget() const { return _currentTarget; }

private:
    Type _type;
    Node* _currentTarget;
};

}  // namespace engine
