/*
 * Wraps a vector so that a bad index, or a failed allocation in add, insert or setSize, is
 * reported as pzExceptionRuntime. Index checks run before the vector is touched, so a refused call
 * leaves the elements as they were. Derived classes read through the protected accessors and pass
 * in their own method name, which goes into the exception in place of the accessor's.
 */
#pragma once

#include "base/pzString.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "geometry/pzGeometryDetail.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace Trelvin {

// The checked array behind the line and rectangle arrays. Failures carry a detail text
// that starts with the size at the time of the call ("3 5": size 3, index 5). Unlike the
// point array, insert never accepts the position equal to the size: callers append with add.
template <class Element>
class pzElementArray2D {
public:
    pzElementArray2D() = default;
    // The elements are value-initialised, as are those that setSize adds.
    explicit pzElementArray2D(std::uint32_t count) : mElements(count) {}

    std::uint32_t getSize() const { return static_cast<std::uint32_t>(mElements.size()); }
    bool isEmpty() const { return mElements.empty(); }
    void clear() { mElements.clear(); }

    void add(const Element& element)
    {
        try {
            mElements.push_back(element);
        } catch (const std::bad_alloc&) {
            throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "add", __FILE__,
                                     pzDetailText(getSize()));
        }
    }

    void insert(std::uint32_t index, const Element& element)
    {
        checkIndex(index, "insert");
        try {
            // The element at this position and those after it move up by one, so indices held by
            // callers shift too.
            mElements.insert(mElements.begin() + static_cast<std::ptrdiff_t>(index), element);
        } catch (const std::bad_alloc&) {
            throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "insert", __FILE__,
                                     pzDetailText(getSize()));
        }
    }

    void remove(std::uint32_t index)
    {
        checkIndex(index, "remove");
        mElements.erase(mElements.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void set(std::uint32_t index, const Element& element)
    {
        checkIndex(index, "set");
        mElements[index] = element;
    }

    void setSize(std::uint32_t count)
    {
        // Shrinking drops elements from the end. On failure the detail is the requested count, not
        // the present size.
        try {
            mElements.resize(count);
        } catch (const std::bad_alloc&) {
            throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "setSize", __FILE__,
                                     pzDetailText(count));
        }
    }

    bool operator==(const pzElementArray2D& other) const { return mElements == other.mElements; }
    bool operator!=(const pzElementArray2D& other) const { return !(*this == other); }

protected:
    const std::vector<Element>& elements() const { return mElements; }

    const Element& elementAt(std::uint32_t index, const char* method) const
    {
        checkIndex(index, method);
        return mElements[index];
    }

    const Element& firstElement(const char* method) const
    {
        // front() on an empty vector is undefined behaviour, so the check has to come first; the
        // same holds for back() below.
        checkNotEmpty(method);
        return mElements.front();
    }

    const Element& lastElement(const char* method) const
    {
        checkNotEmpty(method);
        return mElements.back();
    }

private:
    void checkIndex(std::uint32_t index, const char* method) const
    {
        // The index is unsigned, so one comparison covers both ends: a caller's -1 arrives as
        // 4294967295 and is refused. Size 3 with index 3 gives the detail "3 3".
        if (index >= getSize())
            throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, method, __FILE__,
                                     pzDetailText(getSize(), index));
    }

    void checkNotEmpty(const char* method) const
    {
        if (mElements.empty())
            throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, method, __FILE__,
                                     pzDetailText(getSize()));
    }

    std::vector<Element> mElements;
};

} // namespace Trelvin
