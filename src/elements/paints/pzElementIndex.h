#pragma once

#include "base/pzString.h"

#include <cstdint>
#include <new>
#include <vector>

namespace Trelvin {

// The range rules every element kind shares. An index is kUserDefined (-1) or a catalogue
// index 0 .. count - 1; a list position lies below the list's length. Every breach throws
// pzExceptionRuntime with kIndexOutOfRange, the operation's name and a detail text: the
// offending index alone, or the length, one blank and the position ("2 5").
namespace pzElementIndex {

constexpr std::int32_t kUserDefined = -1;

inline bool isPredefined(std::int32_t index, std::int32_t count) { return index >= 0 && index < count; }

[[noreturn]] void throwOutOfRange(const char* operation, const char* file, std::uint32_t line,
                                  const pzString& detail);
// Allocation failures while an element stores what it was given.
[[noreturn]] void throwOutOfMemory(const char* operation, const char* file, std::uint32_t line);

pzString detail(std::int64_t value);
pzString detail(std::uint64_t length, std::uint64_t position);

// Passes kUserDefined and the catalogue indexes; throws for every other index.
void check(std::int32_t index, std::int32_t count, const char* operation, const char* file, std::uint32_t line);
// Passes the catalogue indexes only (the index constructors).
void checkPredefined(std::int32_t index, std::int32_t count, const char* operation, const char* file,
                     std::uint32_t line);
// Throws the two-number detail when position is not below length.
void checkPosition(std::uint64_t length, std::uint64_t position, const char* operation, const char* file,
                   std::uint32_t line);

// A copy of list[position]; a position past the end, or a copy that fails, throws the
// two-number detail.
template <class T>
T copyAt(const std::vector<T>& list, std::uint64_t position, const char* operation, const char* file,
         std::uint32_t line)
{
    checkPosition(list.size(), position, operation, file, line);
    try {
        return list[static_cast<std::size_t>(position)];
    } catch (...) {
        throwOutOfRange(operation, file, line, detail(list.size(), position));
    }
}

// A copy of the entry at position modulo the list's length, so positions past the end wrap
// round to the start. An empty list, or a copy that fails, throws the two-number detail
// with the position as asked for.
template <class T>
T copyWrapped(const std::vector<T>& list, std::uint64_t position, const char* operation, const char* file,
              std::uint32_t line)
{
    if (list.empty())
        throwOutOfRange(operation, file, line, detail(std::uint64_t{0}, position));
    try {
        return list[static_cast<std::size_t>(position % list.size())];
    } catch (...) {
        throwOutOfRange(operation, file, line, detail(list.size(), position));
    }
}

// Runs a storing step, turning an allocation failure into kOutOfMemory.
template <class Step>
auto storing(const char* operation, const char* file, std::uint32_t line, Step step)
{
    try {
        return step();
    } catch (const std::bad_alloc&) {
        throwOutOfMemory(operation, file, line);
    }
}

} // namespace pzElementIndex

} // namespace Trelvin
