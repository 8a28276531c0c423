#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaintConstants.h"
#include "elements/paints/pzPatternABC.h"
#include "geometry/pzPath2D.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>

namespace Trelvin {

struct pzPatternSymbolTraits {
    static const pzElementLayout kLayout;
};

class pzPatternSymbolInfo : public pzKindInfo<pzPatternSymbolTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// One shape repeated over an area, with its line width, origin and offsets, stored unchecked.
class pzPatternSymbolData {
public:
    pzPatternSymbolData();   // empty shape, width 1, origin and offsets (0, 0)
    pzPatternSymbolData(const pzPath2D& shape, double lineWidth, const pzPoint2D& origin, const pzPoint2D& offsets);

    pzPath2D getShape(std::int32_t index) const;
    double getLineWidth(std::int32_t index) const;
    pzPoint2D getOrigin(std::int32_t index) const;
    pzPoint2D getOffsets(std::int32_t index) const;
    bool hasPaint(std::int32_t index) const;   // true, an empty shape included

    static pzPath2D getPredefinedShape(std::int32_t) { return pzPath2D(); }
    static double getPredefinedLineWidth(std::int32_t) { return 1.0; }
    static pzPoint2D getPredefinedOrigin(std::int32_t) { return pzPoint2D(0.0, 0.0); }
    static pzPoint2D getPredefinedOffsets(std::int32_t) { return pzPoint2D(0.0, 0.0); }

    bool operator==(const pzPatternSymbolData& other) const;
    bool operator!=(const pzPatternSymbolData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzPath2D mShape;
    double mLineWidth;
    pzPoint2D mOrigin;
    pzPoint2D mOffsets;
};

// A pattern of one repeated shape. The ten catalogue entries are alike and have no shape,
// so a symbol pattern with a shape is always user-defined.
class pzPatternSymbol
    : public pzElementKind<pzPatternSymbolTraits, pzPatternABC, pzPatternSymbolInfo, pzPatternSymbolData> {
public:
    static constexpr std::int32_t kNumOfPredefinedPatterns = 10;
    static constexpr std::int32_t kClassID = pzPaintConstants::kPatternSymbol;

    explicit pzPatternSymbol(std::int32_t index) : pzElementKind(index) {}
    pzPatternSymbol(const pzPatternSymbolData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzPatternSymbol(const pzPatternSymbolData& data, const pzPatternSymbolInfo& info) : pzElementKind(data, info) {}

    std::int32_t getClassID() const override { return kClassID; }
    bool hasPaint() const override { return data().hasPaint(index()); }
    pzPath2D getShape() const { return data().getShape(index()); }
    double getLineWidth() const { return data().getLineWidth(index()); }
    pzPoint2D getOrigin() const { return data().getOrigin(index()); }
    pzPoint2D getOffsets() const { return data().getOffsets(index()); }
};

} // namespace Trelvin
