#pragma once
// Changes the node's colour from its value at the start to a colour; ends exactly on it.

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color3B.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Color3B _to;
    Color3B _from;
};

}  // namespace engine
