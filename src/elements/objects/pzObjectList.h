/*
 * Wraps a std::vector in calls that check positions and turn a failed allocation into the
 * library's own exception. Calls that take a position check it before they touch the vector; calls
 * that may allocate run their work as a lambda inside storing, which catches std::bad_alloc. op
 * and file are passed down unchanged for the exception. References from get, first, last and items
 * point into the vector, so a later insert, add, remove, resize or clear can invalidate them.
 */
#pragma once

#include "elements/paints/pzElementIndex.h"

#include <cstdint>
#include <new>
#include <vector>

namespace Trelvin {

// The operations every list member of the element model's records shares (get, first,
// last, set, insert, add, remove, resize). Each names its caller's operation and file in
// what it throws: kIndexOutOfRange with "count n" (or "count" for first and last), and
// kOutOfMemory when storing fails. A failing call leaves the list as it was.
template <class T>
class pzObjectList {
public:
    std::uint32_t size() const { return static_cast<std::uint32_t>(mItems.size()); }
    const std::vector<T>& items() const { return mItems; }

    const T& get(std::uint32_t n, const char* op, const char* file) const
    {
        pzElementIndex::checkPosition(mItems.size(), n, op, file, __LINE__);
        return mItems[n];
    }
    const T& first(const char* op, const char* file) const
    {
        checkNotEmpty(op, file);
        return mItems.front();
    }
    const T& last(const char* op, const char* file) const
    {
        checkNotEmpty(op, file);
        return mItems.back();
    }
    void set(std::uint32_t n, const T& item, const char* op, const char* file)
    {
        pzElementIndex::checkPosition(mItems.size(), n, op, file, __LINE__);
        // Copies before assigning, so a failed allocation in the copy is reported while entry n
        // still holds its old value.
        T copy = storing(op, file, mItems.size(), [&] { return T(item); });
        mItems[n] = std::move(copy);
    }
    void insert(std::uint32_t n, const T& item, const char* op, const char* file)
    {
        // Applies the same check as get, so a position that get refuses is refused here too; add
        // is the way to append.
        pzElementIndex::checkPosition(mItems.size(), n, op, file, __LINE__);
        storing(op, file, mItems.size(), [&] {
            mItems.insert(mItems.begin() + n, item);
            return 0;
        });
    }
    void add(const T& item, const char* op, const char* file)
    {
        storing(op, file, mItems.size(), [&] {
            mItems.push_back(item);
            return 0;
        });
    }
    void remove(std::uint32_t n, const char* op, const char* file)
    {
        pzElementIndex::checkPosition(mItems.size(), n, op, file, __LINE__);
        mItems.erase(mItems.begin() + n);
    }
    void resize(std::uint32_t n, const char* op, const char* file)
    {
        // Reports the requested size where the other storing calls report the current count: on a
        // list of 4, a failing resize(10) passes 10 and a failing add passes 4.
        storing(op, file, n, [&] {
            mItems.resize(n);
            return 0;
        });
    }
    void clear() { mItems.clear(); }

private:
    void checkNotEmpty(const char* op, const char* file) const
    {
        if (mItems.empty())
            pzElementIndex::throwOutOfRange(op, file, __LINE__, pzElementIndex::detail(std::int64_t{0}));
    }
    template <class Step>
    static auto storing(const char* op, const char* file, std::uint64_t info, Step step)
    {
        // Only std::bad_alloc is translated; any other exception from copying a T passes through
        // unchanged.
        try {
            return step();
        } catch (const std::bad_alloc&) {
            throwOutOfMemory(op, file, info);
        }
    }
    [[noreturn]] static void throwOutOfMemory(const char* op, const char* file, std::uint64_t info);

    std::vector<T> mItems;
};

namespace pzObjectListDetail {
[[noreturn]] void throwOutOfMemory(const char* op, const char* file, std::uint32_t line, std::uint64_t info);
} // namespace pzObjectListDetail

template <class T>
void pzObjectList<T>::throwOutOfMemory(const char* op, const char* file, std::uint64_t info)
{
    pzObjectListDetail::throwOutOfMemory(op, file, __LINE__, info);
}

} // namespace Trelvin
