#include "engine/io/UserDefault.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
UserDefault*& instanceSlot() {
    static UserDefault* instance = nullptr;
    return instance;
}

template <typename T>
T numeric(const std::variant<bool, int, float, double, std::string>& value, T fallback) {
    if (auto* b = std::get_if<bool>(&value)) return static_cast<T>(*b ? 1 : 0);
    if (auto* i = std::get_if<int>(&value)) return static_cast<T>(*i);
    if (auto* f = std::get_if<float>(&value)) return static_cast<T>(*f);
    if (auto* d = std::get_if<double>(&value)) return static_cast<T>(*d);
    return fallback;
}
}  // namespace

UserDefault& UserDefault::getInstance() {
    UserDefault*& slot = instanceSlot();
    if (!slot) {
        std::string folder = FileUtils::getInstance().getWritablePath();
        if (folder.empty()) log("UserDefault: no writable folder set; using the current folder");
        slot = new UserDefault(folder + FILE_NAME);
    }
    return *slot;
}

void UserDefault::destroyInstance() {
    UserDefault*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

UserDefault::UserDefault(std::string path) : _path(std::move(path)) {
    load();
}

UserDefault::~UserDefault() {
    if (_dirty) flush();
}

void UserDefault::load() {
    FileUtils& files = FileUtils::getInstance();
    files.removeTemporaryFiles(_path);
    std::string text;
    using Read = FileUtils::BoundedRead;
    const Read read = files.readFileUpTo(_path, FILE_LIMIT, text);
    if (read == Read::ABSENT) return;
    nlohmann::json doc;
    if (read == Read::READ) doc = nlohmann::json::parse(text, nullptr, false);
    if (read != Read::READ || doc.is_discarded() || !doc.is_object()) {
        const char* what = "does not parse";
        const char* mark = "corrupt";
        if (read == Read::TOO_LARGE) {
            what = "is larger than the limit";
            mark = "oversized";
        } else if (read == Read::UNREADABLE) {
            what = "cannot be read";
            mark = "unreadable";
        }
        std::string problem;
        const std::string aside = files.keepAside(_path, mark, problem);
        if (aside.empty()) {
            log("UserDefault: %s %s and cannot be kept aside (%s); starting empty", _path.c_str(), what, problem.c_str());
        } else {
            log("UserDefault: %s %s; kept aside as %s, starting empty", _path.c_str(), what, aside.c_str());
        }
        return;
    }
    for (auto& [key, entry] : doc.items()) {
        if (!entry.is_object() || entry.size() != 1) {
            log("UserDefault: %s: entry \"%s\" is not a typed value; skipped", _path.c_str(), key.c_str());
            continue;
        }
        auto field = entry.begin();
        const std::string type = field.key();
        const nlohmann::json& value = field.value();
        if (type == "bool" && value.is_boolean()) {
            _values[key] = value.get<bool>();
        } else if (type == "int" && value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else if (type == "float" && value.is_number()) {
            _values[key] = value.get<float>();
        } else if (type == "double" && value.is_number()) {
            _values[key] = value.get<double>();
        } else if (type == "string" && value.is_string()) {
            _values[key] = value.get<std::string>();
        } else {
            log("UserDefault: %s: entry \"%s\" has a bad type; skipped", _path.c_str(), key.c_str());
        }
    }
}

bool UserDefault::flush() { return !_dirty || write(); }

void UserDefault::set(const std::string& key, Value value) {
    auto it = _values.find(key);
    if (it != _values.end() && it->second == value && !_dirty) return;
    _values[key] = std::move(value);
    _dirty = true;
    write();
}

bool UserDefault::write() {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _values) {
        nlohmann::ordered_json entry;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) entry["bool"] = v;
                else if constexpr (std::is_same_v<T, int>) entry["int"] = v;
                else if constexpr (std::is_same_v<T, float>) entry["float"] = v;
                else if constexpr (std::is_same_v<T, double>) entry["double"] = v;
                else entry["string"] = v;
            },
            value);
        doc[key] = std::move(entry);
    }
    std::string text = doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!FileUtils::getInstance().writeStringToFile(text, _path)) {
        log("UserDefault: could not write %s", _path.c_str());
        return false;
    }
    _dirty = false;
    return true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    return numeric<int>(it->second, defaultValue ? 1 : 0) != 0;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : numeric<int>(it->second, defaultValue);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : numeric<float>(it->second, defaultValue);
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : numeric<double>(it->second, defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, value); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, value); }

void UserDefault::setFloatForKey(const std::string& key, float value) { set(key, value); }

void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, value); }

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

bool UserDefault::hasKey(const std::string& key) const {
    return _values.count(key) != 0;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    if (_values.erase(key) == 0) return;
    _dirty = true;
    write();
}

}  // namespace engine
