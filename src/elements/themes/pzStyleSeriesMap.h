#pragma once

#include "elements/paints/pzElementIndex.h"
#include "elements/paints/pzElementWriter.h"
#include "elements/themes/pzStyleConstants.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <utility>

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
        mTables.emplace(pzStyleConstants::kDefaultIndex, std::move(table));
    }

    // Drops every series, then makes the default series and series 1 .. count from
    // elementAt(n); count is stored as soon as it is known, so a failure part-way keeps
    // what was built before it.
    template <class ElementAt>
    void rebuild(std::uint32_t& storedCount, std::uint32_t count, ElementAt elementAt)
    {
        mTables.clear();
        auto last = mTables.emplace_hint(mTables.end(), pzStyleConstants::kDefaultIndex, Items());
        storedCount = count;
        for (std::uint32_t n = 1; n != 0 && n <= count; ++n)
            last = mTables.emplace_hint(std::next(last), static_cast<std::int32_t>(n),
                                        Items(elementAt(n), pzStyleConstants::kDefaultIndex, 0));
    }

    // A series without a table gets one holding only this item. Setting an item of the
    // default series drops every other series of the tree, so that all of them resolve to
    // it from then on.
    void set(const Element& element, std::int32_t series, std::int32_t item, std::uint32_t numOfRepeatedItems)
    {
        const auto found = mTables.find(series);
        if (found == mTables.end()) {
            mTables.emplace(series, Items(element, item, numOfRepeatedItems));
        } else if (series == pzStyleConstants::kDefaultIndex) {
            Items kept(found->second);
            kept.store(element, item, numOfRepeatedItems);
            mTables.clear();
            mTables.emplace(pzStyleConstants::kDefaultIndex, std::move(kept));
        } else {
            found->second.store(element, item, numOfRepeatedItems);
        }
    }

    // The series' own table, else series ((s - 1) mod wrap) + 1 when wrap is not 0, else the
    // default series; then that table's item look-up. The throw names the series asked for.
    const Element& get(std::int32_t series, std::int32_t item, std::uint32_t wrap, const char* operation,
                       const char* file) const
    {
        auto found = mTables.find(series);
        if (found == mTables.end() && wrap != 0) {
            const std::uint32_t wrapped = (static_cast<std::uint32_t>(series) - 1u) % wrap + 1u;
            found = mTables.find(static_cast<std::int32_t>(wrapped));
        }
        if (found == mTables.end())
            found = mTables.find(pzStyleConstants::kDefaultIndex);
        if (found == mTables.end())
            pzElementIndex::throwOutOfRange(operation, file, __LINE__, pzElementIndex::detail(std::int64_t{series}));
        return found->second.item(item, operation);
    }

    // Every series' table in ascending series index; the indexes themselves are not written.
    void write(pzElementWriter& writer) const
    {
        for (const auto& [series, table] : mTables)
            writer.nest(table);
    }

private:
    std::map<std::int32_t, Items> mTables;
};

} // namespace Trelvin
