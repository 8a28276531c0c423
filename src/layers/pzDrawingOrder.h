#pragma once

#include "base/pzVectorRoom.h"

#include <cstdint>
#include <vector>

// The drawing order of a layer's shapes or of a manager's layers: entry p is the index of
// the item drawn p-th. Reordering moves only these 32-bit entries, never the items, and
// trims the storage to its length afterwards. An index that is not found changes nothing.
class pzDrawingOrder {
public:
    const std::vector<std::int32_t>& entries() const { return mEntries; }
    std::size_t size() const { return mEntries.size(); }

    void clear();
    void append() { mEntries.push_back(static_cast<std::int32_t>(mEntries.size())); }
    void reserveOneMore() { pzReserveOneMore(mEntries); }
    void assign(const pzDrawingOrder& other) { mEntries = other.mEntries; }

    void bringToFront(std::int32_t index);
    void sendToBack(std::int32_t index);
    void bringForward(std::int32_t index);
    void sendBackward(std::int32_t index);
    // Moves index right after other: 0 when moved, 1 when index, 2 when other is unknown.
    std::int32_t moveAfter(std::int32_t index, std::int32_t other);
    // Removes the entry and lowers the higher entries, so that the order keeps naming
    // every remaining item once after the item itself is removed; false when not found.
    bool remove(std::int32_t index);

private:
    // The first position in [from, to) that holds the value, or -1.
    std::int32_t find(std::int32_t value, std::size_t from, std::size_t to) const;
    void trim() { mEntries.shrink_to_fit(); }

    std::vector<std::int32_t> mEntries;
};
