/*
 * Collects the explode calls of a pie and answers how far each slice is moved. assign appends one
 * item per call, setUp resolves the items against the slices, the factor setters scale them, and
 * the offset getters read the result. An item added after setUp has no flags, so it takes no part
 * in the answers until setUp runs again.
 */
#include "chart/types/pie/pzPieChartExplodeManager.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <algorithm>
#include <exception>
#include <new>
#include <string>

namespace {
using Items = std::vector<pzPieChartExplodeItem>;

bool anyExplodes(const Items& items) {
    return std::any_of(items.begin(), items.end(), [](const pzPieChartExplodeItem& e) { return e.hasExplodes(); });
}

bool explodes(const Items& items, std::int32_t slice) {
    return std::any_of(items.begin(), items.end(), [&](const pzPieChartExplodeItem& e) { return e.doExplode(slice); });
}

// The latest call that names the slice decides its offset.
const pzPieChartExplodeItem* latest(const Items& items, std::int32_t slice) {
    // The result points into the list, so it holds only until the list is changed.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->doExplode(slice))
            return &*it;
    return nullptr;
}

// Every call naming a slice counts, also one a later call overrides for that slice.
template <class Offset>
float maxOffset(const Items& items, std::int32_t numOfSlices, Offset offset) {
    // Starting at zero makes the result 0 when nothing is exploded, and a negative offset cannot
    // lower it. Calls of 20 and then 10 on the same slice give 20 here, while the getter for that
    // slice gives 10.
    float m = 0.0f;
    for (std::int32_t i = 0; i < numOfSlices; ++i)
        for (const auto& e : items)
            if (e.doExplode(i))
                m = std::max(m, offset(e));
    return m;
}

// Needs no flags, so it also works before setUp.
void setFactor(Items& items, float f) {
    for (auto& e : items)
        e.setAbsoluteFactor(f);
}

// The factor is kept per call, not per slice: it applies to all slices that a matching call names.
// Before setUp no call matches and nothing changes.
void setNthFactor(Items& items, float f, std::int32_t slice) {
    for (auto& e : items)
        if (e.doExplode(slice))
            e.setAbsoluteFactor(f);
}
} // namespace

pzPieChartExplodeManager::pzPieChartExplodeManager() = default;

// Items are copied with their flags and factors, so the copy answers queries without another
// setUp.
pzPieChartExplodeManager::pzPieChartExplodeManager(const pzPieChartExplodeManager& other)
    : pzErrorOwner(), mNumOfSlices(other.mNumOfSlices), mRadialExplodes(other.mRadialExplodes),
      mDepthExplodes(other.mDepthExplodes) {
    if (isError())
        throw std::bad_alloc();
}

pzPieChartExplodeManager::~pzPieChartExplodeManager() = default;

// indices and values run in parallel, one entry per slice; the flags are sized by values and the
// slice count by indices.
void pzPieChartExplodeManager::setUp(std::int32_t numOfItems, const std::vector<std::int32_t>& indices,
                                     const std::vector<double>& values) {
    try {
        for (auto& e : mRadialExplodes)
            e.setUpExplodeFlags(numOfItems, indices, values);
        for (auto& e : mDepthExplodes)
            e.setUpExplodeFlags(numOfItems, indices, values);
        // Set last, so the old count stays when resolving an item throws.
        mNumOfSlices = static_cast<std::int32_t>(indices.size());
    } catch (const std::exception&) {
        // The exception ends here; callers learn of the failure from the error state.
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/setUp/1");
    }
}

void pzPieChartExplodeManager::setRadialAbsoluteFactor(float f) { setFactor(mRadialExplodes, f); }
void pzPieChartExplodeManager::setDepthAbsoluteFactor(float f) { setFactor(mDepthExplodes, f); }
void pzPieChartExplodeManager::setNthRadialAbsoluteFactor(float f, std::int32_t i) { setNthFactor(mRadialExplodes, f, i); }
void pzPieChartExplodeManager::setNthDepthAbsoluteFactor(float f, std::int32_t i) { setNthFactor(mDepthExplodes, f, i); }

void pzPieChartExplodeManager::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    try {
        const std::int32_t fn = call->getFnIndex();
        // The argument at this offset is the distance, and those after it name slices. With four
        // arguments and an offset of 1, the distance is argument 1 and the loop reads arguments 2
        // and 3.
        const std::int32_t o = call->getArgumentOffset();
        std::vector<std::int32_t> slices;
        // Empty arguments are skipped. A call left without names is still stored, but it flags no
        // slice.
        for (std::int32_t k = 1; k < call->getNumOfArguments() - o; ++k)
            if (!call->isEmpty(o + k))
                slices.push_back(call->getLong(o + k));
        if (fn == pzFunction::kPieChartExplodeRadials) {
            const float distance = call->isEmpty(o) ? kDefaultRadialRelativeOffset : call->getFloat(o);
            mRadialExplodes.emplace_back(slices, distance);
        } else if (fn == pzFunction::kPieChartExplodeDepths) {
            const float distance = call->isEmpty(o) ? kDefaultDepthRelativeOffset : call->getFloat(o);
            // A distance argument with two or more items also carries the slant flag; otherwise
            // the flag keeps its default of false.
            if (!call->isEmpty(o) && call->getNumOfItems(o) >= 2)
                mDepthExplodes.emplace_back(slices, distance, call->getNthBoolean(o, 1));
            else
                mDepthExplodes.emplace_back(slices, distance);
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/assign/1");
    }
}

// Looks at flags, not at stored calls: the answer is false before setUp, and also when the names
// matched no slice.
bool pzPieChartExplodeManager::hasExplodes() const { return hasRadialExplodes() || hasDepthExplodes(); }
bool pzPieChartExplodeManager::hasRadialExplodes() const { return anyExplodes(mRadialExplodes); }
bool pzPieChartExplodeManager::hasDepthExplodes() const { return anyExplodes(mDepthExplodes); }
bool pzPieChartExplodeManager::doRadialExplode(std::int32_t i) const { return explodes(mRadialExplodes, i); }
bool pzPieChartExplodeManager::doDepthExplode(std::int32_t i) const { return explodes(mDepthExplodes, i); }

float pzPieChartExplodeManager::getMaxRadialRelativeOffset() const {
    return maxOffset(mRadialExplodes, mNumOfSlices, [](const pzPieChartExplodeItem& e) { return e.getRelativeOffset(); });
}
// Compares the products of offset and factor, so the winner may differ from the relative maximum:
// 20 with factor 0.5 gives 10, but 10 with factor 2 gives 20.
float pzPieChartExplodeManager::getMaxRadialAbsoluteOffset() const {
    return maxOffset(mRadialExplodes, mNumOfSlices, [](const pzPieChartExplodeItem& e) { return e.getAbsoluteOffset(); });
}
float pzPieChartExplodeManager::getMaxDepthRelativeOffset() const {
    return maxOffset(mDepthExplodes, mNumOfSlices, [](const pzPieChartExplodeItem& e) { return e.getRelativeOffset(); });
}
float pzPieChartExplodeManager::getMaxDepthAbsoluteOffset() const {
    return maxOffset(mDepthExplodes, mNumOfSlices, [](const pzPieChartExplodeItem& e) { return e.getAbsoluteOffset(); });
}

// A slice that no call flags gets 0, as does a position out of range, so callers need not test for
// an explode first.
float pzPieChartExplodeManager::getNthRadialRelativeOffset(std::int32_t i) const {
    const auto* e = latest(mRadialExplodes, i);
    return e == nullptr ? 0.0f : e->getRelativeOffset();
}
float pzPieChartExplodeManager::getNthRadialAbsoluteOffset(std::int32_t i) const {
    const auto* e = latest(mRadialExplodes, i);
    return e == nullptr ? 0.0f : e->getAbsoluteOffset();
}
float pzPieChartExplodeManager::getNthDepthRelativeOffset(std::int32_t i) const {
    const auto* e = latest(mDepthExplodes, i);
    return e == nullptr ? 0.0f : e->getRelativeOffset();
}
float pzPieChartExplodeManager::getNthDepthAbsoluteOffset(std::int32_t i) const {
    const auto* e = latest(mDepthExplodes, i);
    return e == nullptr ? 0.0f : e->getAbsoluteOffset();
}

void pzPieChartExplodeManager::dump(std::int16_t level) const {
    if (level == 0)
        return;
    pzLogFile::writeClassHeader(kClassName, L"");
    pzLogFile::write(L"numOfSlices: ", mNumOfSlices);
    for (const auto& e : mRadialExplodes)
        e.dump(level);
    for (const auto& e : mDepthExplodes)
        e.dump(level);
}
