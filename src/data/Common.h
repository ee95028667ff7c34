#pragma once
// Small text and plane-geometry helpers shared by the whole game. Texts are UTF-8 byte strings;
// positions are bytes except in reversString, which works by character.

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Vec2.h"

namespace Vesk {
namespace Common {

// The value through a default-configured string stream ("12", "-3", "0.5", "1e-05").
// Integers take the short way; the text is the same as the stream's.
template <typename T>
std::string to_string(T value) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
        return std::to_string(value);
    } else {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }
}

// The leading decimal integer, read as "%d" would: blanks skipped, optional sign, digits.
// No digits give 0; a number beyond the int range is clamped to it.
int stoi(const std::string& text);

// n separators give n + 1 fields, empty ones included. An empty separator gives the text whole.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);
std::string joinStrings(const std::vector<std::string>& items, const std::string& separator);
// Every occurrence, left to right, resuming after each inserted replacement.
std::string replaceString(const std::string& text, const std::string& search, const std::string& replacement);
// Characters in reverse order; a multi-byte character stays whole.
std::string reversString(const std::string& text);

// Degrees clockwise from straight down, 0 <= result < 360, of the vector from b to a.
float getAngle(const engine::Vec2& a, const engine::Vec2& b);
float getDistance(const engine::Vec2& a, const engine::Vec2& b);

}  // namespace Common
}  // namespace Vesk
