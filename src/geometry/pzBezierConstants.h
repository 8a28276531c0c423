#pragma once

namespace Trelvin {

// Tolerances of the Bezier chains, in the units of the point coordinates.
class pzBezierConstants {
public:
    pzBezierConstants() = delete;

    // Arc length: a piece is flat when its control polygon exceeds its chord by at most this.
    static constexpr double kArcLengthTolerance = 1.0;
    // Flattening: a piece is flat when its curve midpoint lies within this of its chord's
    // midpoint (|dx| + |dy|).
    static constexpr double kPolygonMidPointTolerance = 1.0;
    // Cubic to quadratic: a quadratic piece is accepted when its midpoint lies within this
    // of the cubic's (|dx| + |dy|).
    static constexpr double kMidPointTolerance = 3.0;
    // Halvings after which a piece counts as flat whatever the tests say. Real pieces pass
    // long before; the bound keeps huge or non-finite coordinates from recursing for ever.
    static constexpr int kMaxHalvingDepth = 16;
};

} // namespace Trelvin
