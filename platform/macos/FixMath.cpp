/*
 * Converts between doubles, whole numbers and 16.16 fixed point by scaling with 65536, so 1.5 is
 * stored as 98304.
 */
#include "macos/FixMath.h"

#include <cmath>
#include <limits>

Fixed X2Fix(double value) {
    const double scaled = std::round(value * 65536.0);
    // NaN would pass both limit checks below and reach a cast that is undefined for it.
    if (std::isnan(scaled))
        return 0;
    if (scaled >= static_cast<double>(std::numeric_limits<Fixed>::max()))
        return std::numeric_limits<Fixed>::max();
    if (scaled <= static_cast<double>(std::numeric_limits<Fixed>::min()))
        return std::numeric_limits<Fixed>::min();
    return static_cast<Fixed>(scaled);
}

double Fix2X(Fixed value) { return static_cast<double>(value) / 65536.0; }

SInt16 FixRound(Fixed value) {
    return static_cast<SInt16>(std::lround(Fix2X(value)));
}

Fixed Long2Fix(SInt32 value) { return X2Fix(static_cast<double>(value)); }
