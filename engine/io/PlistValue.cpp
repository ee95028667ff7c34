/*
 * Implements a tagged value: the type decides which one of the stored fields counts, and the
 * others keep their defaults. The factories set the type and its field together, and the accessors
 * check the type before touching a field, so asking for the wrong kind gives a fallback or an
 * empty container instead of an error.
 */
#include "engine/io/PlistValue.h"

#include <cmath>
#include <limits>

namespace engine {

PlistValue PlistValue::fromBool(bool value) {
    PlistValue v;
    v._type = Type::Bool;
    v._bool = value;
    return v;
}

PlistValue PlistValue::fromInteger(int64_t value) {
    PlistValue v;
    v._type = Type::Integer;
    v._integer = value;
    return v;
}

PlistValue PlistValue::fromReal(double value) {
    PlistValue v;
    v._type = Type::Real;
    v._real = value;
    return v;
}

PlistValue PlistValue::fromString(std::string value) {
    PlistValue v;
    v._type = Type::String;
    v._string = std::move(value);
    return v;
}

// The container is taken by value and moved in, so a caller that moves its own hands over a whole
// subtree without copying it.
PlistValue PlistValue::fromArray(Array items) {
    PlistValue v;
    v._type = Type::Array;
    v._array = std::move(items);
    return v;
}

PlistValue PlistValue::fromDict(Dict entries) {
    PlistValue v;
    v._type = Type::Dict;
    v._dict = std::move(entries);
    return v;
}

// Strings are not interpreted: even "true" stored as a string gives the fallback.
bool PlistValue::asBool(bool fallback) const {
    switch (_type) {
        case Type::Bool: return _bool;
        case Type::Integer: return _integer != 0;
        case Type::Real: return _real != 0.0;
        default: return fallback;
    }
}

int64_t PlistValue::asInteger(int64_t fallback) const {
    switch (_type) {
        case Type::Integer: return _integer;
        // The limit lies just under 2^63, about 9.22e18. The comparison is written negated because
        // any comparison with NaN is false, which sends NaN to the fallback too.
        case Type::Real: {
            // Out-of-range or NaN reals would be undefined to convert.
            if (!(std::fabs(_real) < 9.2e18)) return fallback;
            // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
            return static_cast<int64_t>(_real);
        }
        case Type::Bool: return _bool ? 1 : 0;
        default: return fallback;
    }
}

int PlistValue::asInt(int fallback) const {
    if (!isNumber() && !isBool()) return fallback;
    int64_t value = asInteger(fallback);
    // Values that fit 64 bits but not an int give the fallback instead of wrapping: with a 32-bit
    // int, 3000000000 does so.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(value);
}

// Unlike asInteger, a bool is not converted here and gives the fallback; asFloat behaves the same
// way.
double PlistValue::asDouble(double fallback) const {
    switch (_type) {
        case Type::Integer: return static_cast<double>(_integer);
        case Type::Real: return _real;
        default: return fallback;
    }
}

float PlistValue::asFloat(float fallback) const {
    return isNumber() ? static_cast<float>(asDouble()) : fallback;
}

const std::string& PlistValue::asString() const {
    // A static string, so that the returned reference stays valid for values of another type. For
    // a string value, the reference points into this object and lasts no longer than it does.
    static const std::string empty;
    return _type == Type::String ? _string : empty;
}

std::string PlistValue::asString(const std::string& fallback) const {
    return _type == Type::String ? _string : fallback;
}

const PlistValue::Array& PlistValue::items() const {
    static const Array empty;
    return _type == Type::Array ? _array : empty;
}

const PlistValue::Dict& PlistValue::entries() const {
    static const Dict empty;
    return _type == Type::Dict ? _dict : empty;
}

// Searches in file order, so a repeated key gives its first entry and the cost grows with the size
// of the dict. The pointer refers into this value and must not outlive it.
const PlistValue* PlistValue::find(const std::string& key) const {
    if (_type != Type::Dict) return nullptr;
    for (const auto& entry : _dict) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

}  // namespace engine
