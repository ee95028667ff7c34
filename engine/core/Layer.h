#pragma once
// A plain full-window layer: window-sized, its position is that of its bottom-left corner.

#include "engine/core/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();

    bool init() override;
    Description describe() const override;

protected:
    Layer() = default;
};

}  // namespace engine
