/*
 * Holds the entries in a list, which gives the order, and an index from each key to its place in
 * that list. List nodes stay put while others come and go, so the stored iterators remain valid.
 * Lookups use the index and walks use the list, so each insertion or erasure must change both.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace corvane {

/// A map that is walked in the order of insertion. Pointers to its values stay good until their entry is erased.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) { SetAll(entries); }
    // Copied entry by entry, since a copied index would point into the other map's list.
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking the argument by value serves copies and moves alike. Swapped lists keep their nodes,
    // so each index still fits its list.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    Value* Find(const Key& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool contains(const Key& key) const { return index_.contains(key); }

    /// A new key goes last; a known key keeps its place.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key))
            return *value;
        // Value needs a default constructor, even when Set replaces it at once.
        return index_.emplace(key, entries_.emplace(entries_.end(), key, Value{})).first->second->second;
    }
    Value& Set(const Key& key, Value value) { return (*this)[key] = std::move(value); }

    bool erase(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end())
            return false;
        const auto entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }
    void clear() {
        index_.clear();
        entries_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    template <class Entries>
    void SetAll(const Entries& entries) {
        // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 gives a=3,
        // b=2.
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

} // namespace corvane
