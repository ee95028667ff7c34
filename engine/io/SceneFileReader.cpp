/*
 * Turns JSON text into a tree of SceneFileNode, or into null when anything is wrong. readFile
 * finds and loads the text and hands it to readString, which parses it under a depth limit and
 * then lets one Reader walk the document from the root down. The walk checks and converts in the
 * same pass: each failure returns false up through all the callers, so a half-filled tree is
 * dropped and not handed out. Place tracks where the walk is, and the Field masks decide which
 * keys a node type may carry.
 */
#include "engine/io/SceneFileReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
using json = nlohmann::json;
using Type = SceneFileNode::Type;

// Keeps the parser's message, which parse(..., false) throws away.
class ErrorCatcher : public nlohmann::json_sax<json> {
public:
    // Stays empty until parse_error runs, which parserMessage reads as "no message".
    std::string message;

    // True tells the parser to go on; the values themselves are dropped, as only the error text is
    // wanted.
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
    // Called by the parser at the first syntax error; returning false ends the parse there.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (!message.empty() && message.front() == '[') {
            // The erase count takes in the bracket and the blank after it: in "[a] b" close is 2,
            // so four characters go and "b" is left.
            size_t close = message.find("] ");
            if (close != std::string::npos) message.erase(0, close + 2);
        }
        return false;
    }
};

// Parses the text a second time, which costs nothing for good files because readString calls it
// only after a parse has failed.
std::string parserMessage(const std::string& text) {
    ErrorCatcher catcher;
    // The flags repeat the settings of the first parse, so both stop at the same error: true
    // refuses text after the end of the document, false refuses comments.
    json::sax_parse(text, &catcher, nlohmann::detail::input_format_t::json, true, false);
    return catcher.message.empty() ? "unknown parse error" : catcher.message;
}

// One JSON-pointer step, escaped as RFC 6901 asks.
std::string pointerStep(const std::string& key) {
    // Built character by character so that a "~" put in by one replacement is not escaped again by
    // the other: "a/b~c" becomes "/a~1b~0c".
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

// A place in the document, as steps up to the root; its text is made only when an error is
// reported, not for every node and field read.
struct Place {
    // Null marks the root. A Place owns neither its parent nor its key, so both must outlive it;
    // that holds because parents sit in the frames of the calling functions, and keys are literals
    // or strings inside the parsed document.
    const Place* parent = nullptr;
    std::string_view key;  // an object key, or empty for an array index
    size_t index = 0;
    // Needed because "" is a legal object key, so an empty key alone does not prove an array
    // index.
    bool isIndex = false;

    Place() = default;
    Place(const Place& up, std::string_view k) : parent(&up), key(k) {}
    Place(const Place& up, size_t i) : parent(&up), index(i), isIndex(true) {}

    std::string text() const {
        std::vector<const Place*> steps;
        // Collects the steps from the innermost outwards and stops before the root, which adds
        // none; the loop below turns them round. For /children/2/position the order here is
        // position, 2, children. The root itself gives an empty text.
        for (const Place* p = this; p->parent; p = p->parent) steps.push_back(p);
        std::string out;
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
            out += (*it)->isIndex ? "/" + std::to_string((*it)->index) : pointerStep(std::string((*it)->key));
        }
        return out;
    }
};

// One bit for each group of keys that node types share. fieldsOf gives the groups a type accepts,
// groupOf the single group of a key, and a key is allowed when the two have a bit in common.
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

// The mask of key groups a node of this type may carry; Reader::node refuses a key whose group is
// not in it.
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
        // Takes a "file" but no "fileType", so a particle node that carries "fileType" is refused.
        case Type::ParticleSystemQuad: return Common | Picture;
        case Type::ScrollView:
        case Type::ListView: return widget | Scrolling;
    }
    return Common;
}

// Zero means that no node type knows the key. A new key needs an entry here and a reader in
// Reader::node: without the entry each file using it is refused, without the reader its value is
// accepted and ignored.
unsigned groupOf(const std::string& key) {
    static const std::set<std::string> common = {"type",    "name",    "tag",      "position", "anchor",
                                                 "size",    "scale",   "scaleX",   "scaleY",   "rotation",
                                                 "visible", "opacity", "color",    "z",        "cascadeOpacity",
                                                 "cascadeColor", "children"};
    // "children" is in this set only to pass the key check; Reader::node reads it apart from the
    // other fields.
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
    // Empty until fail stores the first problem, as place and reason.
    std::string error;
    // Kept apart from error because a tree that is too deep is logged by logTooDeep, without a
    // place.
    bool tooDeep = false;

    // level: 1 for the root.
    bool node(const json& value, const Place& at, int level, SceneFileNode& out) {
        // Checked before anything of the value is read, so the recursion ends at the first node
        // past the limit.
        if (level > Node::MAX_TREE_DEPTH) {
            tooDeep = true;
            return false;
        }
        if (!value.is_object()) return fail(at, "expected a node object");
        // The type has to be known first: it selects the defaults and the set of allowed keys.
        auto typeIt = value.find("type");
        if (typeIt == value.end()) return fail(at, "missing \"type\"");
        if (!typeIt->is_string()) return fail(Place(at, "type"), "expected a string");
        std::optional<Type> type = SceneFileNode::typeFromName(typeIt->get_ref<const std::string&>());
        if (!type) return fail(Place(at, "type"), "unknown node type \"" + typeIt->get_ref<const std::string&>() + "\"");
        // Replaces the whole of out, so this must come before any field is read. Fields the file
        // leaves out keep these defaults.
        out = SceneFileNode::withDefaults(*type);

        unsigned allowed = fieldsOf(*type);
        // Refuses foreign keys before any value is read, which lets the chain below try every
        // reader on every type. For a Sprite allowed is 1 + 4 + 256 = 261; "title" is 32, shares
        // no bit with it, and is refused. The library keeps object keys sorted, so with two bad
        // keys the alphabetically first one is reported.
        for (auto it = value.begin(); it != value.end(); ++it) {
            unsigned group = groupOf(it.key());
            if (group == 0) return fail(Place(at, it.key()), "unknown field");
            if ((group & allowed) == 0) {
                return fail(Place(at, it.key()), std::string("not a field of ") + SceneFileNode::typeName(*type));
            }
        }

        // The chain stops at the first reader that fails, so the order here decides which of
        // several bad values is reported.
        bool ok = text(value, at, "name", out.name) && integer(value, at, "tag", out.tag) &&
                  point(value, at, "position", out.position) && point(value, at, "anchor", out.anchor) &&
                  optionalSize(value, at, "size", out.size) && scale(value, at, out) &&
                  number(value, at, "rotation", out.rotation) && flag(value, at, "visible", out.visible) &&
                  byte(value, at, "opacity", out.opacity) && color(value, at, "color", out.color) &&
                  integer(value, at, "z", out.z) && flag(value, at, "touchEnabled", out.touchEnabled) &&
                  flag(value, at, "cascadeOpacity", out.cascadeOpacity) &&
                  flag(value, at, "cascadeColor", out.cascadeColor) && text(value, at, "file", out.file) &&
                  text(value, at, "pressedFile", out.pressedFile) &&
                  text(value, at, "disabledFile", out.disabledFile) && nineSlice(value, at, out.nineSlice) &&
                  style(value, at, "title", "text", out.title) && style(value, at, "text", "string", out.text) &&
                  optionalSize(value, at, "innerSize", out.innerSize) && direction(value, at, out.direction) &&
                  fileType(value, at, out.pictureFromFrames) &&
                  flag(value, at, "bounce", out.bounce) && flag(value, at, "clipping", out.clipping);
        if (!ok) return false;
        // Must follow the chain, since it needs both sizes as read. With neither in the file
        // innerSize stays unset.
        if (!out.innerSize && (out.type == Type::ScrollView || out.type == Type::ListView)) out.innerSize = out.size;

        auto children = value.find("children");
        if (children == value.end()) return true;
        // A named local, because the Place of each child points to it during the recursion.
        const Place childrenAt(at, "children");
        if (!children->is_array()) return fail(childrenAt, "expected an array of nodes");
        // Sized once before the recursion, so the reference to each element stays valid while its
        // subtree is filled in.
        out.children.resize(children->size());
        for (size_t i = 0; i < children->size(); ++i) {
            if (!node((*children)[i], Place(childrenAt, i), level + 1, out.children[i])) return false;
        }
        return true;
    }

private:
    // Returns false in every case, so that callers can report and leave in one statement. The root
    // has an empty place text and is shown as "/".
    bool fail(const Place& at, const std::string& what) {
        if (error.empty()) {
            std::string where = at.text();
            error = (where.empty() ? "/" : where) + ": " + what;
        }
        return false;
    }

    // Each reader leaves the field alone when the key is absent.
    static const json* field(const json& object, const char* key) {
        // Points into the document and copies nothing. A key whose value is JSON null counts as
        // present, so "tag": null is refused by the type check and does not fall back to the
        // default.
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // Integers and decimals both pass, so 3 and 3.0 are equally good for a float field.
    static bool isNumber(const json& v) {
        return v.is_number() && std::isfinite(v.get<double>());
    }

    bool text(const json& object, const Place& at, const char* key, std::string& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!v->is_string()) return fail(Place(at, key), "expected a string");
        out = v->get<std::string>();
        return true;
    }

    bool flag(const json& object, const Place& at, const char* key, bool& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!v->is_boolean()) return fail(Place(at, key), "expected true or false");
        out = v->get<bool>();
        return true;
    }

    bool number(const json& object, const Place& at, const char* key, float& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!isNumber(*v)) return fail(Place(at, key), "expected a number");
        out = v->get<float>();
        return true;
    }

    bool integer(const json& object, const Place& at, const char* key, int& out) {
        const json* v = field(object, key);
        if (!v) return true;
        // The parser stores non-negative integers as unsigned and negative ones as signed. The
        // unsigned ones are compared as such, because 18446744073709551615 read as int64_t would
        // turn into -1 and pass the range check below.
        if (v->is_number_unsigned()) {
            if (v->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                return fail(Place(at, key), "expected an integer");
            }
            out = static_cast<int>(v->get<uint64_t>());
            return true;
        }
        // Negative integers get past this line; a decimal does not, not even 3.0.
        if (!v->is_number_integer()) return fail(Place(at, key), "expected an integer");
        int64_t i = v->get<int64_t>();
        // Compared in 64 bits before the cast, which would otherwise change a value that int
        // cannot hold.
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            return fail(Place(at, key), "expected an integer");
        }
        out = static_cast<int>(i);
        return true;
    }

    // Relies on the parser storing non-negative integers as unsigned: -1 and 1.0 fail by their
    // kind, 256 by its value.
    static bool isByte(const json& v) {
        return v.is_number_unsigned() && v.get<uint64_t>() <= 255;
    }

    bool byte(const json& object, const Place& at, const char* key, int& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!isByte(*v)) return fail(Place(at, key), "expected an integer from 0 to 255");
        out = static_cast<int>(v->get<uint64_t>());
        return true;
    }

    // The count must match exactly: [1, 2, 3] is not a point. Callers run this before they index
    // the array, so their fixed indices exist and hold numbers.
    static bool isNumbers(const json& v, size_t count) {
        if (!v.is_array() || v.size() != count) return false;
        for (const json& item : v) {
            if (!isNumber(item)) return false;
        }
        return true;
    }

    bool point(const json& object, const Place& at, const char* key, Vec2& out) {
        const json* v = field(object, key);
        if (!v) return true;
        if (!isNumbers(*v, 2)) return fail(Place(at, key), "expected [x, y]");
        out = Vec2((*v)[0].get<float>(), (*v)[1].get<float>());
        return true;
    }

    // Leaves out unset when the key is absent, so that later steps can tell "no size given" from a
    // size of 0 x 0, which is allowed.
    bool optionalSize(const json& object, const Place& at, const char* key, std::optional<Size>& out) {
        const json* v = field(object, key);
        if (!v) return true;
        // The shape test has to stand first, as the two comparisons index the array.
        if (!isNumbers(*v, 2) || (*v)[0].get<double>() < 0.0 || (*v)[1].get<double>() < 0.0) {
            return fail(Place(at, key), "expected [w, h], neither negative");
        }
        out = Size((*v)[0].get<float>(), (*v)[1].get<float>());
        return true;
    }

    bool color(const json& object, const Place& at, const char* key, Color3B& out) {
        const json* v = field(object, key);
        if (!v) return true;
        // The array and length tests guard the three element reads after them.
        if (!v->is_array() || v->size() != 3 || !isByte((*v)[0]) || !isByte((*v)[1]) || !isByte((*v)[2])) {
            return fail(Place(at, key), "expected [r, g, b], each an integer from 0 to 255");
        }
        out = Color3B(static_cast<uint8_t>((*v)[0].get<uint64_t>()), static_cast<uint8_t>((*v)[1].get<uint64_t>()),
                      static_cast<uint8_t>((*v)[2].get<uint64_t>()));
        return true;
    }

    // "scale" sets both; "scaleX" / "scaleY" then override one each.
    bool scale(const json& object, const Place& at, SceneFileNode& out) {
        float both = 1.0f;
        // Without this test a file that has no "scale" would overwrite the type's default scales
        // with 1. With "scale": 2 and "scaleY": 3 both become 2 first, then scaleY becomes 3 and
        // scaleX stays 2.
        bool hasBoth = object.contains("scale");
        if (!number(object, at, "scale", both)) return false;
        if (hasBoth) out.scaleX = out.scaleY = both;
        return number(object, at, "scaleX", out.scaleX) && number(object, at, "scaleY", out.scaleY);
    }

    // Does for nested objects what groupOf does for a node's own keys, so a misspelt key inside
    // "title" or "nineSlice" is reported too. An empty object passes.
    bool onlyKeys(const json& object, const Place& at, std::initializer_list<const char*> keys) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) return fail(Place(at, it.key()), "unknown field");
        }
        return true;
    }

    // Both keys are optional: without "insets" the four margins keep their defaults, even when
    // "enabled" is set.
    bool nineSlice(const json& object, const Place& at, SceneFileNode::NineSlice& out) {
        const json* v = field(object, "nineSlice");
        if (!v) return true;
        const Place where(at, "nineSlice");
        if (!v->is_object()) return fail(where, "expected an object");
        if (!onlyKeys(*v, where, {"enabled", "insets"}) || !flag(*v, where, "enabled", out.enabled)) return false;
        const json* insets = field(*v, "insets");
        if (!insets) return true;
        bool ok = isNumbers(*insets, 4);
        // Starts from the shape test, so elements are read only when there are four numbers; [4,
        // 4, 4, -1] fails at i = 3.
        for (size_t i = 0; ok && i < 4; ++i) ok = (*insets)[i].get<double>() >= 0.0;
        if (!ok) return fail(Place(where, "insets"), "expected [left, top, right, bottom], none negative");
        out.left = (*insets)[0].get<float>();
        out.top = (*insets)[1].get<float>();
        out.right = (*insets)[2].get<float>();
        out.bottom = (*insets)[3].get<float>();
        return true;
    }

    // Serves a button's "title" and a text node's "text", which differ only in the key that holds
    // the string: "text" in the first, "string" in the second. The other's key is refused as
    // unknown.
    bool style(const json& object, const Place& at, const char* key, const char* textKey,
               SceneFileNode::TextStyle& out) {
        const json* v = field(object, key);
        if (!v) return true;
        const Place where(at, key);
        if (!v->is_object()) return fail(where, "expected an object");
        if (!onlyKeys(*v, where, {textKey, "font", "size", "color"})) return false;
        if (!text(*v, where, textKey, out.text) || !text(*v, where, "font", out.font) ||
            !number(*v, where, "size", out.size) || !color(*v, where, "color", out.color)) {
            return false;
        }
        // Tested after the read, so 0 is refused as well as a negative size. An absent style
        // object has returned earlier and is not tested.
        if (out.size <= 0.0f) return fail(Place(where, "size"), "expected a positive number");
        return true;
    }

    bool fileType(const json& object, const Place& at, bool& fromFrames) {
        const json* v = field(object, "fileType");
        if (!v) return true;
        // The match is exact, so "Frame" is refused. Either accepted word writes fromFrames,
        // whatever the default was.
        if (v->is_string() && (*v == "file" || *v == "frame")) {
            fromFrames = *v == "frame";
            return true;
        }
        return fail(Place(at, "fileType"), "expected \"file\" or \"frame\"");
    }

    bool direction(const json& object, const Place& at, SceneFileNode::Direction& out) {
        const json* v = field(object, "direction");
        if (!v) return true;
        using Direction = SceneFileNode::Direction;
        // Words are matched with their case; an unknown word and a value that is no string end in
        // the same message.
        if (v->is_string()) {
            const std::string& s = v->get_ref<const std::string&>();
            if (s == "none") out = Direction::None;
            else if (s == "vertical") out = Direction::Vertical;
            else if (s == "horizontal") out = Direction::Horizontal;
            else if (s == "both") out = Direction::Both;
            else return fail(Place(at, "direction"), "expected \"none\", \"vertical\", \"horizontal\" or \"both\"");
            return true;
        }
        return fail(Place(at, "direction"), "expected \"none\", \"vertical\", \"horizontal\" or \"both\"");
    }
};
// Shared by the two places where depth is caught: the parser callback and Reader::node.
void logTooDeep(const std::string& name) {
    log("%s: nodes nested deeper than %d levels; not read", name.c_str(), Node::MAX_TREE_DEPTH);
}
}  // namespace

std::unique_ptr<SceneFileNode> SceneFileReader::readFile(const std::string& file) {
    FileUtils& files = FileUtils::getInstance();
    // The full path is used only for loading; log lines carry the name the caller gave.
    std::string path = files.fullPathForFilename(file);
    if (path.empty()) {
        log("%s: scene file not found", file.c_str());
        return nullptr;
    }
    return readString(files.getStringFromFile(path), file);
}

std::unique_ptr<SceneFileNode> SceneFileReader::readString(const std::string& text, const std::string& name) {
    // A node nests two JSON levels below its parent (the "children" array, then the node) and its
    // own fields up to two more. Past that, the parser drops what it reads (it reads on without
    // recursion), so nothing deeper is held, and the reader below never recurses past the limit.
    constexpr int maxJsonDepth = 2 * Node::MAX_TREE_DEPTH + 2;
    // Set by the callback and not cleared again, so once the limit is hit all containers that
    // start later are dropped too.
    bool tooDeep = false;
    // The root starts at depth 0 and a node of level n at 2 * (n - 1). A node one level past the
    // limit thus starts at 2 * MAX_TREE_DEPTH, still gets through here, and is turned down by
    // Reader::node. A node two levels past starts at exactly maxJsonDepth and is dropped here.
    json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t event, json&) {
        // Depth grows only where an object or array starts, so the other events are let through.
        if (event != json::parse_event_t::object_start && event != json::parse_event_t::array_start) return true;
        if (depth >= maxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    // The last argument turns exceptions off: a syntax error gives a discarded value instead.
    json document = json::parse(text, limit, false);
    // Tested first, because a document that lost its deep parts may otherwise look whole.
    if (tooDeep) {
        logTooDeep(name);
        return nullptr;
    }
    if (document.is_discarded()) {
        log("%s: not JSON: %s", name.c_str(), parserMessage(text).c_str());
        return nullptr;
    }
    auto root = std::make_unique<SceneFileNode>();
    Reader reader;
    // On failure root is freed on return, together with whatever the reader had filled in.
    if (!reader.node(document, Place(), 1, *root)) {
        if (reader.tooDeep) {
            logTooDeep(name);
        } else {
            log("%s: %s", name.c_str(), reader.error.c_str());
        }
        return nullptr;
    }
    return root;
}

}  // namespace engine
