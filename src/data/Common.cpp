/*
 * Implements the text and geometry helpers as free functions that keep no state and return new
 * values, leaving their arguments unchanged.
 */
#include "data/Common.h"

#include <cctype>
#include <climits>
#include <cmath>

namespace Vesk {
namespace Common {

int stoi(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool clamped = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        if (!clamped) {
            value = value * 10 + (text[i] - '0');
            // Stops adding digits before the sum can overflow. The limit is one above INT_MAX so
            // that "-2147483648" is still read exactly, while "2147483648" is clamped further
            // down.
            if (value > static_cast<long long>(INT_MAX) + 1) clamped = true;
        }
        ++i;
    }
    if (negative) value = -value;
    if (clamped || value > INT_MAX) return negative ? INT_MIN : INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
    std::vector<std::string> fields;
    // An empty separator would be found at the same place forever, so the loop below would not
    // end.
    if (separator.empty()) {
        fields.push_back(text);
        return fields;
    }
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string::npos; found = text.find(separator, start)) {
        fields.emplace_back(text, start, found - start);
        start = found + separator.size();
    }
    // The rest after the last separator is a field even when empty: "a,,b," split at "," gives
    // "a", "", "b" and "".
    fields.emplace_back(text, start);
    return fields;
}

std::string joinStrings(const std::vector<std::string>& items, const std::string& separator) {
    std::string result;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) result += separator;
        result += items[i];
    }
    return result;
}

std::string replaceString(const std::string& text, const std::string& search, const std::string& replacement) {
    std::string result = text;
    if (search.empty()) return result;
    // Searching on from behind the inserted text keeps a replacement that contains the search
    // text, such as "a" to "aa", from looping forever.
    for (size_t found = result.find(search); found != std::string::npos;
         found = result.find(search, found + replacement.size())) {
        result.replace(found, search.size(), replacement);
    }
    return result;
}

std::string reversString(const std::string& text) {
    std::vector<std::string> characters;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the character's length: 0xC3 gives 2, 0xE3 gives 3. The next line
        // shortens a character cut off at the end of the text.
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + length > text.size()) length = text.size() - i;
        characters.emplace_back(text, i, length);
        i += length;
    }
    std::string result;
    result.reserve(text.size());
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) result += *it;
    return result;
}

float getAngle(const engine::Vec2& a, const engine::Vec2& b) {
    engine::Vec2 d = a - b;
    float radians = d.getAngle();
    // Turns the counter-clockwise angle from the x axis into a clockwise one from straight down.
    // With a left of b, 180 becomes -270, then 90; with a straight below, -90 becomes 0.
    float degrees = -(radians * 57.29578f) - 90.0f;
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

float getDistance(const engine::Vec2& a, const engine::Vec2& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace Common
}  // namespace Vesk
