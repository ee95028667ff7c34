#pragma once
// One contact event between two shapes, handed to the contact listeners after the world's step.
// Shape A is always the shape created first, so the order of A and B is stable.

#include "engine/physics/PhysicsContactData.h"

namespace engine {

class PhysicsShape;

class PhysicsContact {
public:
    enum class EventCode { NONE, BEGIN, PRESOLVE, POSTSOLVE, SEPARATE };

    PhysicsContact(PhysicsShape* shapeA, PhysicsShape* shapeB, EventCode code, const PhysicsContactData& data)
        : _shapeA(shapeA), _shapeB(shapeB), _eventCode(code), _data(data) {}

    PhysicsShape* getShapeA() const { return _shapeA; }
    PhysicsShape* getShapeB() const { return _shapeB; }
    EventCode getEventCode() const { return _eventCode; }
    const PhysicsContactData* getContactData() const { return &_data; }

private:
    PhysicsShape* _shapeA;
    PhysicsShape* _shapeB;
    EventCode _eventCode;
    PhysicsContactData _data;
};

}  // namespace engine
