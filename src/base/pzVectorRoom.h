#pragma once

#include <cstddef>
#include <vector>

// Makes room for one more item so that the push_back that follows cannot fail half-way.
// Room grows by half when full: reserving exactly one more each time would move the whole
// array on every append, and a layer of a chart can hold hundreds of thousands of shapes.
template <class T>
void pzReserveOneMore(std::vector<T>& items) {
    if (items.size() == items.capacity())
        items.reserve(items.size() + items.size() / 2 + 8);
}

// The same for count more items, for appends of several at once.
template <class T>
void pzReserveMore(std::vector<T>& items, std::size_t count) {
    if (items.capacity() - items.size() < count)
        items.reserve(items.size() + (items.size() / 2 > count ? items.size() / 2 : count) + 8);
}
