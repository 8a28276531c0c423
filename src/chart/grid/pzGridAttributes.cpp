/*
 * Turns script call arguments into paint and pattern lists and builds from them the paint of a
 * single line or band. readPaints moves the call's argument offset past what it read while
 * readPatterns leaves it, and both start at the current offset, so the order of the two calls
 * decides which arguments each one sees.
 */
#include "chart/grid/pzGridAttributes.h"

#include "graphics/pzBasicPaint.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzRadialGradient.h"
#include "script/pzAssign.h"

#include <new>

namespace pzGridAttributes {

std::unique_ptr<pzPaintOLD> makeSolidPaint(const std::int16_t* rgba) {
    return std::make_unique<pzBasicPaint>(static_cast<std::int16_t>(4), rgba);
}

namespace {

std::unique_ptr<pzPaintOLD> readOnePaint(pzAssign* call, std::int32_t at, const std::int16_t* defaultColor) {
    const std::int32_t items = call->getNumOfItems(at);
    if (items == 0)
        return makeSolidPaint(defaultColor);
    // The item count tells the kinds apart: up to four items make a basic paint, more describe a
    // gradient whose first item is its kind.
    if (items <= 4)
        return std::make_unique<pzBasicPaint>(call);
    switch (call->getNthShort(at, 0)) {
    case 1:
        return std::make_unique<pzLinearGradient>(call);
    case 2:
        return std::make_unique<pzRadialGradient>(call);
    default:
        return makeSolidPaint(defaultColor);
    }
}

}  // namespace

void readPaints(pzAssign* call, const std::int16_t* defaultColor, PaintList& paints) {
    paints.clear();
    // Both values are fixed before the loop because the loop moves the offset: with offset 1 and 4
    // arguments, i runs from 1 to 3.
    const std::int32_t first = call->getArgumentOffset();
    const std::int32_t count = call->getNumOfArguments() - first;
    if (count <= 0) {
        paints.push_back(makeSolidPaint(defaultColor));
        return;
    }
    for (std::int32_t i = first; i < first + count; ++i) {
        paints.push_back(readOnePaint(call, i, defaultColor));
        // The paint constructors get no index, so the offset has to keep step with i.
        call->moveArgumentOffset(1);
    }
}

void readPatterns(const pzAssign* call, std::int16_t defaultPattern, std::vector<std::int16_t>& patterns) {
    patterns.clear();
    const std::int32_t first = call->getArgumentOffset();
    const std::int32_t count = call->getNumOfArguments() - first;
    if (count <= 0) {
        patterns.push_back(defaultPattern);
        return;
    }
    for (std::int32_t i = first; i < first + count; ++i)
        patterns.push_back(call->getShort(i, defaultPattern));
}

std::unique_ptr<pzPaintOLD> paintFor(const PaintList& paints, const std::vector<std::int16_t>& patterns,
                                     std::int32_t n, const std::int16_t* defaultColor) {
    std::unique_ptr<pzPaintOLD> paint =
        paints.empty() ? makeSolidPaint(defaultColor) : pzPaintOLD::createCopy(paints[cyclic(n, paints.size())].get());
    if (!paint)
        throw std::bad_alloc();
    // The lists cycle independently: with 2 paints and 3 patterns, n = 3 takes paint 1 and pattern
    // 0.
    const std::int16_t pattern = patterns.empty() ? pzBasicPaint::kNoPattern : patterns[cyclic(n, patterns.size())];
    // The ID check is what makes the cast valid; gradients keep their look.
    if (pattern != pzBasicPaint::kNoPattern && paint->getID() == pzPaintOLD::kBasic)
        static_cast<pzBasicPaint*>(paint.get())->setPatternIndex(pattern);
    return paint;
}

}  // namespace pzGridAttributes
