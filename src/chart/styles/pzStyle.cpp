/*
 * Keeps what the style records share: the series, the item indices and the cycling of defaults. An
 * empty index list means a style for the whole series, so changing the list can change the kind of
 * style.
 */
#include "chart/styles/pzStyle.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"

#include <algorithm>
#include <new>

pzStyle::pzStyle() : className(kClassName) {
    pzAbandonIfError(*this, "pzStyle");
}

pzStyle::~pzStyle() = default;

bool pzStyle::doMatchItemIndex(std::int32_t item) const {
    return std::find(itemIndices.begin(), itemIndices.end(), item) != itemIndices.end();
}

void pzStyle::setItemIndices(const std::vector<std::int32_t>& items) {
    itemIndices.clear();
    try {
        itemIndices = items;
    } catch (const std::bad_alloc&) {
        // A failed copy must not leave part of the list behind.
        itemIndices.clear();
        setError(pzError::kOutOfMemory, className + L"/setItemIndices/1");
    }
}

// Removing the last index turns an item style into a series style.
void pzStyle::removeItemIndex(std::int32_t item) {
    itemIndices.erase(std::remove(itemIndices.begin(), itemIndices.end(), item), itemIndices.end());
}

std::int32_t pzStyle::defaultSlot(std::int32_t series, std::int32_t count) {
    // The test on count also keeps the modulo from dividing by 0.
    if (count <= 0 || series < 1)
        return 0;
    // With 16 defaults, series 16 takes slot 15 and series 17 starts again at slot 0.
    return (series - 1) % count;
}

void pzStyle::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzStyle");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"long seriesIndex: ", seriesIndex);
    pzLogFile::write(L"vector<long> itemIndices: ", itemIndices);
    if (getError() != nullptr)
        getError()->dump(static_cast<std::int16_t>(depth - 1), newPath);
}
