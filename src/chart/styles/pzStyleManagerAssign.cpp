// The registry's side of the Styles script calls: which records a call reaches, and the
// script styles it adds, changes or removes.
#include "chart/styles/pzStyleManager.h"

#include "chart/styles/pzArrowStyle.h"
#include "chart/styles/pzBarStyle.h"
#include "chart/styles/pzBorderStyle.h"
#include "chart/styles/pzFillStyle.h"
#include "chart/styles/pzLabelStyle.h"
#include "chart/styles/pzLineStyle.h"
#include "chart/styles/pzShadowStyle.h"
#include "chart/styles/pzStyleLookup.h"
#include "chart/styles/pzSymbolStyle.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzLimits.h"

#include <type_traits>

namespace {
// A record reads its own arguments from the one after the index list.
constexpr std::int32_t kRecordArguments = 1;
} // namespace

// The lookups are dropped before the dispatch, so a call that fails halfway cannot leave them
// describing lists that have already changed. A null call is ignored. A function index without a
// case of its own ends in the label styles, so a new kind of call needs its case above the
// default.
void pzStyleManager::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    // Whatever the call changes, the lookups read the lists afresh.
    invalidateLookups();
    switch (call->getFnIndex()) {
    case pzFunction::kBarStyle:
        return assignBarStyle(call);
    case pzFunction::kSymbolStyle:
        return assignSymbolStyle(call);
    case pzFunction::kLineStyle:
        return assignLineStyle(call);
    case pzFunction::kBorderStyle:
        return assignBorderStyle(call);
    case pzFunction::kFillStyle:
    // Pictures share the list of the fills, so a picture call for a series lands on the record
    // that an earlier fill call made for it, and the other way round.
    case pzFunction::kPictureStyle:
        return assignFillStyle(call);
    case pzFunction::kArrowStyle:
        return assignArrowStyle(call);
    case pzFunction::kShadowStyle:
        return assignShadowStyle(call);
    default:
        return assignLabelStyle(call);
    }
}

// Splits the index argument: with 2, 5, 7 the answer is 2 and items receives 5 and 7; with 2 alone
// the answer is 2 and items stays as it was. An empty argument and a single 0 both mean all
// series. The caller passes an empty list in, since values are only appended.
std::int32_t pzStyleManager::getIndices(std::vector<std::int32_t>& items, pzAssign* call) {
    const std::int32_t at = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfItems(at);
    if (n == 0)
        return pzStyle::kAllSeriesIndices;
    if (n == 1)
        return call->getLong(at);
    try {
        for (std::int32_t k = 1; k < n; ++k)
            items.push_back(call->getNthLong(at, k));
    } catch (...) {
        setError(pzError::kOutOfMemory, className + L"/getIndices/1");
        // The same answer as for an empty argument, so a caller must test isError first; otherwise
        // a failed read would be taken as a call for all series.
        return pzStyle::kAllSeriesIndices;
    }
    return call->getNthLong(at, 0);
}

bool pzStyleManager::tooManyStyles() {
    if (maxNumOfStyles == pzLimits::kUnlimited || maxNumOfStyles > numOfStyles)
        return false;
    setError(pzError::kTooManyStyles, className + L"/tooManyStyles/1");
    return true;
}

// Appends a new record without looking for an earlier one of the same series; assignKind does that
// search beforehand. The argument offset must already stand behind the index list, because it is
// not set here.
template <class Style>
void pzStyleManager::addKind(List<Style>& scripts, const List<Style>& defaults, std::int32_t series,
                             const std::vector<std::int32_t>& items, pzAssign* call,
                             const wchar_t* location) {
    if (tooManyStyles())
        return;
    // A new style starts from the default of its series, not from the series' script style.
    auto style = pzTryMake<Style>(static_cast<const Style*>(pzStyleLookup::defaultOf(defaults, series)));
    if (style == nullptr) {
        setError(pzError::kOutOfMemory, className + location);
        return;
    }
    // Taken before push_back moves the ownership away. It stays valid when the list grows, because
    // the list holds pointers and the records themselves do not move.
    Style* added = style.get();
    try {
        scripts.push_back(std::move(style));
    } catch (...) {
        setError(pzError::kOutOfMemory, className + location);
        return;
    }
    // The indices go in before the call is applied: a series-coloured paint built while the record
    // reads its arguments takes its default colour from the record's series index.
    added->setSeriesIndex(series);
    added->setItemIndices(items);
    added->assign(call);
    isRecordError(scripts, static_cast<std::int32_t>(scripts.size()) - 1);
}

// Takes the first path that fits, in this order: stacked totals (labels only), all series, items
// of all series, items of one series, one whole series. Each path returns on its own, so the order
// of the tests decides which records a call reaches.
template <class Style>
void pzStyleManager::assignKind(List<Style>& scripts, List<Style>& defaults, pzAssign* call,
                                const wchar_t* addLocation) {
    constexpr bool kIsLabel = std::is_same_v<Style, pzLabelStyle>;
    std::vector<std::int32_t> items;
    const std::int32_t series = getIndices(items, call);
    if (isError())
        return; // an index list that could not be read reaches no record
    // Steps over the index list, so that the stacked style and addKind, which do not set the
    // offset themselves, start at the record's own arguments.
    call->moveArgumentOffset(1);

    if constexpr (kIsLabel) {
        // The items are not looked at here: -1 changes the one stacked style with or without them.
        // The first such call makes the record and later calls reuse it.
        if (series == pzStyle::kStackedSeriesIndex) {
            if (stackedLabelStyle == nullptr) {
                createStackedLabelStyle();
                if (isError())
                    return;
            }
            stackedLabelStyle->assign(call);
            // The stacked totals' labels report a refused call like every other record.
            if (stackedLabelStyle->isError())
                setError(stackedLabelStyle->getError());
            return;
        }
    }

    // Several records may read the same call in turn, so the offset is set back for each of them,
    // wherever the record before it left the offset.
    const auto handTo = [&](List<Style>& list, std::size_t i) {
        call->setArgumentOffset(kRecordArguments);
        list[i]->assign(call);
        return isRecordError(list, static_cast<std::int32_t>(i));
    };

    if (series == pzStyle::kAllSeriesIndices && items.empty()) {
        // All series: the call changes the defaults; every script style of the kind goes,
        // except labels, whose script styles take the call as well.
        if constexpr (!kIsLabel)
            scripts.clear();
        // The first record that refuses the call ends the loop; the defaults before it have
        // already taken the call.
        for (std::size_t i = 0; i < defaults.size(); ++i)
            if (handTo(defaults, i))
                return;
        if constexpr (kIsLabel)
            for (std::size_t i = 0; i < scripts.size(); ++i)
                if (handTo(scripts, i))
                    return;
        return;
    }

    if (series == pzStyle::kAllSeriesIndices) {
        // The one item style for all series is rewritten by every later such call.
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            // A new record is added only when this search finds none. The items are set anew and
            // not joined to the old ones: after items 3 and 4, a call for 5 leaves 5.
            if (scripts[i]->getSeriesIndex() == pzStyle::kAllSeriesIndices) {
                scripts[i]->setItemIndices(items);
                handTo(scripts, i);
                return;
            }
        }
        return addKind(scripts, defaults, series, items, call, addLocation);
    }

    if (!items.empty()) {
        // A new item style takes its items from the series' earlier item styles; those left
        // without items go.
        for (auto it = scripts.begin(); it != scripts.end();) {
            Style& style = **it;
            // Item styles for all series keep their items, even where they name the same ones;
            // only those of this very series give them up.
            if (style.getSeriesIndex() == series && style.isItemStyle()) {
                for (std::int32_t item : items)
                    if (style.doMatchItemIndex(item))
                        style.removeItemIndex(item);
                // If an earlier style holds items 5 and 6, a call for 5 leaves it with 6, and a
                // later call for 6 empties it. An emptied record must go, or the search for the
                // series style further down would match it.
                if (!style.isItemStyle()) {
                    // erase answers the position after the removed record, so the increment is
                    // skipped; the reference style must not be used from here on.
                    it = scripts.erase(it);
                    continue;
                }
            }
            ++it;
        }
        return addKind(scripts, defaults, series, items, call, addLocation);
    }

    // A series style: later calls apply on top of what earlier ones set.
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        // The item test keeps a call for series 2 from changing a style made for item 5 of series
        // 2.
        if (scripts[i]->getSeriesIndex() == series && !scripts[i]->isItemStyle()) {
            handTo(scripts, i);
            return;
        }
    }
    addKind(scripts, defaults, series, items, call, addLocation);
}

// The location names the add method, so a lack of memory is reported alike whether the record is
// made from here or through addBarStyle. The other kinds follow the same pattern with their own
// pair of lists.
void pzStyleManager::assignBarStyle(pzAssign* call) {
    assignKind(barStyles, defaultBarStyles, call, L"/addBarStyle/1");
}
void pzStyleManager::assignSymbolStyle(pzAssign* call) {
    assignKind(symbolStyles, defaultSymbolStyles, call, L"/addSymbolStyle/1");
}
void pzStyleManager::assignLineStyle(pzAssign* call) {
    assignKind(lineStyles, defaultLineStyles, call, L"/addLineStyle/1");
}
void pzStyleManager::assignBorderStyle(pzAssign* call) {
    assignKind(borderStyles, defaultBorderStyles, call, L"/addBorderStyle/1");
}
void pzStyleManager::assignFillStyle(pzAssign* call) {
    assignKind(fillStyles, defaultFillStyles, call, L"/addFillStyle/1");
}
void pzStyleManager::assignArrowStyle(pzAssign* call) {
    assignKind(arrowStyles, defaultArrowStyles, call, L"/addArrowStyle/1");
}
void pzStyleManager::assignShadowStyle(pzAssign* call) {
    assignKind(shadowStyles, defaultShadowStyles, call, L"/addShadowStyle/1");
}
void pzStyleManager::assignLabelStyle(pzAssign* call) {
    assignKind(labelStyles, defaultLabelStyles, call, L"/addLabelStyle/1");
}

// The add methods go straight to addKind: a second call for the same series and items leaves two
// records, and the caller must have moved the argument offset past the index list.
void pzStyleManager::addBarStyle(std::int32_t s, const std::vector<std::int32_t>& items, pzAssign* call) {
    addKind(barStyles, defaultBarStyles, s, items, call, L"/addBarStyle/1");
}
void pzStyleManager::addSymbolStyle(std::int32_t s, const std::vector<std::int32_t>& items, pzAssign* call) {
    addKind(symbolStyles, defaultSymbolStyles, s, items, call, L"/addSymbolStyle/1");
}
void pzStyleManager::addLineStyle(std::int32_t s, const std::vector<std::int32_t>& items, pzAssign* call) {
    addKind(lineStyles, defaultLineStyles, s, items, call, L"/addLineStyle/1");
}
void pzStyleManager::addBorderStyle(std::int32_t s, const std::vector<std::int32_t>& items, pzAssign* call) {
    addKind(borderStyles, defaultBorderStyles, s, items, call, L"/addBorderStyle/1");
}
void pzStyleManager::addFillStyle(std::int32_t s, const std::vector<std::int32_t>& items, pzAssign* call) {
    addKind(fillStyles, defaultFillStyles, s, items, call, L"/addFillStyle/1");
}
void pzStyleManager::addArrowStyle(std::int32_t s, const std::vector<std::int32_t>& items, pzAssign* call) {
    addKind(arrowStyles, defaultArrowStyles, s, items, call, L"/addArrowStyle/1");
}
void pzStyleManager::addShadowStyle(std::int32_t s, const std::vector<std::int32_t>& items, pzAssign* call) {
    addKind(shadowStyles, defaultShadowStyles, s, items, call, L"/addShadowStyle/1");
}
void pzStyleManager::addLabelStyle(std::int32_t s, const std::vector<std::int32_t>& items, pzAssign* call) {
    addKind(labelStyles, defaultLabelStyles, s, items, call, L"/addLabelStyle/1");
}

// Built from the user settings and not from a default label style, so earlier label calls for all
// series do not show in it. The old record is freed first; if the new one cannot be made,
// hasStackedLabelStyle answers false.
void pzStyleManager::createStackedLabelStyle() {
    stackedLabelStyle.reset();
    stackedLabelStyle = pzTryMake<pzLabelStyle>(userSettings, pzStyle::kStackedSeriesIndex);
    if (stackedLabelStyle == nullptr)
        setError(pzError::kOutOfMemory, className + L"/createStackedLabelStyle/1");
}
