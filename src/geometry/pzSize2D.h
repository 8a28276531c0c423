#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

class pzPoint2D;

// A width and a height that are never negative: every constructor and setter stores a
// negative argument as 0 (a NaN passes unchanged).
class pzSize2D {
public:
    pzSize2D() = default;
    pzSize2D(double width, double height);
    explicit pzSize2D(const pzPoint2D& extent);

    double getWidth() const { return mWidth; }
    double getHeight() const { return mHeight; }

    void set(double width, double height);
    void setWidth(double width);
    void setHeight(double height);

    // Exact comparison at machine precision; the point tolerance does not apply to sizes.
    bool operator==(const pzSize2D& other) const;
    bool operator!=(const pzSize2D& other) const { return !(*this == other); }

    pzString toString() const;
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    double mWidth = 0.0;
    double mHeight = 0.0;
};

} // namespace Trelvin
