/*
 * Holds the script styles and the default styles of each kind and decides which one applies to a
 * series or an item. Construction fills the defaults, and lookups prefer a script style and fall
 * back to a default. They go through tables built on first use, or scan the lists when the tables
 * cannot be had. The tables keep plain pointers to the script styles, so invalidateLookups must
 * run after those styles change and before the next lookup. The const getters can fill the tables,
 * so they are not pure reads.
 */
#include "chart/styles/pzStyleManager.h"

#include "base/pzLogFile.h"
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
#include "graphics/pzLineShape.h"
#include "script/pzLimits.h"

#include <algorithm>

using namespace pzStyleLookup;

// One set of tables for each kind, built independently, so a lookup of fills does not pay for
// indexing the labels. Only script styles are indexed; the defaults are passed in with each call,
// which is why remaking them leaves the tables valid.
struct pzStyleManager::LookupCache {
    Index<pzBarStyle> bar;
    Index<pzSymbolStyle> symbol;
    Index<pzLineStyle> line;
    Index<pzBorderStyle> border;
    Index<pzFillStyle> fill;
    Index<pzArrowStyle> arrow;
    Index<pzShadowStyle> shadow;
    Index<pzLabelStyle> label;
};

namespace {
// The lookups through the kind's tables when they can be had, else by scanning.
template <class Style>
Style* findSeries(Index<Style>* index, const List<Style>& scripts, const List<Style>& defaults,
                  std::int32_t series) {
    // The index is null when the cache could not be allocated. A build that fails leaves the
    // tables empty and unbuilt, so this call scans and the next one tries to build again.
    if (index != nullptr && index->build(scripts))
        return index->seriesStyle(defaults, series);
    return seriesStyle(scripts, defaults, series);
}

// The pre-check decides whether all-series item styles can reach a series that has no item styles
// of its own. Suppose the only script style is one for series 0 naming item 4. Asked for series 2,
// item 4, the lookup with the pre-check returns the default, while without it the series 0 style
// is found.
template <class Style>
Style* findItem(Index<Style>* index, const List<Style>& scripts, const List<Style>& defaults,
                std::int32_t series, std::int32_t item, bool preCheck) {
    if (index != nullptr && index->build(scripts))
        return index->itemStyle(defaults, series, item, preCheck);
    return itemStyle(scripts, defaults, series, item, preCheck);
}

// Only item styles set for exactly this series count; those of series 0 do not make the answer
// true for series 2.
template <class Style>
bool findHasItems(Index<Style>* index, const List<Style>& scripts, std::int32_t series) {
    if (index != nullptr && index->build(scripts))
        return index->hasItemStyle(series);
    return hasItemStyle(scripts, series);
}

// Lines and borders of shape none are never drawn: they must not widen the plot margins.
template <class Style> void zeroUndrawnWidths(List<Style>& scripts, List<Style>& defaults) {
    // Both lists are treated because the maximum widths are taken over both. The width is
    // overwritten in the style itself, so the earlier value is gone afterwards.
    for (List<Style>* list : {&scripts, &defaults})
        for (auto& style : *list)
            if (style->getShape() != nullptr && style->getShape()->getType() == pzLineShape::kNone)
                style->setLineWidth(0.0f);
}

// The count comes first, so an empty list still leaves a line with 0 in the log.
template <class Style>
void dumpList(const List<Style>& list, const wchar_t* label, std::int16_t depth, const std::wstring& path) {
    pzLogFile::write(label, static_cast<std::int32_t>(list.size()));
    for (const auto& style : list)
        style->dump(depth, path);
}
} // namespace

pzStyleManager::pzStyleManager(const pzUserSettings* settings)
    : className(kClassName), userSettings(settings) {
    // The first check stops before any work if the manager already starts in error. The second is
    // needed because setDefaults reports a failure only through setError.
    pzAbandonIfError(*this, "pzStyleManager");
    // A null result is no error here, since every lookup can do without the tables.
    lookups = pzTryMake<LookupCache>();
    setDefaults();
    pzAbandonIfError(*this, "pzStyleManager");
}

// Takes over the settings but no styles, and makes no defaults. Until lists are filled, the style
// lookups through these lists return null, which is why hasSymbols, hasLines and the like test the
// result.
pzStyleManager::pzStyleManager(const pzStyleManager* other) : className(kClassName) {
    pzAbandonIfError(*this, "pzStyleManager");
    lookups = pzTryMake<LookupCache>();
    if (other != nullptr)
        userSettings = other->userSettings;
}

// Members go in reverse order of declaration: the script styles, then the defaults.
pzStyleManager::~pzStyleManager() = default;

void pzStyleManager::invalidateLookups() {
    // Assigning an empty cache drops the tables of every kind at once, and each is rebuilt when
    // its kind is next asked for. Without this a table could still point at a style that has been
    // removed, or miss a new one.
    if (lookups != nullptr)
        *lookups = LookupCache();
}

// Only the settings pointer changes; the lists and tables stay as they are.
void pzStyleManager::set(const pzStyleManager* other) {
    if (other != nullptr)
        userSettings = other->userSettings;
}

// Fills one kind's list with the number of defaults that its class declares. If a style cannot be
// made or stored, the error is set under the given location and the list keeps those made so far,
// so callers must check isError.
template <class Style> void pzStyleManager::createDefaults(List<Style>& defaults, const wchar_t* location) {
    // Clearing first lets the defaults be made again without doubling the list.
    defaults.clear();
    // The counter is passed as a series index and so starts at 1. The style for series i lands in
    // slot i - 1, the slot that defaultSlot computes for it.
    for (std::int32_t i = 1; i <= Style::kNumOfDefaultStyles; ++i) {
        auto style = pzTryMake<Style>(userSettings, i);
        if (style == nullptr) {
            setError(pzError::kOutOfMemory, className + location);
            return;
        }
        try {
            // Growing the list can itself run out of memory; the style is then freed by its
            // unique_ptr.
            defaults.push_back(std::move(style));
        } catch (...) {
            setError(pzError::kOutOfMemory, className + location);
            return;
        }
    }
}

void pzStyleManager::createDefaultBarStyle() {
    createDefaults(defaultBarStyles, L"/createDefaultBarStyle/1");
}
void pzStyleManager::createDefaultSymbolStyles() {
    createDefaults(defaultSymbolStyles, L"/createDefaultSymbolStyles/1");
}
void pzStyleManager::createDefaultLineStyles() {
    createDefaults(defaultLineStyles, L"/createDefaultLineStyles/1");
}
void pzStyleManager::createDefaultBorderStyle() {
    createDefaults(defaultBorderStyles, L"/createDefaultBorderStyle/1");
}
void pzStyleManager::createDefaultFillStyles() {
    createDefaults(defaultFillStyles, L"/createDefaultFillStyles/1");
}
void pzStyleManager::createDefaultArrowStyle() {
    createDefaults(defaultArrowStyles, L"/createDefaultArrowStyle/1");
}
void pzStyleManager::createDefaultShadowStyle() {
    createDefaults(defaultShadowStyles, L"/createDefaultShadowStyle/1");
}
void pzStyleManager::createDefaultLabelStyle() {
    createDefaults(defaultLabelStyles, L"/createDefaultLabelStyle/1");
}

void pzStyleManager::setDefaults() {
    numOfStyles = 0;
    maxNumOfStyles = pzLimits::kUnlimited;
    // A table of member functions puts the same error check after every kind.
    void (pzStyleManager::*const kinds[])() = {
        &pzStyleManager::createDefaultBarStyle,    &pzStyleManager::createDefaultSymbolStyles,
        &pzStyleManager::createDefaultLineStyles,  &pzStyleManager::createDefaultBorderStyle,
        &pzStyleManager::createDefaultFillStyles,  &pzStyleManager::createDefaultArrowStyle,
        &pzStyleManager::createDefaultShadowStyle, &pzStyleManager::createDefaultLabelStyle};
    for (auto kind : kinds) {
        (this->*kind)();
        // The first failure ends the run, so the kinds after it are not remade and the stacked
        // label style is not reset.
        if (isError())
            return;
    }
    stackedLabelStyle.reset();
}

// Has to run before the maximum line and border widths are read, or undrawn lines and borders
// would still count in them.
void pzStyleManager::setUp() {
    setUpBarStyles();
    setUpSymbolStyles();
    setUpLineStyles();
    setUpBorderStyles();
    setUpFillStyles();
    setUpArrowStyles();
    setUpShadowStyles();
    setUpLabelStyles();
}

void pzStyleManager::setUpLineStyles() {
    zeroUndrawnWidths(lineStyles, defaultLineStyles);
}
void pzStyleManager::setUpBorderStyles() {
    zeroUndrawnWidths(borderStyles, defaultBorderStyles);
}

// ----- lookups -----

bool pzStyleManager::hasItemBarStyle(std::int32_t series) const {
    return findHasItems(lookups != nullptr ? &lookups->bar : nullptr, barStyles, series);
}

const pzBarStyle* pzStyleManager::getBarStyle(std::int32_t series) const {
    return findSeries(lookups != nullptr ? &lookups->bar : nullptr, barStyles, defaultBarStyles, series);
}

// The pre-check is on: a series without bar item styles of its own gets its series style at once.
const pzBarStyle* pzStyleManager::getBarStyle(std::int32_t series, std::int32_t item) const {
    return findItem(lookups != nullptr ? &lookups->bar : nullptr, barStyles, defaultBarStyles, series, item,
                    true);
}

// Looks at the series style alone, so a symbol set only for single items does not count.
bool pzStyleManager::hasSymbols(std::int32_t series) const {
    const pzSymbolStyle* style = getSymbolStyle(series);
    return style != nullptr && style->hasSymbol();
}

const pzSymbolStyle* pzStyleManager::getSymbolStyle(std::int32_t series) const {
    return findSeries(lookups != nullptr ? &lookups->symbol : nullptr, symbolStyles, defaultSymbolStyles,
                      series);
}

// Symbols are looked up without the pre-check, so an all-series item style applies to a series
// that has neither item styles nor a script series style of its own.
const pzSymbolStyle* pzStyleManager::getSymbolStyle(std::int32_t series, std::int32_t item) const {
    return findItem(lookups != nullptr ? &lookups->symbol : nullptr, symbolStyles, defaultSymbolStyles,
                    series, item, false);
}

// The defaults take part even when script styles replace them. With a script size of 4 and a
// default of 6 the answer is 6, and with no styles it is 0.
float pzStyleManager::getMaxSymbolSize() const {
    return maximum(symbolStyles, defaultSymbolStyles, [](const pzSymbolStyle& s) { return s.getMaxSize(); });
}

bool pzStyleManager::hasLines(std::int32_t series) const {
    const pzLineStyle* style = getLineStyle(series);
    return style != nullptr && style->isVisible();
}

bool pzStyleManager::hasItemLineStyle(std::int32_t series) const {
    return findHasItems(lookups != nullptr ? &lookups->line : nullptr, lineStyles, series);
}

const pzLineStyle* pzStyleManager::getLineStyle(std::int32_t series) const {
    return findSeries(lookups != nullptr ? &lookups->line : nullptr, lineStyles, defaultLineStyles, series);
}

const pzLineStyle* pzStyleManager::getLineStyle(std::int32_t series, std::int32_t item) const {
    return findItem(lookups != nullptr ? &lookups->line : nullptr, lineStyles, defaultLineStyles, series,
                    item, true);
}

// Undrawn lines count as 0 here once setUpLineStyles has run.
float pzStyleManager::getMaxLineWidth() const {
    return maximum(lineStyles, defaultLineStyles, [](const pzLineStyle& s) { return s.getLineWidth(); });
}

bool pzStyleManager::hasBorders(std::int32_t series) const {
    const pzBorderStyle* style = getBorderStyle(series);
    return style != nullptr && style->isVisible();
}

bool pzStyleManager::hasItemBorderStyle(std::int32_t series) const {
    return findHasItems(lookups != nullptr ? &lookups->border : nullptr, borderStyles, series);
}

const pzBorderStyle* pzStyleManager::getBorderStyle(std::int32_t series) const {
    return findSeries(lookups != nullptr ? &lookups->border : nullptr, borderStyles, defaultBorderStyles,
                      series);
}

const pzBorderStyle* pzStyleManager::getBorderStyle(std::int32_t series, std::int32_t item) const {
    return findItem(lookups != nullptr ? &lookups->border : nullptr, borderStyles, defaultBorderStyles,
                    series, item, true);
}

float pzStyleManager::getMaxBorderWidth() const {
    return maximum(borderStyles, defaultBorderStyles,
                   [](const pzBorderStyle& s) { return s.getLineWidth(); });
}

// Decided by transparency, where lines, borders and arrows ask for visibility.
bool pzStyleManager::hasFills(std::int32_t series) const {
    const pzFillStyle* style = getFillStyle(series);
    return style != nullptr && !style->isTransparent();
}

bool pzStyleManager::hasItemFillStyle(std::int32_t series) const {
    return findHasItems(lookups != nullptr ? &lookups->fill : nullptr, fillStyles, series);
}

const pzFillStyle* pzStyleManager::getFillStyle(std::int32_t series) const {
    return findSeries(lookups != nullptr ? &lookups->fill : nullptr, fillStyles, defaultFillStyles, series);
}

const pzFillStyle* pzStyleManager::getFillStyle(std::int32_t series, std::int32_t item) const {
    return findItem(lookups != nullptr ? &lookups->fill : nullptr, fillStyles, defaultFillStyles, series,
                    item, true);
}

bool pzStyleManager::hasArrows(std::int32_t series) const {
    const pzArrowStyle* style = getArrowStyle(series);
    return style != nullptr && style->isVisible();
}

bool pzStyleManager::hasItemArrowStyle(std::int32_t series) const {
    return findHasItems(lookups != nullptr ? &lookups->arrow : nullptr, arrowStyles, series);
}

const pzArrowStyle* pzStyleManager::getArrowStyle(std::int32_t series) const {
    return findSeries(lookups != nullptr ? &lookups->arrow : nullptr, arrowStyles, defaultArrowStyles,
                      series);
}

const pzArrowStyle* pzStyleManager::getArrowStyle(std::int32_t series, std::int32_t item) const {
    return findItem(lookups != nullptr ? &lookups->arrow : nullptr, arrowStyles, defaultArrowStyles, series,
                    item, true);
}

// Like the other series questions, this passes over item styles; hasItemShadowStyle tells whether
// there are some to look up one by one.
bool pzStyleManager::hasShadows(std::int32_t series) const {
    const pzShadowStyle* style = getShadowStyle(series);
    return style != nullptr && style->hasShadow();
}

bool pzStyleManager::hasItemShadowStyle(std::int32_t series) const {
    return findHasItems(lookups != nullptr ? &lookups->shadow : nullptr, shadowStyles, series);
}

const pzShadowStyle* pzStyleManager::getShadowStyle(std::int32_t series) const {
    return findSeries(lookups != nullptr ? &lookups->shadow : nullptr, shadowStyles, defaultShadowStyles,
                      series);
}

const pzShadowStyle* pzStyleManager::getShadowStyle(std::int32_t series, std::int32_t item) const {
    return findItem(lookups != nullptr ? &lookups->shadow : nullptr, shadowStyles, defaultShadowStyles,
                    series, item, true);
}

// The caller provides room for four floats, which receive the smallest x, smallest y, largest x
// and largest y. Starting from 0 keeps the unshifted shape inside the range. For the shadows (3,
// 3) and (-5, 2) the result is -5, 0, 3, 3.
void pzStyleManager::getMaxShadowOffsets(float* offsets) const {
    offsets[0] = offsets[1] = offsets[2] = offsets[3] = 0.0f;
    for (const List<pzShadowStyle>* list : {&shadowStyles, &defaultShadowStyles}) {
        for (const auto& style : *list) {
            const float x = style->getXOffset();
            const float y = style->getYOffset();
            offsets[0] = std::min(offsets[0], x);
            offsets[1] = std::min(offsets[1], y);
            offsets[2] = std::max(offsets[2], x);
            offsets[3] = std::max(offsets[3], y);
        }
    }
}

// Asks whether a script has set any label style for the series, be it for the whole series or for
// items. Defaults do not count, so this can be false while getLabelStyle still returns a style.
bool pzStyleManager::hasLabelStyle(std::int32_t series) const {
    for (const auto& style : labelStyles)
        if (style->getSeriesIndex() == series)
            return true;
    return false;
}

bool pzStyleManager::hasItemLabelStyle(std::int32_t series) const {
    return findHasItems(lookups != nullptr ? &lookups->label : nullptr, labelStyles, series);
}

pzLabelStyle* pzStyleManager::getLabelStyle(std::int32_t series) {
    // The stacked totals have a label style of their own outside the lists. Without this branch,
    // series -1 could fall back to the default of series 1.
    if (series == pzStyle::kStackedSeriesIndex)
        return getStackedLabelStyle();
    return findSeries(lookups != nullptr ? &lookups->label : nullptr, labelStyles, defaultLabelStyles,
                      series);
}

// As for symbols, the pre-check is off, so a label style for one item of all series is found.
// Series -1 gets no special treatment in this overload.
const pzLabelStyle* pzStyleManager::getLabelStyle(std::int32_t series, std::int32_t item) const {
    return findItem(lookups != nullptr ? &lookups->label : nullptr, labelStyles, defaultLabelStyles, series,
                    item, false);
}

// ----- errors of the records -----

bool pzStyleManager::isBarStyleError(std::int32_t i) {
    return isRecordError(barStyles, i);
}
bool pzStyleManager::isDefaultBarStyleError(std::int32_t i) {
    return isRecordError(defaultBarStyles, i);
}
bool pzStyleManager::isSymbolStyleError(std::int32_t i) {
    return isRecordError(symbolStyles, i);
}
bool pzStyleManager::isDefaultSymbolStyleError(std::int32_t i) {
    return isRecordError(defaultSymbolStyles, i);
}
bool pzStyleManager::isLineStyleError(std::int32_t i) {
    return isRecordError(lineStyles, i);
}
bool pzStyleManager::isDefaultLineStyleError(std::int32_t i) {
    return isRecordError(defaultLineStyles, i);
}
bool pzStyleManager::isBorderStyleError(std::int32_t i) {
    return isRecordError(borderStyles, i);
}
bool pzStyleManager::isDefaultBorderStyleError(std::int32_t i) {
    return isRecordError(defaultBorderStyles, i);
}
bool pzStyleManager::isFillStyleError(std::int32_t i) {
    return isRecordError(fillStyles, i);
}
bool pzStyleManager::isDefaultFillStyleError(std::int32_t i) {
    return isRecordError(defaultFillStyles, i);
}
bool pzStyleManager::isArrowStyleError(std::int32_t i) {
    return isRecordError(arrowStyles, i);
}
bool pzStyleManager::isDefaultArrowStyleError(std::int32_t i) {
    return isRecordError(defaultArrowStyles, i);
}
bool pzStyleManager::isShadowStyleError(std::int32_t i) {
    return isRecordError(shadowStyles, i);
}
bool pzStyleManager::isDefaultShadowStyleError(std::int32_t i) {
    return isRecordError(defaultShadowStyles, i);
}
bool pzStyleManager::isLabelStyleError(std::int32_t i) {
    return isRecordError(labelStyles, i);
}
bool pzStyleManager::isDefaultLabelStyleError(std::int32_t i) {
    return isRecordError(defaultLabelStyles, i);
}

void pzStyleManager::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzStyleManager");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"long maxNumOfStyles: ", maxNumOfStyles);
    pzLogFile::write(L"long numOfStyles: ", numOfStyles);
    // The styles lie one level below the manager. From a depth of 2 a shadow style is dumped with
    // 1 and hands 0 to its shadow; from a depth of 1 it gets 0 and writes nothing, leaving just
    // the count.
    const auto inner = static_cast<std::int16_t>(depth - 1);
    dumpList(defaultSymbolStyles, L"numOfDefaultSymbolStyles: ", inner, newPath);
    dumpList(defaultLineStyles, L"numOfDefaultLineStyles: ", inner, newPath);
    dumpList(defaultBorderStyles, L"numOfDefaultBorderStyles: ", inner, newPath);
    dumpList(defaultFillStyles, L"numOfDefaultFillStyles: ", inner, newPath);
    dumpList(defaultArrowStyles, L"numOfDefaultArrowStyles: ", inner, newPath);
    dumpList(defaultShadowStyles, L"numOfDefaultShadowStyles: ", inner, newPath);
    dumpList(defaultLabelStyles, L"numOfDefaultLabelStyles: ", inner, newPath);
    dumpList(symbolStyles, L"numOfSymbolStyles: ", inner, newPath);
    dumpList(lineStyles, L"numOfLineStyles: ", inner, newPath);
    dumpList(borderStyles, L"numOfBorderStyles: ", inner, newPath);
    dumpList(fillStyles, L"numOfFillStyles: ", inner, newPath);
    dumpList(arrowStyles, L"numOfArrowStyles: ", inner, newPath);
    dumpList(shadowStyles, L"numOfShadowStyles: ", inner, newPath);
    dumpList(labelStyles, L"numOfLabelStyles: ", inner, newPath);
    // The stacked label style is in neither label list, so it needs its own step.
    if (stackedLabelStyle != nullptr)
        stackedLabelStyle->dump(inner, newPath);
    if (getError() != nullptr)
        getError()->dump(inner, newPath);
}
