#pragma once

#include "base/pzString.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Trelvin {

class pzArc2D;
class pzBezierCubic2D;
class pzBezierQuadratic2D;
class pzLine2D;
class pzLineArray2D;
class pzRectArray2D;

// A geometric path: figures of a move followed by straight, quadratic and cubic segments
// and an optional close. Three parallel lists: a type per figure (begun by moveTo), the
// verbs, and the points the verbs consume (move 1, line 1, quadratic 2, cubic 3, close 0).
// Curved shapes are stored as cubic segments; there is no arc verb. The bounds are the box
// of all points, control points included, cached until the next change.
class pzPath2D {
public:
    // Figure types.
    static constexpr std::int32_t kTypeUndefined = -1;
    static constexpr std::int32_t kTypeGeneralPath = 0;
    static constexpr std::int32_t kTypeLine = 1;
    static constexpr std::int32_t kTypeRect = 2;
    static constexpr std::int32_t kTypeOval = 3;
    static constexpr std::int32_t kTypeArc = 4;
    static constexpr std::int32_t kTypeRoundRect = 5;
    static constexpr std::int32_t kTypePolygon = 6;
    static constexpr std::int32_t kTypeSmoothPolygon = 7;
    static constexpr std::int32_t kTypeQuadraticBezier = 8;
    static constexpr std::int32_t kTypeCubicBezier = 9;
    // Verbs; kVerbUnknown and kVerbDone are never stored.
    static constexpr std::int32_t kVerbUnknown = -1;
    static constexpr std::int32_t kVerbDone = 0;
    static constexpr std::int32_t kVerbClose = 1;
    static constexpr std::int32_t kVerbMoveTo = 2;
    static constexpr std::int32_t kVerbLineTo = 3;
    static constexpr std::int32_t kVerbQuadraticTo = 4;
    static constexpr std::int32_t kVerbCubicTo = 5;
    // How the chain appends treat a chain's first and last point.
    static constexpr std::int32_t kFirstPointRegular = 1;   // point 0 is the first control point
    static constexpr std::int32_t kFirstPointIgnore = 2;    // point 0 is where the path already stands
    static constexpr std::int32_t kFirstPointMoveTo = 3;    // the figure starts with a move to point 0
    static constexpr std::int32_t kLastPointRegular = 4;
    static constexpr std::int32_t kLastPointIgnore = 5;     // a trailing extra point, such as an arc's centre
    static constexpr std::int32_t kLastPointClose = 6;
    static constexpr std::int32_t kLastPointIgnoreAndClose = 7;
    // Winding rules.
    static constexpr std::int32_t kWindingEvenOdd = 1;
    static constexpr std::int32_t kWindingNonZero = 2;

    pzPath2D();
    explicit pzPath2D(const pzLine2D& line);
    explicit pzPath2D(const pzRect2D& rect);
    explicit pzPath2D(const pzLineArray2D& lines);
    explicit pzPath2D(const pzRectArray2D& rects);
    explicit pzPath2D(const pzArc2D& arc);

    void reset();

    bool isEmpty() const { return mVerbs.empty(); }
    std::uint32_t getNumOfTypes() const { return static_cast<std::uint32_t>(mTypes.size()); }
    std::uint32_t getNumOfVerbs() const { return static_cast<std::uint32_t>(mVerbs.size()); }
    std::uint32_t getNumOfPoints() const { return static_cast<std::uint32_t>(mPoints.size()); }
    std::int32_t getType(std::uint32_t index) const;
    std::int32_t getVerb(std::uint32_t index) const;
    const pzPoint2D& getPoint(std::uint32_t index) const;
    std::int32_t getLastVerb() const { return mVerbs.empty() ? kVerbUnknown : mVerbs.back(); }
    // True on a path without verbs, or when the point differs from the last point.
    bool isNewPoint(const pzPoint2D& point) const;

    std::int32_t getWindingRule() const { return mWindingRule; }
    // kWindingNonZero for 2, kWindingEvenOdd for every other value.
    void setWindingRule(std::int32_t rule);

    const pzRect2D& getBounds() const;
    void calculateBounds() const;

    // A move right after a move only relocates it; a move to the last point appends no
    // verb. Either way a new figure type entry is opened.
    void moveTo(const pzPoint2D& point);
    // Segment appends on a path without verbs start at (0, 0).
    void lineTo(const pzPoint2D& point);
    void quadraticTo(const pzPoint2D& control, const pzPoint2D& end);
    void cubicTo(const pzPoint2D& control1, const pzPoint2D& control2, const pzPoint2D& end);
    // Appends a close only right after a segment; true when it did.
    bool close();

    // Segments of a whole chain, with the first-point and last-point modes above.
    void addQuadraticBezier(const std::vector<pzPoint2D>& chain, std::int32_t firstPointMode,
                            std::int32_t lastPointMode);
    void addQuadraticBezier(const pzBezierQuadratic2D& chain, std::int32_t firstPointMode, std::int32_t lastPointMode);
    void addCubicBezier(const std::vector<pzPoint2D>& chain, std::int32_t firstPointMode, std::int32_t lastPointMode);
    void addCubicBezier(const pzBezierCubic2D& chain, std::int32_t firstPointMode, std::int32_t lastPointMode);

    // Shape builders: each appends a whole figure and sets its type.
    void addLine(double x1, double y1, double x2, double y2);
    void addLine(const pzLine2D& line);
    void addRect(double x, double y, double w, double h);
    void addRect(const pzRect2D& rect);
    void addRoundRect(double x, double y, double w, double h, double cornerWidth, double cornerHeight);
    void addRoundRect(const pzRect2D& rect, double cornerWidth, double cornerHeight);
    void addOval(double x, double y, double w, double h);
    void addOval(const pzRect2D& rect);
    void addPolygon(const std::vector<pzPoint2D>& points, bool doClose, std::uint32_t start, std::uint32_t count);
    // A staircase along x (or y) through the points: a run at each point's level, risers at
    // the fraction "shift" of each interval; the extensions are fractions of the end intervals.
    void addStepPolygon(const std::vector<pzPoint2D>& points, std::int32_t direction, double startExtension,
                        double endExtension, double shift, bool unused, std::uint32_t start, std::uint32_t count);
    // Separate flat pieces, one per point, each covering the fraction "length" of its intervals.
    void addJumpPolygon(const std::vector<pzPoint2D>& points, std::int32_t direction, double startExtension,
                        double endExtension, double shift, double length, std::uint32_t start,
                        std::uint32_t count);
    void addSmoothPolygon(const std::vector<pzPoint2D>& points, bool closed, double factor, std::uint32_t start,
                          std::uint32_t count);
    // Arc segments continuing the current figure (no connecting line).
    void arcTo(double x, double y, double w, double h, double startAngle, double arcAngle, double xAxisRotation);
    void arcTo(const pzPoint2D& end, const pzPoint2D& radii, bool useLargeArc, bool doSweep, double xAxisRotation);
    void arcTo(const pzPoint2D& end, double radius, bool doSweep);
    // A new open-arc figure.
    void arcTo(const pzRect2D& box, double startAngle, double arcAngle, double xAxisRotation);
    // New arc figures of a shape: open, pie (through the centre) or chord.
    void addArc(const pzPoint2D& start, const pzPoint2D& end, const pzPoint2D& radii, bool useLargeArc, bool doSweep,
                double xAxisRotation, std::int32_t shape);
    void addArc(const pzArc2D& arc);
    void addArc(double x, double y, double w, double h, double startAngle, double arcAngle, double xAxisRotation,
                std::int32_t shape);
    void addArc(const pzRect2D& box, double startAngle, double arcAngle, double xAxisRotation, std::int32_t shape);
    // An arc chain whose last point is the centre.
    void addCubicBezierArc(const pzBezierCubic2D& chain, std::int32_t shape);
    // Types the figure after an arc was appended to it, from its type before the arc.
    void updateTypeArc(std::int32_t typeBefore);

    // Types, verbs, points (tolerant) and winding rule; the bounds cache takes no part.
    bool operator==(const pzPath2D& other) const;
    bool operator!=(const pzPath2D& other) const { return !(*this == other); }

    // The hit tests report no hit: the element model's geometric hit tests rely on that.
    bool isWithin(const pzPoint2D& point) const;
    bool doesEnclose(const pzRect2D& rect) const;
    bool doesEnclose(const std::vector<pzPoint2D>& points) const;
    bool doesIntersect(const pzRect2D& rect) const;
    bool doesIntersect(const std::vector<pzPoint2D>& points) const;

    // The empty text.
    pzString toString() const { return pzString(); }
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    template <std::uint32_t kDegree>
    void appendChain(const std::vector<pzPoint2D>& chain, std::int32_t firstPointMode, std::int32_t lastPointMode,
                     const char* method);
    void appendSegment(std::int32_t verb, std::initializer_list<pzPoint2D> points);
    void startIfEmpty();
    void setLastType(std::int32_t type) { mTypes.back() = type; }
    void appendRawRect(const pzRect2D& rect);
    void appendRawLine(const pzLine2D& line);
    void addArcFromBox(double x, double y, double w, double h, double startAngle, double arcAngle,
                       double xAxisRotation, std::int32_t shape);
    void arcToFromBox(double x, double y, double w, double h, double startAngle, double arcAngle,
                      double xAxisRotation);

    std::vector<std::int32_t> mTypes;
    std::vector<std::int32_t> mVerbs;
    std::vector<pzPoint2D> mPoints;
    std::int32_t mWindingRule = 0;
    mutable pzRect2D mBounds;
    mutable bool mDoRecalcBounds = true;
};

} // namespace Trelvin
