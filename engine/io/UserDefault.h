#pragma once
// The key-value store. A key never written reads false, 0 or "". Each set or delete that changes
// the store writes the whole (small) file at once, atomically, so that a value once set survives
// the app being killed; a write that fails is logged and tried again at the next change, flush()
// or the store's destruction. Left-over temporary files of a killed write are removed on load.
// The file is "UserDefault.json" in the writable folder: one JSON object of typed entries.
// A file that does not parse is renamed aside ("UserDefault.json.corrupt-1", then -2 and on, so
// that none replaces an earlier one), one that cannot be read as "UserDefault.json.unreadable-N",
// one larger than FILE_LIMIT unread as "UserDefault.json.oversized-N", and the store starts empty.

#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace engine {

class UserDefault {
public:
    static constexpr const char* FILE_NAME = "UserDefault.json";
    // The largest file read: a thousand times what the game's keys take.
    static constexpr size_t FILE_LIMIT = 1024 * 1024;

    // Loads from the writable folder on first use.
    static UserDefault& getInstance();
    // Flushes and drops the instance; the next getInstance() reads the file again.
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);

    // Writes what an earlier failed write left unwritten; true when nothing is pending. False
    // (and a log line) when the file could not be written.
    bool flush();
    std::string getFilePath() const { return _path; }

private:
    using Value = std::variant<bool, int, float, double, std::string>;
    explicit UserDefault(std::string path);
    ~UserDefault();
    void load();
    bool write();
    // Takes the value; writes the file when the value is new or an earlier write failed.
    void set(const std::string& key, Value value);

    std::string _path;
    std::map<std::string, Value> _values;
    bool _dirty = false;
};

}  // namespace engine
