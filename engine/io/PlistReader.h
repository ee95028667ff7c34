#pragma once
// Reads XML property lists into PlistValue trees, and the "{x,y}" / "{{x,y},{w,h}}" strings
// that sprite sheets store points, sizes and rectangles in.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/io/PlistValue.h"

namespace engine {

class PlistReader {
public:
    // The file is found through FileUtils. Nothing, with a log line naming the file, when it is
    // missing, is not XML, or holds something that is not a property list.
    static std::optional<PlistValue> readFile(const std::string& file);
    // `name` only labels log lines.
    static std::optional<PlistValue> readBuffer(const char* data, size_t size, const std::string& name);

    // Strict: braces and commas exactly, optional spaces around numbers, finite numbers only.
    static std::optional<Vec2> parsePoint(std::string_view text);
    static std::optional<Size> parseSize(std::string_view text);
    static std::optional<Rect> parseRect(std::string_view text);
};

}  // namespace engine
