#pragma once
// Reads item and condition ids out of C++ source text: the two id headers' names and values, and
// the numeric ids and second names any other source file holds.

#include <cstddef>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace idscan {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text with comments, string and character literals blanked out; lines stay where they were.
inline std::string code(const std::string& text) {
    std::string out = text;
    size_t i = 0;
    auto blank = [&out](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    while (i < out.size()) {
        if (out.compare(i, 2, "//") == 0) {
            size_t end = out.find('\n', i);
            if (end == std::string::npos) end = out.size();
            blank(i, end);
            i = end;
        } else if (out.compare(i, 2, "/*") == 0) {
            size_t end = out.find("*/", i + 2);
            end = end == std::string::npos ? out.size() : end + 2;
            blank(i, end);
            i = end;
        } else if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            size_t k = i + 1;
            while (k < out.size() && out[k] != quote && out[k] != '\n') k += out[k] == '\\' ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

enum class Kind { ITEM, CONDITION, NONE };

// Items are numbered from 1001 (the bonus collectibles in the 1200s), conditions from 2001.
inline Kind kindOf(long value) {
    if (value >= 1001 && value <= 1299) return Kind::ITEM;
    if (value >= 2001 && value <= 2299) return Kind::CONDITION;
    return Kind::NONE;
}

struct Number {
    int line;
    long value;
    std::string code;  // the line without comments and literals
};

// Whether the number at [from, to) of the line is a factor: no id is ever multiplied (1024 * 1024).
inline bool factor(const std::string& line, size_t from, size_t to) {
    size_t before = line.find_last_not_of(" \t", from == 0 ? std::string::npos : from - 1);
    size_t after = line.find_first_not_of(" \t", to);
    return (from > 0 && before != std::string::npos && line[before] == '*') ||
           (after != std::string::npos && line[after] == '*');
}

// Every integer literal of the code that falls among the ids: no part of a name, a float, a hex
// number or a product.
inline std::vector<Number> idNumbers(const std::string& text) {
    static const std::regex number(R"((^|[^\w.])(\d+)(?![\w.]))");
    std::vector<Number> found;
    std::istringstream lines(code(text));
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it) {
            const long value = std::stol((*it)[2].str());
            const size_t from = static_cast<size_t>(it->position(2));
            if (kindOf(value) != Kind::NONE && !factor(line, from, from + (*it)[2].length()))
                found.push_back({n, value, line});
        }
    }
    return found;
}

struct Alias {
    int line;
    std::string name;
    std::string target;  // "ItemIds::RING"
};

// Declarations that give an id of the headers a second name: `constexpr int RING = ItemIds::RING;`.
inline std::vector<Alias> aliases(const std::string& text) {
    static const std::regex alias(R"(\b(?:constexpr|const)\s+[\w:]+\s+(\w+)\s*=\s*((?:ItemIds|ConditionIds)::\w+)\s*;)");
    std::vector<Alias> found;
    std::istringstream lines(code(text));
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n)
        for (auto it = std::sregex_iterator(line.begin(), line.end(), alias); it != std::sregex_iterator(); ++it)
            found.push_back({n, (*it)[1].str(), (*it)[2].str()});
    return found;
}

struct Entry {
    std::string name;
    long value;
};

// One id header read: its ids in order, its old names (name -> the id's name) and its ranges.
struct Catalogue {
    std::vector<Entry> ids;
    std::map<std::string, std::string> oldNames;
    std::vector<Entry> range;

    const Entry* byValue(long value) const {
        for (const Entry& e : ids)
            if (e.value == value) return &e;
        return nullptr;
    }
};

inline Catalogue catalogue(const std::string& headerText) {
    static const std::regex id(R"(static\s+constexpr\s+[\w:]+\s+(\w+)\s*=\s*(\d+)\s*;)");
    static const std::regex old(R"(static\s+constexpr\s+[\w:]+\s+(\w+)\s*=\s*([A-Za-z_]\w*)\s*;)");
    Catalogue result;
    std::string text = code(headerText);
    const size_t rangeAt = text.find("struct Range");
    std::string range;
    if (rangeAt != std::string::npos) {
        const size_t end = text.find("};", rangeAt);
        range = text.substr(rangeAt, end - rangeAt);
        text.erase(rangeAt, end - rangeAt + 2);
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator(); ++it)
        result.ids.push_back({(*it)[1].str(), std::stol((*it)[2].str())});
    for (auto it = std::sregex_iterator(text.begin(), text.end(), old); it != std::sregex_iterator(); ++it)
        result.oldNames[(*it)[1].str()] = (*it)[2].str();
    for (auto it = std::sregex_iterator(range.begin(), range.end(), id); it != std::sregex_iterator(); ++it)
        result.range.push_back({(*it)[1].str(), std::stol((*it)[2].str())});
    return result;
}

inline std::string sourceDir() { return TARNWICK_SOURCE_DIR; }

inline Catalogue itemCatalogue() { return catalogue(readFile(sourceDir() + "/src/data/ItemIds.h")); }
inline Catalogue conditionCatalogue() { return catalogue(readFile(sourceDir() + "/src/data/ConditionIds.h")); }

}  // namespace idscan
