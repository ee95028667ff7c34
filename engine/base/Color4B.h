/*
 * Defines an 8-bit colour with alpha that widens from Color3B implicitly but is made from Color4F
 * only on request.
 */
#pragma once
// A colour with alpha and 8-bit channels.

#include <cstdint>

#include "engine/base/Color3B.h"

namespace engine {

// A forward declaration suffices for the reference parameter below; Color4F.h includes this
// header, so including it here would be circular.
struct Color4F;

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Implicit, so a Color3B can be passed where a Color4B is expected and becomes opaque.
    constexpr Color4B(const Color3B& c, uint8_t alpha = 255) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    explicit Color4B(const Color4F& c);

    // Drops alpha without blending or scaling the channels.
    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
};

inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};

}  // namespace engine
