#pragma once
// Makes the node visible.

#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float progress) override;
};

}  // namespace engine
