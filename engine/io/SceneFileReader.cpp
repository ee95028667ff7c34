#include "engine/io/SceneFileReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
using json = nlohmann::json;
using Type = SceneFileNode::Type;

// Keeps the parser's message, which parse(..., false) throws away.
class ErrorCatcher : public nlohmann::json_sax<json> {
public:
    std::string message;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (!message.empty() && message.front() == '[') {
            size_t close = message.find("] ");
            if (close != std::string::npos) message.erase(0, close + 2);
        }
        return false;
    }
};

std::string parserMessage(const std::string& text) {
    ErrorCatcher catcher;
    json::sax_parse(text, &catcher, nlohmann::detail::input_format_t::json, true, false);
    return catcher.message.empty() ? "unknown parse error" : catcher.message;
}

// One JSON-pointer step, escaped as RFC 6901 asks.
std::string pointerStep(const std::string& key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return "/" + escaped;
}

enum Field : unsigned {
    Common = 1u << 0,
    Touch = 1u << 1,
    Picture = 1u << 2,
    ButtonFiles = 1u << 3,
    NineSliced = 1u << 4,
    Title = 1u << 5,
    TextString = 1u << 6,
    Scrolling = 1u << 7,
    PictureSource = 1u << 8,
};

unsigned fieldsOf(Type type) {
    unsigned widget = Common | Touch;
    switch (type) {
        case Type::Node:
        case Type::Layer: return Common;
        case Type::Widget: return widget;
        case Type::ImageView: return widget | Picture | PictureSource | NineSliced;
        case Type::Button: return widget | Picture | PictureSource | ButtonFiles | NineSliced | Title;
        case Type::Text: return widget | TextString;
        case Type::Sprite: return Common | Picture | PictureSource;
        case Type::ParticleSystemQuad: return Common | Picture;
        case Type::ScrollView:
        case Type::ListView: return widget | Scrolling;
    }
    return Common;
}

unsigned groupOf(const std::string& key) {
    static const std::set<std::string> common = {"type",    "name",    "tag",      "position", "anchor",
                                                 "size",    "scale",   "scaleX",   "scaleY",   "rotation",
                                                 "visible", "opacity", "color",    "z",        "cascadeOpacity",
                                                 "cascadeColor", "children"};
    if (common.count(key)) return Common;
    if (key == "touchEnabled") return Touch;
    if (key == "file") return Picture;
    if (key == "fileType") return PictureSource;
    if (key == "pressedFile" || key == "disabledFile") return ButtonFiles;
    if (key == "nineSlice") return NineSliced;
    if (key == "title") return Title;
    if (key == "text") return TextString;
    if (key == "innerSize" || key == "direction" || key == "bounce" || key == "clipping") return Scrolling;
    return 0;
}

// Validates while it converts; the first problem is kept and ends the read.
class Reader {
public:
    std::string error;

    bool node(const json& value, const std::string& path, SceneFileNode& out) {
        if (!value.is_object()) return fail(path, "expected a node object");
        auto typeIt = value.find("type");
        if (typeIt == value.end()) return fail(path, "missing \"type\"");
        if (!typeIt->is_string()) return fail(path + "/type", "expected a string");
        std::optional<Type> type = SceneFileNode::typeFromName(typeIt->get_ref<const std::string&>());
        if (!type) return fail(path + "/type", "unknown node type \"" + typeIt->get_ref<const std::string&>() + "\"");
        out = SceneFileNode::withDefaults(*type);

        unsigned allowed = fieldsOf(*type);
        for (auto it = value.begin(); it != value.end(); ++it) {
            unsigned group = groupOf(it.key());
            std::string where = path + pointerStep(it.key());
            if (group == 0) return fail(where, "unknown field");
            if ((group & allowed) == 0) {
                return fail(where, std::string("not a field of ") + SceneFileNode::typeName(*type));
            }
        }

        bool ok = text(value, path, "name", out.name) && integer(value, path, "tag", out.tag) &&
                  point(value, path, "position", out.position) && point(value, path, "anchor", out.anchor) &&
                  optionalSize(value, path, "size", out.size) && scale(value, path, out) &&
                  number(value, path, "rotation", out.rotation) && flag(value, path, "visible", out.visible) &&
                  byte(value, path, "opacity", out.opacity) && color(value, path, "color", out.color) &&
                  integer(value, path, "z", out.z) && flag(value, path, "touchEnabled", out.touchEnabled) &&
                  flag(value, path, "cascadeOpacity", out.cascadeOpacity) &&
                  flag(value, path, "cascadeColor", out.cascadeColor) && text(value, path, "file", out.file) &&
                  text(value, path, "pressedFile", out.pressedFile) &&
                  text(value, path, "disabledFile", out.disabledFile) && nineSlice(value, path, out.nineSlice) &&
                  style(value, path, "title", "text", out.title) && style(value, path, "text", "string", out.text) &&
                  optionalSize(value, path, "innerSize", out.innerSize) && direction(value, path, out.direction) &&
                  fileType(value, path, out.pictureFromFrames) &&
                  flag(value, path, "bounce", out.bounce) && flag(value, path, "clipping", out.clipping);
        if (!ok) return false;
        if (!out.innerSize && (out.type == Type::ScrollView || out.type == Type::ListView)) out.innerSize = out.size;

        auto children = value.find("children");
        if (children == value.end()) return true;
        if (!children->is_array()) return fail(path + "/children", "expected an array of nodes");
        out.children.resize(children->size());
        for (size_t i = 0; i < children->size(); ++i) {
            if (!node((*children)[i], path + "/children/" + std::to_string(i), out.children[i])) return false;
        }
        return true;
    }

private:
    bool fail(const std::string& path, const std::string& what) {
        if (error.empty()) error = (path.empty() ? "/" : path) + ": " + what;
        return false;
    }

    // Each reader leaves the field alone when the key is absent.
    static const json* field(const json& object, const char* key) {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    static bool isNumber(const json& v) {
        return v.is_number() && std::isfinite(v.get<double>());
    }

    bool text(const json& object, const std::string& path, const char* key, std::string& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!v->is_string()) return fail(path + "/" + key, "expected a string");
        out = v->get<std::string>();
        return true;
    }

    bool flag(const json& object, const std::string& path, const char* key, bool& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!v->is_boolean()) return fail(path + "/" + key, "expected true or false");
        out = v->get<bool>();
        return true;
    }

    bool number(const json& object, const std::string& path, const char* key, float& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!isNumber(*v)) return fail(path + "/" + key, "expected a number");
        out = v->get<float>();
        return true;
    }

    bool integer(const json& object, const std::string& path, const char* key, int& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (v->is_number_unsigned()) {
            if (v->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                return fail(path + "/" + key, "expected an integer");
            }
            out = static_cast<int>(v->get<uint64_t>());
            return true;
        }
        if (!v->is_number_integer()) return fail(path + "/" + key, "expected an integer");
        int64_t i = v->get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            return fail(path + "/" + key, "expected an integer");
        }
        out = static_cast<int>(i);
        return true;
    }

    static bool isByte(const json& v) {
        return v.is_number_unsigned() && v.get<uint64_t>() <= 255;
    }

    bool byte(const json& object, const std::string& path, const char* key, int& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!isByte(*v)) return fail(path + "/" + key, "expected an integer from 0 to 255");
        out = static_cast<int>(v->get<uint64_t>());
        return true;
    }

    static bool isNumbers(const json& v, size_t count) {
        if (!v.is_array() || v.size() != count) return false;
        for (const json& item : v) {
            if (!isNumber(item)) return false;
        }
        return true;
    }

    bool point(const json& object, const std::string& path, const char* key, Vec2& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!isNumbers(*v, 2)) return fail(path + "/" + key, "expected [x, y]");
        out = Vec2((*v)[0].get<float>(), (*v)[1].get<float>());
        return true;
    }

    bool optionalSize(const json& object, const std::string& path, const char* key, std::optional<Size>& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!isNumbers(*v, 2) || (*v)[0].get<double>() < 0.0 || (*v)[1].get<double>() < 0.0) {
            return fail(path + "/" + key, "expected [w, h], neither negative");
        }
        out = Size((*v)[0].get<float>(), (*v)[1].get<float>());
        return true;
    }

    bool color(const json& object, const std::string& path, const char* key, Color3B& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!v->is_array() || v->size() != 3 || !isByte((*v)[0]) || !isByte((*v)[1]) || !isByte((*v)[2])) {
            return fail(path + "/" + key, "expected [r, g, b], each an integer from 0 to 255");
        }
        out = Color3B(static_cast<uint8_t>((*v)[0].get<uint64_t>()), static_cast<uint8_t>((*v)[1].get<uint64_t>()),
                      static_cast<uint8_t>((*v)[2].get<uint64_t>()));
        return true;
    }

    // "scale" sets both; "scaleX" / "scaleY" then override one each.
    bool scale(const json& object, const std::string& path, SceneFileNode& out) {
        float both = 1.0f;
        bool hasBoth = object.contains("scale");
        if (!number(object, path, "scale", both)) return false;
        if (hasBoth) out.scaleX = out.scaleY = both;
        return number(object, path, "scaleX", out.scaleX) && number(object, path, "scaleY", out.scaleY);
    }

    bool onlyKeys(const json& object, const std::string& path, std::initializer_list<const char*> keys) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) return fail(path + pointerStep(it.key()), "unknown field");
        }
        return true;
    }

    bool nineSlice(const json& object, const std::string& path, SceneFileNode::NineSlice& out) {
        const json* v = field(object, "nineSlice");
        if (!v) return true;
        std::string where = path + "/nineSlice";
        if (!v->is_object()) return fail(where, "expected an object");
        if (!onlyKeys(*v, where, {"enabled", "insets"}) || !flag(*v, where, "enabled", out.enabled)) return false;
        const json* insets = field(*v, "insets");
        if (!insets) return true;
        bool ok = isNumbers(*insets, 4);
        for (size_t i = 0; ok && i < 4; ++i) ok = (*insets)[i].get<double>() >= 0.0;
        if (!ok) return fail(where + "/insets", "expected [left, top, right, bottom], none negative");
        out.left = (*insets)[0].get<float>();
        out.top = (*insets)[1].get<float>();
        out.right = (*insets)[2].get<float>();
        out.bottom = (*insets)[3].get<float>();
        return true;
    }

    bool style(const json& object, const std::string& path, const char* key, const char* textKey,
               SceneFileNode::TextStyle& out) {
        const json* v = field(object, key);
        if (!v) return true;
        std::string where = path + "/" + key;
        if (!v->is_object()) return fail(where, "expected an object");
        if (!onlyKeys(*v, where, {textKey, "font", "size", "color"})) return false;
        if (!text(*v, where, textKey, out.text) || !text(*v, where, "font", out.font) ||
            !number(*v, where, "size", out.size) || !color(*v, where, "color", out.color)) {
            return false;
        }
        if (out.size <= 0.0f) return fail(where + "/size", "expected a positive number");
        return true;
    }

    bool fileType(const json& object, const std::string& path, bool& fromFrames) {
        const json* v = field(object, "fileType");
        if (!v) return true;
        if (v->is_string() && (*v == "file" || *v == "frame")) {
            fromFrames = *v == "frame";
            return true;
        }
        return fail(path + "/fileType", "expected \"file\" or \"frame\"");
    }

    bool direction(const json& object, const std::string& path, SceneFileNode::Direction& out) {
        const json* v = field(object, "direction");
        if (!v) return true;
        using Direction = SceneFileNode::Direction;
        if (v->is_string()) {
            const std::string& s = v->get_ref<const std::string&>();
            if (s == "none") out = Direction::None;
            else if (s == "vertical") out = Direction::Vertical;
            else if (s == "horizontal") out = Direction::Horizontal;
            else if (s == "both") out = Direction::Both;
            else return fail(path + "/direction", "expected \"none\", \"vertical\", \"horizontal\" or \"both\"");
            return true;
        }
        return fail(path + "/direction", "expected \"none\", \"vertical\", \"horizontal\" or \"both\"");
    }
};
}  // namespace

std::unique_ptr<SceneFileNode> SceneFileReader::readFile(const std::string& file) {
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(file);
    if (path.empty()) {
        log("%s: scene file not found", file.c_str());
        return nullptr;
    }
    return readString(files.getStringFromFile(path), file);
}

std::unique_ptr<SceneFileNode> SceneFileReader::readString(const std::string& text, const std::string& name) {
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        log("%s: not JSON: %s", name.c_str(), parserMessage(text).c_str());
        return nullptr;
    }
    auto root = std::make_unique<SceneFileNode>();
    Reader reader;
    if (!reader.node(document, "", *root)) {
        log("%s: %s", name.c_str(), reader.error.c_str());
        return nullptr;
    }
    return root;
}

}  // namespace engine
