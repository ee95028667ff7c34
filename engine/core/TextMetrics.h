#pragma once
// Text measurement without glyphs: a fixed rule, so that measured titles give stable numbers.
//
// The rule, over UTF-8 code points at font size s (the font file does not matter):
// - advance: 0.5 s for a narrow character (U+0020..U+007E, and the half-width forms
//   U+FF61..U+FF9F), 0 for control characters (below U+0020, U+007F), 1.0 s for any other;
// - "\n" starts a new line; with a maximum width > 0 a line also breaks before the character
//   that would make it wider than the maximum (never leaving a line empty);
// - width: that of the widest line; height: number of lines x 1.25 s. The empty text is 0 x 0.
// Invalid UTF-8 bytes count as one wide character each.

#include <string>

#include "engine/base/Size.h"

namespace engine {

class TextMetrics {
public:
    static constexpr float NARROW_ADVANCE = 0.5f;
    static constexpr float WIDE_ADVANCE = 1.0f;
    static constexpr float LINE_HEIGHT = 1.25f;

    static Size measure(const std::string& text, const std::string& fontFile, float fontSize,
                        float maxWidth = 0.0f);
    // The advance of one code point at the size.
    static float advance(char32_t codePoint, float fontSize);
    static size_t countLines(const std::string& text, float fontSize, float maxWidth = 0.0f);
};

}  // namespace engine
