#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <utility>

// A table of at most a stated number of entries, for what a long-lived process learns from
// names it is given: when a new key finds the table full, the entry used longest ago leaves.
// Finding a key and putting it both count as using it. Each key is stored once.
template <typename Key, typename Value>
class RecentlyUsedMap {
public:
    using Entry = std::pair<const Key, Value>;
    using const_iterator = typename std::list<Entry>::const_iterator;

    explicit RecentlyUsedMap(std::size_t bound) : mBound(bound) {}
    // The index refers to the entries' own keys: a copy would refer to the original's.
    RecentlyUsedMap(const RecentlyUsedMap&) = delete;
    RecentlyUsedMap& operator=(const RecentlyUsedMap&) = delete;
    RecentlyUsedMap(RecentlyUsedMap&&) = default;   // the entries move whole, keys in place
    RecentlyUsedMap& operator=(RecentlyUsedMap&&) = default;

    // The value kept for the key, which becomes the most recently used; null when none is.
    Value* find(const Key& key) {
        const auto found = mIndex.find(std::cref(key));
        if (found == mIndex.end())
            return nullptr;
        mEntries.splice(mEntries.end(), mEntries, found->second);
        return &found->second->second;
    }

    // Keeps the value for the key as the most recently used entry.
    void put(const Key& key, Value value) {
        if (Value* kept = find(key)) {
            *kept = std::move(value);
            return;
        }
        if (mBound == 0)
            return;
        if (mEntries.size() >= mBound)
            dropLeastRecent();
        mEntries.emplace_back(key, std::move(value));
        const auto added = std::prev(mEntries.end());
        try {
            mIndex.emplace(std::cref(added->first), added);
        } catch (...) {
            mEntries.pop_back();   // no entry the index does not know
            throw;
        }
    }

    // Drops the key's entry, if any.
    void erase(const Key& key) {
        const auto found = mIndex.find(std::cref(key));
        if (found == mIndex.end())
            return;
        const auto entry = found->second;
        mIndex.erase(found);
        mEntries.erase(entry);
    }

    // Drops every entry whose key and value the predicate holds for; answers how many left.
    template <typename Predicate>
    std::size_t eraseIf(Predicate holds) {
        std::size_t dropped = 0;
        for (auto entry = mEntries.begin(); entry != mEntries.end();) {
            if (!holds(entry->first, entry->second)) {
                ++entry;
                continue;
            }
            mIndex.erase(std::cref(entry->first));
            entry = mEntries.erase(entry);
            ++dropped;
        }
        return dropped;
    }

    // Drops the entry used longest ago, if any, and answers its value.
    std::optional<Value> dropLeastRecent() {
        if (mEntries.empty())
            return std::nullopt;
        std::optional<Value> dropped(std::move(mEntries.front().second));
        mIndex.erase(std::cref(mEntries.front().first));
        mEntries.pop_front();
        return dropped;
    }

    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    std::size_t bound() const { return mBound; }
    // A new bound; the entries used longest ago leave until the table is within it.
    void setBound(std::size_t bound) {
        mBound = bound;
        while (mEntries.size() > mBound)
            dropLeastRecent();
    }
    void clear() {
        mIndex.clear();
        mEntries.clear();
    }

    // From the least recently used entry to the most recent.
    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }

private:
    std::size_t mBound;
    std::list<Entry> mEntries;   // least recently used first
    std::map<std::reference_wrapper<const Key>, typename std::list<Entry>::iterator, std::less<Key>> mIndex;
};
