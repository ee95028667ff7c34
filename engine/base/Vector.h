/*
 * Wraps std::vector so that adding an element retains it and removing one releases it; T must be a
 * pointer to a type with retainRef and releaseRef. Null is skipped on insertion, so the other
 * methods call through stored pointers unchecked. Removal takes the pointer out of the storage
 * before releasing it, because a release can run a destructor that reads this vector again.
 * Writing through a mutable iterator bypasses the counting.
 */
#pragma once
// A vector that owns one reference to each element it holds.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

template <typename T>
class Vector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(std::initializer_list<T> items) {
        for (T item : items) pushBack(item);
    }
    Vector(const Vector& other) : _data(other._data) { retainAll(); }
    // The references travel with the pointers, so no count changes; the source is cleared so that
    // it is surely empty.
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) { other._data.clear(); }
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other) {
        if (this != &other) {
            // The copy retains the new elements first and, after the swap, releases the old ones
            // in its destructor, so an element found in both vectors never drops to zero.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            clear();
            _data = std::move(other._data);
            other._data.clear();
        }
        return *this;
    }

    void swap(Vector& other) noexcept { _data.swap(other._data); }

    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    T at(size_t index) const { return _data.at(index); }
    T operator[](size_t index) const { return _data[index]; }
    T front() const { return _data.front(); }
    T back() const { return _data.back(); }

    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

    bool contains(T item) const { return std::find(_data.begin(), _data.end(), item) != _data.end(); }
    // Gives -1 for an absent item, so the result must be checked before it is used as a size_t
    // index.
    long getIndex(T item) const {
        auto it = std::find(_data.begin(), _data.end(), item);
        return it == _data.end() ? -1 : static_cast<long>(it - _data.begin());
    }

    void pushBack(T item) {
        if (!item) return;
        item->retainRef();
        _data.push_back(item);
    }
    void insert(size_t index, T item) {
        if (!item) return;
        item->retainRef();
        // An index past the end appends: with 3 elements, index 10 is cut to 3.
        _data.insert(_data.begin() + static_cast<long>(std::min(index, _data.size())), item);
    }
    void popBack() {
        if (_data.empty()) return;
        T last = _data.back();
        _data.pop_back();
        last->releaseRef();
    }
    // Removes the first occurrence of item.
    void eraseObject(T item) {
        auto it = std::find(_data.begin(), _data.end(), item);
        if (it == _data.end()) return;
        _data.erase(it);
        item->releaseRef();
    }
    void erase(size_t index) {
        if (index >= _data.size()) return;
        T item = _data[index];
        _data.erase(_data.begin() + static_cast<long>(index));
        item->releaseRef();
    }
    void replace(size_t index, T item) {
        if (index >= _data.size() || !item) return;
        // Retained before the old one is released, so putting the same sole-owned object back goes
        // 1, 2, 1 and it survives.
        item->retainRef();
        T previous = _data[index];
        _data[index] = item;
        previous->releaseRef();
    }
    void clear() {
        std::vector<T> old;
        // Emptied by the swap first, so code run by a release sees an empty vector, and what it
        // adds is kept.
        old.swap(_data);
        for (T item : old) item->releaseRef();
    }

    // A plain copy of the pointers, safe to iterate while the vector changes.
    std::vector<T> snapshot() const { return _data; }

private:
    void retainAll() {
        for (T item : _data) item->retainRef();
    }

    std::vector<T> _data;
};

}  // namespace engine
