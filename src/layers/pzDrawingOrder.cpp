/*
 * Rearranges a list of item indices in which the first entry is drawn first and the last ends up
 * in front. Each move looks up the entry's position with find and then shifts or swaps entries.
 * Since append names the next item by the list's length, the owner has to add items at the end of
 * its own list and call remove for each one it erases.
 */
#include "layers/pzDrawingOrder.h"

#include <utility>

std::int32_t pzDrawingOrder::find(std::int32_t value, std::size_t from, std::size_t to) const {
    for (std::size_t p = from; p < to && p < mEntries.size(); ++p)
        if (mEntries[p] == value)
            return static_cast<std::int32_t>(p);
    return -1;
}

void pzDrawingOrder::clear() {
    mEntries.clear();
    trim();
}

void pzDrawingOrder::bringToFront(std::int32_t index) {
    if (mEntries.size() < 2)
        return;
    // The last entry is left out of the search: an item already in front needs no move.
    const std::int32_t p = find(index, 0, mEntries.size() - 1);
    if (p < 0)
        return;
    mEntries.erase(mEntries.begin() + p);
    mEntries.push_back(index);
    trim();
}

void pzDrawingOrder::sendToBack(std::int32_t index) {
    if (mEntries.size() < 2)
        return;
    const std::int32_t p = find(index, 1, mEntries.size());
    if (p < 0)
        return;
    mEntries.erase(mEntries.begin() + p);
    mEntries.insert(mEntries.begin(), index);
    trim();
}

void pzDrawingOrder::bringForward(std::int32_t index) {
    if (mEntries.size() < 2)
        return;
    // Leaving out the last entry also keeps p + 1 inside the list.
    const std::int32_t p = find(index, 0, mEntries.size() - 1);
    if (p >= 0)
        std::swap(mEntries[static_cast<std::size_t>(p)], mEntries[static_cast<std::size_t>(p) + 1]);
}

void pzDrawingOrder::sendBackward(std::int32_t index) {
    if (mEntries.size() < 2)
        return;
    const std::int32_t p = find(index, 1, mEntries.size());
    if (p >= 0)
        std::swap(mEntries[static_cast<std::size_t>(p)], mEntries[static_cast<std::size_t>(p) - 1]);
}

std::int32_t pzDrawingOrder::moveAfter(std::int32_t index, std::int32_t other) {
    const std::int32_t p = find(index, 0, mEntries.size());
    if (p < 0)
        return 1;
    const std::int32_t q = find(other, 0, mEntries.size());
    if (q < 0)
        return 2;
    if (index == other)
        return 0;
    mEntries.insert(mEntries.begin() + q + 1, index);
    // The insertion shifts the old entry by one if it stood behind other. In 0, 1, 2, 3, moving 3
    // after 0 gives 0, 3, 1, 2, 3 and position 4 goes; moving 0 after 2 gives 0, 1, 2, 0, 3 and
    // position 0 goes.
    mEntries.erase(mEntries.begin() + (q <= p ? p + 1 : p));
    trim();
    return 0;
}

bool pzDrawingOrder::remove(std::int32_t index) {
    const std::int32_t p = find(index, 0, mEntries.size());
    if (p < 0)
        return false;
    mEntries.erase(mEntries.begin() + p);
    // Removing 0 from 2, 0, 1 leaves 2, 1, which becomes 1, 0.
    for (std::int32_t& entry : mEntries)
        if (entry > index)
            --entry;
    trim();
    return true;
}
