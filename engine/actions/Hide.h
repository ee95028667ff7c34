#pragma once
// Hides the node.

#include "engine/actions/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float progress) override;
};

}  // namespace engine
