#pragma once

#include "base/pzString.h"
#include "elements/paints/pzStrokeConstants.h"

#include <cstdint>

namespace Trelvin {

// Thickness, cap, join and miter limit of a line. Values are stored as given; the drawing
// code decides what to make of extreme ones.
class pzStrokeEssentials {
public:
    pzStrokeEssentials(double lineThickness, std::int32_t lineCap, std::int32_t lineJoin, double miterLimit)
        : mLineThickness(lineThickness), mLineCap(lineCap), mLineJoin(lineJoin), mMiterLimit(miterLimit)
    {
    }

    double getLineThickness() const { return mLineThickness; }
    std::int32_t getLineCap() const { return mLineCap; }
    std::int32_t getLineJoin() const { return mLineJoin; }
    double getMiterLimit() const { return mMiterLimit; }
    void setLineThickness(double value) { mLineThickness = value; }
    void setLineCap(std::int32_t value) { mLineCap = value; }
    void setLineJoin(std::int32_t value) { mLineJoin = value; }
    void setMiterLimit(double value) { mMiterLimit = value; }

    // A line thinner than 0.0001 either way draws nothing.
    bool hasStroke() const;

    // Caps and joins exactly, thickness and miter limit within 0.0001.
    bool operator==(const pzStrokeEssentials& other) const;
    bool operator!=(const pzStrokeEssentials& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

    // The ordinary line every catalogue stroke is drawn with: 1.0, square cap, miter join, 10.0.
    static pzStrokeEssentials ordinary()
    {
        return pzStrokeEssentials(1.0, pzStrokeConstants::kCapSquare, pzStrokeConstants::kJoinMiter, 10.0);
    }

private:
    double mLineThickness;
    std::int32_t mLineCap;
    std::int32_t mLineJoin;
    double mMiterLimit;
};

} // namespace Trelvin
