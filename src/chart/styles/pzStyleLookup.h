#pragma once

#include "chart/styles/pzStyle.h"

#include <cstdint>
#include <memory>
#include <vector>

// The lookups the style registry runs alike on each kind's lists of records.
namespace pzStyleLookup {

template <class Style>
using List = std::vector<std::unique_ptr<Style>>;

// The default style of a series: the defaults cycle over the series from series 1;
// series 0 and below take the first. None when the registry holds no defaults (a copy).
template <class Style>
Style* defaultOf(const List<Style>& defaults, std::int32_t series)
{
    if (defaults.empty())
        return nullptr;
    return defaults[static_cast<std::size_t>(pzStyle::defaultSlot(series, static_cast<std::int32_t>(defaults.size())))]
        .get();
}

// A script style of the series that is not an item style, else the default: item styles
// style their items only, never the series.
template <class Style>
Style* seriesStyle(const List<Style>& scripts, const List<Style>& defaults, std::int32_t series)
{
    for (const auto& style : scripts)
        if (style->getSeriesIndex() == series && !style->isItemStyle())
            return style.get();
    return defaultOf(defaults, series);
}

// Whether a script style of the kind is an item style of the series.
template <class Style>
bool hasItemStyle(const List<Style>& scripts, std::int32_t series)
{
    for (const auto& style : scripts)
        if (style->getSeriesIndex() == series && style->isItemStyle())
            return true;
    return false;
}

// The style of one item: an item style of its series naming it, else the series' own
// style, else an all-series item style naming it, else the default of the series. With
// the pre-check, a series without item styles of its own answers its series style at once.
template <class Style>
Style* itemStyle(const List<Style>& scripts, const List<Style>& defaults, std::int32_t series, std::int32_t item,
                 bool preCheck)
{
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
float maximum(const List<Style>& scripts, const List<Style>& defaults, Value value)
{
    float most = 0.0f;
    for (const List<Style>* list : {&scripts, &defaults})
        for (const auto& style : *list)
            if (value(*style) > most)
                most = value(*style);
    return most;
}

} // namespace pzStyleLookup
