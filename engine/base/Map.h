/*
 * Wraps std::map for pointers to reference-counted objects, retaining on insert or copy and
 * releasing on removal, replacement or destruction. Changes to the map are finished before any
 * release, because a release may run a destructor that comes back to the same map.
 */
#pragma once
// An ordered map that owns one reference to each value it holds.

#include <map>
#include <vector>

namespace engine {

template <typename K, typename V>
class Map {
public:
    using const_iterator = typename std::map<K, V>::const_iterator;

    Map() = default;
    Map(const Map& other) : _data(other._data) {
        // Both maps now hold the same objects, so each needs its own reference.
        for (auto& entry : _data) entry.second->retainRef();
    }
    Map& operator=(const Map& other) {
        if (this != &other) {
            Map copy(other);
            // The old entries move into the local copy, whose destructor releases them.
            _data.swap(copy._data);
        }
        return *this;
    }
    ~Map() { clear(); }

    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

    V at(const K& key) const {
        auto it = _data.find(key);
        // Null means absent, as null values are never stored. The pointer comes without a
        // reference: retain it to keep it beyond the entry's life.
        return it == _data.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return _data.count(key) != 0; }

    void insert(const K& key, V value) {
        // A null value is ignored and does not remove an existing entry.
        if (!value) return;
        // Retained before the old value is released, so inserting the same object under its key
        // again can't delete it in between.
        value->retainRef();
        auto it = _data.find(key);
        if (it != _data.end()) {
            V previous = it->second;
            it->second = value;
            previous->releaseRef();
        } else {
            _data.emplace(key, value);
        }
    }
    void erase(const K& key) {
        auto it = _data.find(key);
        if (it == _data.end()) return;
        V value = it->second;
        _data.erase(it);
        value->releaseRef();
    }
    void clear() {
        std::map<K, V> old;
        old.swap(_data);
        for (auto& entry : old) entry.second->releaseRef();
    }
    std::vector<K> keys() const {
        std::vector<K> result;
        for (auto& entry : _data) result.push_back(entry.first);
        return result;
    }

private:
    std::map<K, V> _data;
};

}  // namespace engine
