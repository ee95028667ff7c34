/*
 * Turns property-list XML into a tree of PlistValue, and parses the brace strings for points,
 * sizes and rectangles separately. File text goes through pugixml, then a converter walks the
 * elements recursively, building each container from its already converted children. The first
 * problem stops the whole walk: an empty result passes up through every level, and the message
 * stored at that moment is logged with the slash-separated path of the place. No partial tree is
 * handed out. The brace parsers share the strict number parsing used for real elements and report
 * failure by an empty result, without logging.
 */
#include "engine/io/PlistReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
// The result is a view into the caller's text, so it lives only as long as that text. Text made up
// of spaces alone gives an empty view.
std::string_view trim(std::string_view s) {
    const char* spaces = " \t\r\n";
    size_t first = s.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(spaces);
    return s.substr(first, last - first + 1);
}

std::optional<int64_t> parseInteger(std::string_view s) {
    s = trim(s);
    // std::from_chars takes a minus sign but not a plus sign, so a leading plus is dropped first:
    // "+12" reads as 12.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must use up all of the text. "12px" stops at the p and is refused, as are empty
    // text and values beyond 64 bits, which set ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<double> parseDouble(std::string_view s) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double value = 0.0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // std::from_chars accepts "inf" and "nan" as numbers, so the finite check is what keeps them
    // out of the tree and out of points and sizes.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Converts an element and its children; the first problem found ends the read.
class Converter {
public:
    // Empty until the first failure; readBuffer logs it once convert has returned nothing.
    std::string error;

    // Picks the conversion by tag name and calls itself through convertDict and convertArray for
    // children. The path serves only error messages: the third item of an array under "frames" is
    // "/frames/2", and the root is "".
    std::optional<PlistValue> convert(const pugi::xml_node& element, const std::string& path) {
        std::string_view tag = element.name();
        if (tag == "dict") return convertDict(element, path);
        if (tag == "array") return convertArray(element, path);
        if (tag == "true" || tag == "false") {
            // The tag name alone decides the value; text inside the element is ignored, but a
            // nested element is an error.
            if (!onlyText(element, path)) return std::nullopt;
            return PlistValue::fromBool(tag == "true");
        }
        if (tag == "string" || tag == "date" || tag == "data") {
            if (!onlyText(element, path)) return std::nullopt;
            std::string text = element.text().get();
            // Base64 data is often wrapped over several lines; its spaces mean nothing.
            if (tag != "string") text = std::string(trim(text));
            return PlistValue::fromString(std::move(text));
        }
        if (tag == "integer") {
            if (!onlyText(element, path)) return std::nullopt;
            auto value = parseInteger(element.text().get());
            if (!value) return fail(path, "<integer> holds \"" + std::string(element.text().get()) + "\"");
            return PlistValue::fromInteger(*value);
        }
        if (tag == "real") {
            if (!onlyText(element, path)) return std::nullopt;
            auto value = parseDouble(element.text().get());
            if (!value) return fail(path, "<real> holds \"" + std::string(element.text().get()) + "\"");
            return PlistValue::fromReal(*value);
        }
        return fail(path, "unknown element <" + std::string(tag) + ">");
    }

private:
    // Returning std::nullopt_t lets a caller with any optional result fail in one return
    // statement. A message already stored is kept, so the reported problem is the first one met.
    std::nullopt_t fail(const std::string& path, const std::string& what) {
        if (error.empty()) error = what + " at " + (path.empty() ? "/" : path);
        return std::nullopt;
    }

    // Reading an element's text would silently pass over nested elements, so those are refused
    // before the text is used. Comments inside the element are allowed.
    bool onlyText(const pugi::xml_node& element, const std::string& path) {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) {
                fail(path, "<" + std::string(element.name()) + "> holds an element");
                return false;
            }
        }
        return true;
    }

    // Blank text does not count as stray: the parse options keep the blank in a dict or array that
    // holds nothing else, and such a container must still read as empty.
    static bool isStrayText(const pugi::xml_node& node) {
        return (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) && !trim(node.value()).empty();
    }

    std::optional<PlistValue> convertDict(const pugi::xml_node& element, const std::string& path) {
        PlistValue::Dict entries;
        // Keys and values are ordered siblings: <key>a</key><integer>1</integer><key>b</key>...
        pugi::xml_node node = element.first_child();
        // Each round takes one key and its value, then goes on after the value. With the siblings
        // above, the first round stores a = 1 and the second starts at key b. A repeated key is
        // stored again, and PlistValue::find then returns the earlier entry.
        while (node) {
            if (isStrayText(node)) return fail(path, "text in <dict>");
            if (node.type() != pugi::node_element) {
                node = node.next_sibling();
                continue;
            }
            if (std::strcmp(node.name(), "key") != 0) return fail(path, "<dict> value without a <key>");
            std::string key = node.text().get();
            pugi::xml_node value = node.next_sibling();
            // Comments may stand between a key and its value, so the search goes on to the next
            // element and fails only on real text.
            while (value && value.type() != pugi::node_element) {
                if (isStrayText(value)) return fail(path, "text in <dict>");
                value = value.next_sibling();
            }
            std::string childPath = path + "/" + key;
            // Another key where the value belongs means that this key has none. Without this check
            // the pairing would slip by one, with key names taken for values.
            if (!value || std::strcmp(value.name(), "key") == 0) return fail(childPath, "<key> without a value");
            auto converted = convert(value, childPath);
            if (!converted) return std::nullopt;
            entries.emplace_back(std::move(key), std::move(*converted));
            node = value.next_sibling();
        }
        return PlistValue::fromDict(std::move(entries));
    }

    std::optional<PlistValue> convertArray(const pugi::xml_node& element, const std::string& path) {
        PlistValue::Array items;
        for (pugi::xml_node node = element.first_child(); node; node = node.next_sibling()) {
            if (isStrayText(node)) return fail(path, "text in <array>");
            if (node.type() != pugi::node_element) continue;
            // The index in the path counts converted items, so comments between them do not shift
            // it.
            auto converted = convert(node, path + "/" + std::to_string(items.size()));
            if (!converted) return std::nullopt;
            items.push_back(std::move(*converted));
        }
        return PlistValue::fromArray(std::move(items));
    }
};

// Reads "{a,b}" from the front of text; advances past it.
std::optional<std::pair<float, float>> readPair(std::string_view& text) {
    text = trim(text);
    if (text.empty() || text.front() != '{') return std::nullopt;
    // The opening brace is at index 0, so close is at least 1 and the length below cannot wrap
    // around. For "{3,4}" close is 4 and the inside is the 3 characters "3,4".
    size_t close = text.find('}');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inside = text.substr(1, close - 1);
    size_t comma = inside.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto a = parseDouble(inside.substr(0, comma));
    // Everything after the first comma must be one number, so "{1,2,3}" fails on "2,3".
    auto b = parseDouble(inside.substr(comma + 1));
    if (!a || !b) return std::nullopt;
    // Moves the caller's view past the closing brace, which lets parseRect go on with what follows
    // the first pair.
    text.remove_prefix(close + 1);
    return std::make_pair(static_cast<float>(*a), static_cast<float>(*b));
}

// The view is passed by value, so advancing it leaves the caller's copy alone. Whatever remains
// after the pair must be blank: "{1,2} " passes, "{1,2}x" does not.
std::optional<std::pair<float, float>> readWholePair(std::string_view text) {
    auto pair = readPair(text);
    if (!pair || !trim(text).empty()) return std::nullopt;
    return pair;
}
}  // namespace

std::optional<PlistValue> PlistReader::readFile(const std::string& file) {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        log("%s: property list not found", file.c_str());
        return std::nullopt;
    }
    // The resolved path is used for reading, while log lines carry the name the caller asked for.
    std::vector<unsigned char> data = FileUtils::getInstance().getDataFromFile(path);
    return readBuffer(reinterpret_cast<const char*>(data.data()), data.size(), file);
}

std::optional<PlistValue> PlistReader::readBuffer(const char* data, size_t size, const std::string& name) {
    pugi::xml_document document;
    // By default pugixml drops text that is only white space. The extra flag keeps it when it is
    // the sole child, so a string element holding one space yields " " instead of "".
    pugi::xml_parse_result result = document.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        log("%s: not XML: %s at offset %lld", name.c_str(), result.description(),
            static_cast<long long>(result.offset));
        return std::nullopt;
    }
    pugi::xml_node top = document.document_element();
    if (!top) {
        log("%s: not a property list: no root element", name.c_str());
        return std::nullopt;
    }
    // The plist wrapper is optional: a document whose root is itself a dict or another value
    // element is converted directly. Inside a wrapper, the first element is the value.
    if (std::strcmp(top.name(), "plist") == 0) {
        pugi::xml_node inner = top.first_child();
        while (inner && inner.type() != pugi::node_element) inner = inner.next_sibling();
        if (!inner) {
            log("%s: not a property list: empty <plist>", name.c_str());
            return std::nullopt;
        }
        top = inner;
    }
    // A new converter for each read, since a stored error is never cleared.
    Converter converter;
    std::optional<PlistValue> value = converter.convert(top, "");
    if (!value) log("%s: not a property list: %s", name.c_str(), converter.error.c_str());
    return value;
}

std::optional<Vec2> PlistReader::parsePoint(std::string_view text) {
    auto pair = readWholePair(text);
    if (!pair) return std::nullopt;
    return Vec2(pair->first, pair->second);
}

std::optional<Size> PlistReader::parseSize(std::string_view text) {
    auto pair = readWholePair(text);
    if (!pair) return std::nullopt;
    return Size(pair->first, pair->second);
}

std::optional<Rect> PlistReader::parseRect(std::string_view text) {
    text = trim(text);
    // One character cannot be both braces, so passing this check means at least two characters,
    // and the size minus 2 below cannot wrap around.
    if (text.empty() || text.front() != '{' || text.back() != '}') return std::nullopt;
    std::string_view inside = text.substr(1, text.size() - 2);
    // For "{{1,2},{3,4}}" the inside is "{1,2},{3,4}". The first readPair leaves ",{3,4}", the
    // comma is removed, and the second readPair leaves nothing.
    auto origin = readPair(inside);
    if (!origin) return std::nullopt;
    inside = trim(inside);
    if (inside.empty() || inside.front() != ',') return std::nullopt;
    inside.remove_prefix(1);
    auto size = readPair(inside);
    if (!size || !trim(inside).empty()) return std::nullopt;
    return Rect(origin->first, origin->second, size->first, size->second);
}

}  // namespace engine
