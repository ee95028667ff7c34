#pragma once
// Fades from the current opacity to 0.

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

}  // namespace engine
