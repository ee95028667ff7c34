#pragma once
// A value read from a property list: null, bool, integer, real, string (dates and data keep
// their text), array, or dict. Dicts keep their keys in file order.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PlistValue {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Dict };
    using Array = std::vector<PlistValue>;
    using Dict = std::vector<std::pair<std::string, PlistValue>>;

    PlistValue() = default;
    static PlistValue fromBool(bool value);
    static PlistValue fromInteger(int64_t value);
    static PlistValue fromReal(double value);
    static PlistValue fromString(std::string value);
    static PlistValue fromArray(Array items);
    static PlistValue fromDict(Dict entries);

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::Null; }
    bool isBool() const { return _type == Type::Bool; }
    bool isInteger() const { return _type == Type::Integer; }
    bool isReal() const { return _type == Type::Real; }
    bool isNumber() const { return _type == Type::Integer || _type == Type::Real; }
    bool isString() const { return _type == Type::String; }
    bool isArray() const { return _type == Type::Array; }
    bool isDict() const { return _type == Type::Dict; }

    // Conversions give the fallback for a value of another kind. Numbers convert to each other
    // and to bool (non-zero is true): property-list writers differ in how they store flags.
    bool asBool(bool fallback = false) const;
    int64_t asInteger(int64_t fallback = 0) const;
    int asInt(int fallback = 0) const;
    double asDouble(double fallback = 0.0) const;
    float asFloat(float fallback = 0.0f) const;
    const std::string& asString() const;  // "" for a value that is not a string
    std::string asString(const std::string& fallback) const;

    // Empty for a value that is not an array / a dict.
    const Array& items() const;
    const Dict& entries() const;
    // The value of the first entry with the key; null when absent or when this is not a dict.
    const PlistValue* find(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }

private:
    Type _type = Type::Null;
    bool _bool = false;
    int64_t _integer = 0;
    double _real = 0.0;
    std::string _string;
    Array _array;
    Dict _dict;
};

}  // namespace engine
