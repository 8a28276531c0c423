#pragma once

#include "elements/paints/pzElementIndex.h"
#include "elements/paints/pzElementWriter.h"
#include "elements/themes/pzStyleConstants.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Trelvin {

// One tree of a series style table: an item table per series index, the default series
// under kDefaultIndex. Every series table is made of these, one per tree it keeps.
template <class Items>
class pzStyleSeriesMap {
public:
    using Element = typename Items::Element;

    // Drops every series of this tree; the element then serves every series and item.
    void setDefault(const Element& element)
    {
        Items table(element, pzStyleConstants::kDefaultIndex, 0);
        mTables.clear();
        mRun.clear();
        mTables.emplace(pzStyleConstants::kDefaultIndex, std::move(table));
    }

    // Drops every series, then makes the default series and series 1 .. count from
    // elementAt(n); count is stored as soon as it is known, so a failure part-way keeps
    // what was built before it.
    template <class ElementAt>
    void rebuild(std::uint32_t& storedCount, std::uint32_t count, ElementAt elementAt)
    {
        mTables.clear();
        mRun.clear();
        mTables.emplace(pzStyleConstants::kDefaultIndex, Items());
        storedCount = count;
        // A theme's series lie side by side: one block instead of a tree node each, which
        // keeps filling and freeing tens of thousands of series linear.
        mRun.reserve(std::min<std::uint32_t>(count, kMaxReserved));
        for (std::uint32_t n = 1; n != 0 && n <= count; ++n)
            mRun.emplace_back(pzStyleConstants::kDefaultIndex, [&elementAt, n] { return elementAt(n); }, 0u);
    }

    // A series without a table gets one holding only this item. Setting an item of the
    // default series drops every other series of the tree, so that all of them resolve to
    // it from then on.
    void set(const Element& element, std::int32_t series, std::int32_t item, std::uint32_t numOfRepeatedItems)
    {
        Items* found = find(series);
        if (found == nullptr) {
            mTables.emplace(series, Items(element, item, numOfRepeatedItems));
        } else if (series == pzStyleConstants::kDefaultIndex) {
            Items kept(*found);
            kept.store(element, item, numOfRepeatedItems);
            mTables.clear();
            mRun.clear();
            mTables.emplace(pzStyleConstants::kDefaultIndex, std::move(kept));
        } else {
            found->store(element, item, numOfRepeatedItems);
        }
    }

    // The series' own table, else series ((s - 1) mod wrap) + 1 when wrap is not 0, else the
    // default series; then that table's item look-up. The throw names the series asked for.
    const Element& get(std::int32_t series, std::int32_t item, std::uint32_t wrap, const char* operation,
                       const char* file) const
    {
        const Items* found = find(series);
        if (found == nullptr && wrap != 0) {
            const std::uint32_t wrapped = (static_cast<std::uint32_t>(series) - 1u) % wrap + 1u;
            found = find(static_cast<std::int32_t>(wrapped));
        }
        if (found == nullptr)
            found = find(pzStyleConstants::kDefaultIndex);
        if (found == nullptr)
            pzElementIndex::throwOutOfRange(operation, file, __LINE__, pzElementIndex::detail(std::int64_t{series}));
        return found->item(item, operation);
    }

    // Every series' table in ascending series index; the indexes themselves are not written.
    void write(pzElementWriter& writer) const
    {
        auto next = mTables.begin();
        for (; next != mTables.end() && next->first < 1; ++next)
            writer.nest(next->second);
        for (const Items& table : mRun)
            writer.nest(table);
        for (; next != mTables.end(); ++next)
            writer.nest(next->second);
    }

private:
    // Beyond this many series a theme's run grows as it is filled.
    static constexpr std::uint32_t kMaxReserved = 1u << 20;

    const Items* find(std::int32_t series) const
    {
        if (series >= 1 && static_cast<std::uint64_t>(series) <= mRun.size())
            return &mRun[static_cast<std::size_t>(series - 1)];
        const auto found = mTables.find(series);
        return found != mTables.end() ? &found->second : nullptr;
    }
    Items* find(std::int32_t series)
    {
        return const_cast<Items*>(static_cast<const pzStyleSeriesMap&>(*this).find(series));
    }

    // Series 1 .. mRun.size() as a theme filled them; every other series, the default one
    // included, in the map (which never holds a series of the run).
    std::vector<Items> mRun;
    std::map<std::int32_t, Items> mTables;
};

} // namespace Trelvin
