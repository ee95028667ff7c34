/*
 * Gives the app its settings from three layers: built-in defaults, the shipped JSON file, then a
 * file in the writable folder. load applies them in that order, and each file replaces just the
 * keys it gives with a usable value. One table ties every JSON group and key to a member, and the
 * member's type decides which values loadFile accepts. The first getInstance call does all the
 * reading; later calls return the same object until destroyInstance.
 */
#include "app/AppSettings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>
#include <variant>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace {

AppSettings* s_instance = nullptr;

using Field = std::variant<std::string AppSettings::*, int AppSettings::*, long AppSettings::*, float AppSettings::*>;

// Tests characters, not a number, so leading zeros count: "012345" passes, while "12345", "12 456"
// and an empty text fail.
bool isSixDigits(const std::string& text) {
    if (text.size() != 6) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

// The members are private, so the key table is built inside the class's own scope.
struct AppSettingsKeys {
    // A setting read from JSON needs an entry here as well as a default in setDefaults; without
    // the entry its key is logged as unknown and never applied.
    struct Entry {
        const char* group;
        const char* key;
        Field field;
    };
    static const Entry* table(size_t& count);
};

AppSettings* AppSettings::getInstance() {
    if (!s_instance) {
        // The pointer is set before load runs, so a getInstance call made during loading gets this
        // object, already holding its defaults, instead of starting a second load.
        s_instance = new AppSettings();
        s_instance->load();
    }
    return s_instance;
}

// The next getInstance call builds a new object and reads the files again.
void AppSettings::destroyInstance() {
    if (s_instance) {
        s_instance->releaseRef();
        s_instance = nullptr;
    }
}

AppSettings::AppSettings() { setDefaults(); }

void AppSettings::setDefaults() {
    _titleMovieUrl = "https://assets.example.invalid/tarnwick/packs/title_movie.zip";
    _chineseFontUrl = "https://assets.example.invalid/tarnwick/packs/font_chinese.zip";
    _koreanFontUrl = "https://assets.example.invalid/tarnwick/packs/font_korean.zip";
    _soundUrl = "https://assets.example.invalid/tarnwick/packs/sound.zip";
    _bandPictureUrl = "https://assets.example.invalid/tarnwick/packs/band_pictures.zip";
    _endingMovieUrl = "https://assets.example.invalid/tarnwick/packs/ending_movie.zip";
    // 536870912 bytes, which still fits a 32-bit long.
    _maxPackBytes = 512L * 1024 * 1024;
    _httpCaFile.clear();
    _httpConnectTimeout = 30;
    _httpReadTimeout = 60;
    _hostActivityClass = "tarnwick/host/HostActivity";
    _hostAdsClass = "tarnwick/host/HostAds";
    _aboutAsUrl = "https://store.example.invalid/developer/tarnwick-games";
    _twitterUrl = "https://social.example.invalid/tarnwick_games";
    _menuStoreUrl = "https://store.example.invalid/app/tarnwick-other-menu";
    _clearStoreUrl = "https://store.example.invalid/app/tarnwick-other-clear";
    _followUrl = "https://messenger.example.invalid/follow/tarnwick_games";
    _releaseDate = 1704067200;  // 2024-01-01 00:00:00 UTC
    _movieRewardAdUnitId = "ca-app-pub-0000000000000000/0000000000";
    _passcode = "260417";
    _vibrationValue = 0.0f;
}

const AppSettingsKeys::Entry* AppSettingsKeys::table(size_t& count) {
    static const Entry entries[] = {
        {"download", "titleMovie", &AppSettings::_titleMovieUrl},
        {"download", "chineseFont", &AppSettings::_chineseFontUrl},
        {"download", "koreanFont", &AppSettings::_koreanFontUrl},
        {"download", "sound", &AppSettings::_soundUrl},
        {"download", "bandPictures", &AppSettings::_bandPictureUrl},
        {"download", "endingMovie", &AppSettings::_endingMovieUrl},
        {"download", "maxPackBytes", &AppSettings::_maxPackBytes},
        {"http", "caFile", &AppSettings::_httpCaFile},
        {"http", "connectTimeoutSeconds", &AppSettings::_httpConnectTimeout},
        {"http", "readTimeoutSeconds", &AppSettings::_httpReadTimeout},
        {"host", "activityClass", &AppSettings::_hostActivityClass},
        {"host", "adsClass", &AppSettings::_hostAdsClass},
        {"links", "aboutAs", &AppSettings::_aboutAsUrl},
        {"links", "twitter", &AppSettings::_twitterUrl},
        {"links", "menuStore", &AppSettings::_menuStoreUrl},
        {"links", "clearStore", &AppSettings::_clearStoreUrl},
        {"links", "follow", &AppSettings::_followUrl},
        {"game", "releaseDate", &AppSettings::_releaseDate},
        {"game", "movieRewardAdUnitId", &AppSettings::_movieRewardAdUnitId},
        {"game", "keypadPasscode", &AppSettings::_passcode},
        {"game", "vibrationValue", &AppSettings::_vibrationValue},
    };
    count = sizeof(entries) / sizeof(entries[0]);
    return entries;
}

// Later layers win key by key. With the default connect timeout of 30, a shipped 20 and a local 45
// the result is 45; if the local file leaves the key out, 20 stays.
void AppSettings::load() {
    setDefaults();
    auto& files = engine::FileUtils::getInstance();
    const std::string shipped = files.fullPathForFilename(SHIPPED_FILE);
    if (shipped.empty()) {
        engine::log("settings: %s not found; using the built-in defaults", SHIPPED_FILE);
    } else if (!loadFile(shipped)) {
        engine::log("settings: using the built-in defaults for what %s would set", SHIPPED_FILE);
    }

    const std::string writable = files.getWritablePath();
    if (!writable.empty()) {
        // The two parts are joined as they are, so the writable path has to end in a separator.
        const std::string local = writable + FILE_NAME;
        // Not opened to look: something else by that name (a FIFO) could hold the start.
        std::error_code error;
        // A missing local file is normal and passes without a log line. With the error code given,
        // a failed look-up counts as not there instead of throwing.
        if (std::filesystem::exists(std::filesystem::symlink_status(local, error))) loadFile(local);
    }
}

// False means the file as a whole was refused. That is settled before the first assignment, so a
// refused file leaves every setting as it was.
bool AppSettings::loadFile(const std::string& path) {
    std::string text;
    using Read = engine::FileUtils::BoundedRead;
    const Read read = engine::FileUtils::getInstance().readFileUpTo(path, FILE_LIMIT, text);
    if (read == Read::TOO_LARGE) {
        engine::log("settings: %s is larger than %zu bytes; ignored", path.c_str(), FILE_LIMIT);
        return false;
    }
    if (read != Read::READ) {
        engine::log("settings: cannot read %s", path.c_str());
        return false;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
    // catches together with a root that is an array or a plain value.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::log("settings: %s is not a JSON object; ignored", path.c_str());
        return false;
    }

    size_t count = 0;
    const AppSettingsKeys::Entry* entries = AppSettingsKeys::table(count);
    // An empty key asks only whether the group exists.
    auto known = [&](const std::string& group, const std::string& key) {
        for (size_t i = 0; i < count; ++i) {
            if (group == entries[i].group && (key.empty() || key == entries[i].key)) return true;
        }
        return false;
    };
    // This pass only logs, so that a misspelt name is noticed: "timeout" under "http" is reported
    // as http.timeout. It changes no setting.
    for (const auto& [group, members] : root.items()) {
        if (!known(group, "")) {
            engine::log("settings: unknown key %s in %s", group.c_str(), path.c_str());
            continue;
        }
        if (!members.is_object()) {
            engine::log("settings: %s in %s is not an object; ignored", group.c_str(), path.c_str());
            continue;
        }
        for (const auto& item : members.items()) {
            if (!known(group, item.key())) {
                engine::log("settings: unknown key %s.%s in %s", group.c_str(), item.key().c_str(), path.c_str());
            }
        }
    }

    // Values are applied by walking the table, not the file, so a key outside the table cannot
    // reach a member, and an absent group or key keeps the earlier layer's value.
    for (size_t i = 0; i < count; ++i) {
        const auto& entry = entries[i];
        auto group = root.find(entry.group);
        if (group == root.end() || !group->is_object()) continue;
        auto value = group->find(entry.key);
        if (value == group->end()) continue;
        bool ok = false;
        if (auto text = std::get_if<std::string AppSettings::*>(&entry.field)) {
            if (value->is_string()) {
                const std::string given = value->get<std::string>();
                // The passcode is checked here so that a typo cannot leave an unusable code;
                // the message never shows the value.
                if (*text == &AppSettings::_passcode && !isSixDigits(given)) {
                    engine::log("settings: %s.%s in %s must be six decimal digits; kept", entry.group, entry.key,
                                path.c_str());
                    // Skips the general message at the end of the loop, which would report the
                    // same key twice.
                    continue;
                }
                this->*(*text) = given;
                ok = true;
            }
        } else if (auto whole = std::get_if<int AppSettings::*>(&entry.field)) {
            // Whole numbers from 1 to the largest int: 0, -5, 30.0 and "30" are all refused and
            // the old value stays.
            if (value->is_number_integer() && value->get<long long>() >= 1 &&
                value->get<long long>() <= std::numeric_limits<int>::max()) {
                this->*(*whole) = static_cast<int>(value->get<long long>());
                ok = true;
            }
        } else if (auto big = std::get_if<long AppSettings::*>(&entry.field)) {
            // A pack limit below one byte would refuse every pack.
            const bool inRange = *big != &AppSettings::_maxPackBytes || value->get<long long>() >= 1;
            if (value->is_number_integer() && inRange) {
                this->*(*big) = static_cast<long>(value->get<long long>());
                ok = true;
            }
        } else if (auto real = std::get_if<float AppSettings::*>(&entry.field)) {
            // A whole number is accepted too, so 1 is stored as 1.0.
            if (value->is_number() && std::isfinite(value->get<double>())) {
                this->*(*real) = value->get<float>();
                ok = true;
            }
        }
        if (!ok) {
            engine::log("settings: %s.%s in %s has the wrong type or range; kept", entry.group, entry.key, path.c_str());
        }
    }
    // Single refused values do not change this result; they were logged one by one and the rest of
    // the file still counts.
    return true;
}
