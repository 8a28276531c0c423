#pragma once

#include "chart/styles/pzStyle.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The lookups the style registry runs alike on each kind's lists of records.
namespace pzStyleLookup {

template <class Style> using List = std::vector<std::unique_ptr<Style>>;

// The default style of a series: the defaults cycle over the series from series 1;
// series 0 and below take the first. None when the registry holds no defaults (a copy).
template <class Style> Style* defaultOf(const List<Style>& defaults, std::int32_t series) {
    if (defaults.empty())
        return nullptr;
    return defaults[static_cast<std::size_t>(
                        pzStyle::defaultSlot(series, static_cast<std::int32_t>(defaults.size())))]
        .get();
}

// A script style of the series that is not an item style, else the default: item styles
// style their items only, never the series.
template <class Style>
Style* seriesStyle(const List<Style>& scripts, const List<Style>& defaults, std::int32_t series) {
    for (const auto& style : scripts)
        if (style->getSeriesIndex() == series && !style->isItemStyle())
            return style.get();
    return defaultOf(defaults, series);
}

// Whether a script style of the kind is an item style of the series.
template <class Style> bool hasItemStyle(const List<Style>& scripts, std::int32_t series) {
    for (const auto& style : scripts)
        if (style->getSeriesIndex() == series && style->isItemStyle())
            return true;
    return false;
}

// The style of one item: an item style of its series naming it, else the series' own
// style, else an all-series item style naming it, else the default of the series. With
// the pre-check, a series without item styles of its own answers its series style at once.
template <class Style>
Style* itemStyle(const List<Style>& scripts, const List<Style>& defaults, std::int32_t series,
                 std::int32_t item, bool preCheck) {
    if (preCheck && !hasItemStyle(scripts, series))
        return seriesStyle(scripts, defaults, series);
    Style* ofSeries = nullptr;
    Style* ofAll = nullptr;
    for (const auto& style : scripts) {
        if (style->getSeriesIndex() == series) {
            if (style->doMatchItemIndex(item))
                return style.get();
            if (!style->isItemStyle())
                ofSeries = style.get();
        } else if (style->getSeriesIndex() == pzStyle::kAllSeriesIndices && style->isItemStyle() &&
                   style->doMatchItemIndex(item)) {
            ofAll = style.get();
        }
    }
    if (ofSeries != nullptr)
        return ofSeries;
    if (ofAll != nullptr)
        return ofAll;
    return defaultOf(defaults, series);
}

// The largest value over the script styles, then the defaults, starting from 0.
template <class Style, class Value>
float maximum(const List<Style>& scripts, const List<Style>& defaults, Value value) {
    float most = 0.0f;
    for (const List<Style>* list : {&scripts, &defaults})
        for (const auto& style : *list)
            if (value(*style) > most)
                most = value(*style);
    return most;
}

// The same answers as the scans above from tables made once per change of the script
// styles, so that asking for every item of every series stays linear in the styles and
// items. Built lazily; a table that cannot be built leaves the caller to the scans.
template <class Style> class Index {
public:
    void invalidate() { built = false; }

    // False when the tables could not be built.
    bool build(const List<Style>& scripts) {
        if (built)
            return true;
        try {
            clear();
            for (const auto& owned : scripts) {
                Style* style = owned.get();
                const std::int32_t series = style->getSeriesIndex();
                if (!style->isItemStyle()) {
                    firstSeries.try_emplace(series, style);
                    lastSeries[series] = style;
                    continue;
                }
                withItems.insert(series);
                for (std::int32_t item : style->getItemIndices()) {
                    firstMatch.try_emplace(key(series, item), style);
                    if (series == pzStyle::kAllSeriesIndices)
                        lastAllSeriesItem[item] = style;
                }
            }
        } catch (...) {
            clear();
            return false;
        }
        built = true;
        return true;
    }

    Style* seriesStyle(const List<Style>& defaults, std::int32_t series) const {
        const auto it = firstSeries.find(series);
        return it != firstSeries.end() ? it->second : defaultOf(defaults, series);
    }

    bool hasItemStyle(std::int32_t series) const { return withItems.count(series) > 0; }

    Style* itemStyle(const List<Style>& defaults, std::int32_t series, std::int32_t item,
                     bool preCheck) const {
        if (preCheck && !hasItemStyle(series))
            return seriesStyle(defaults, series);
        if (const auto match = firstMatch.find(key(series, item)); match != firstMatch.end())
            return match->second;
        if (const auto own = lastSeries.find(series); own != lastSeries.end())
            return own->second;
        if (const auto all = lastAllSeriesItem.find(item); all != lastAllSeriesItem.end())
            return all->second;
        return defaultOf(defaults, series);
    }

private:
    static std::int64_t key(std::int32_t series, std::int32_t item) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(series))
                                             << 32 |
                                         static_cast<std::uint32_t>(item));
    }

    void clear() {
        built = false;
        firstSeries.clear();
        lastSeries.clear();
        withItems.clear();
        firstMatch.clear();
        lastAllSeriesItem.clear();
    }

    bool built = false;
    std::unordered_map<std::int32_t, Style*> firstSeries;       // first series style of a series
    std::unordered_map<std::int32_t, Style*> lastSeries;        // last series style of a series
    std::unordered_set<std::int32_t> withItems;                 // series with item styles
    std::unordered_map<std::int64_t, Style*> firstMatch;        // first item style naming (series, item)
    std::unordered_map<std::int32_t, Style*> lastAllSeriesItem; // last all-series item style of an item
};

} // namespace pzStyleLookup
