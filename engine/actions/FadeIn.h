#pragma once
// Fades from the current opacity to 255.

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

}  // namespace engine
