/*
 * Turns a bad index, a bad list position or a failed allocation into a pzExceptionRuntime. The
 * checks return silently for a good value; otherwise they build the detail text and leave through
 * throwOutOfRange. The header's copying and storing templates end in the same two throwing
 * functions, so callers meet one form of error.
 */
#include "elements/paints/pzElementIndex.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

#include <string>

namespace Trelvin::pzElementIndex {

void throwOutOfRange(const char* operation, const char* file, std::uint32_t line, const pzString& text)
{
    throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, line, operation, file, text);
}

void throwOutOfMemory(const char* operation, const char* file, std::uint32_t line)
{
    // Passes no detail text, so this function builds no string while memory is short.
    throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, line, operation, file);
}

pzString detail(std::int64_t value) { return pzString(std::to_wstring(value)); }

pzString detail(std::uint64_t length, std::uint64_t position)
{
    return pzString(std::to_wstring(length) + L" " + std::to_wstring(position));
}

void check(std::int32_t index, std::int32_t count, const char* operation, const char* file, std::uint32_t line)
{
    // With a count of 145, -1, 0 and 144 pass, while -2 and 145 throw with that number as the
    // detail.
    if (index != kUserDefined && !isPredefined(index, count))
        throwOutOfRange(operation, file, line, detail(std::int64_t{index}));
}

void checkPredefined(std::int32_t index, std::int32_t count, const char* operation, const char* file,
                     std::uint32_t line)
{
    if (!isPredefined(index, count))
        throwOutOfRange(operation, file, line, detail(std::int64_t{index}));
}

void checkPosition(std::uint64_t length, std::uint64_t position, const char* operation, const char* file,
                   std::uint32_t line)
{
    // The last valid position is length - 1: length 2 with position 2 throws "2 2", and length 0
    // rejects every position.
    if (position >= length)
        throwOutOfRange(operation, file, line, detail(length, position));
}

} // namespace Trelvin::pzElementIndex
