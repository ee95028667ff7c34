/*
 * Estimates text size without a font, from fixed advances scaled by the font size. layOut does the
 * shared work: it decodes UTF-8, breaks lines at newlines and at the width limit, and hands each
 * line's width to a callback, so measure and countLines agree on the number of lines. The font
 * name passed to measure is not used.
 */
#include "engine/core/TextMetrics.h"

#include <algorithm>

namespace engine {

namespace {
// Decodes one code point at index i and advances i; a bad byte counts as one (wide) character.
char32_t nextCodePoint(const std::string& text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The high bits of the lead byte give the length: 0xE4 is 1110 0100, so 3 bytes. 0 marks a
    // byte that cannot start a character.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (size_t k = 1; k < length; ++k) {
        unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so a newline that cuts a sequence short still breaks
            // the line.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += length;
    return cp;
}

// Calls line(width) for every laid-out line.
template <typename F>
void layOut(const std::string& text, float fontSize, float maxWidth, F line) {
    float width = 0.0f;
    bool empty = true;
    size_t i = 0;
    while (i < text.size()) {
        char32_t cp = nextCodePoint(text, i);
        if (cp == U'\n') {
            line(width);
            width = 0.0f;
            empty = true;
            continue;
        }
        float advance = TextMetrics::advance(cp, fontSize);
        // Breaks at any character, not at words: with maxWidth 25 and advances of 10, the third
        // character starts a new line. The empty check lets a character wider than the limit stand
        // alone without a blank line before it.
        if (maxWidth > 0.0f && !empty && width + advance > maxWidth) {
            line(width);
            width = 0.0f;
        }
        width += advance;
        empty = false;
    }
    // The last line has no newline to report it, so "a\n" counts as two lines.
    line(width);
}
}  // namespace

float TextMetrics::advance(char32_t cp, float fontSize) {
    if (cp < 0x20 || cp == 0x7F) return 0.0f;
    // Halfwidth katakana forms are as narrow as ASCII; other characters from 0x80 up, 0xFFFD for a
    // bad byte included, count as wide.
    if (cp < 0x7F || (cp >= 0xFF61 && cp <= 0xFF9F)) return NARROW_ADVANCE * fontSize;
    return WIDE_ADVANCE * fontSize;
}

Size TextMetrics::measure(const std::string& text, const std::string&, float fontSize, float maxWidth) {
    if (text.empty()) return Size::ZERO;
    float widest = 0.0f;
    size_t lines = 0;
    layOut(text, fontSize, maxWidth, [&](float width) {
        widest = std::max(widest, width);
        ++lines;
    });
    return Size(widest, static_cast<float>(lines) * LINE_HEIGHT * fontSize);
}

size_t TextMetrics::countLines(const std::string& text, float fontSize, float maxWidth) {
    if (text.empty()) return 0;
    size_t lines = 0;
    layOut(text, fontSize, maxWidth, [&](float) { ++lines; });
    return lines;
}

}  // namespace engine
