/*
 * Builds a path by appending to its type, verb and point lists, and measures it on demand. Lines
 * and curves go through appendSegment, which first supplies a start point if needed, then adds the
 * verb with its points and retypes the last figure. Chain appends cut a point list into such
 * segments and may frame them with a move and a close. The constructors write finished figures
 * straight into the lists instead. Appends mark the bounds stale, and getBounds recomputes them on
 * the next read.
 */
#include "geometry/pzPath2D.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "geometry/pzBezierCubic2D.h"
#include "geometry/pzBezierQuadratic2D.h"
#include "geometry/pzGeometryDetail.h"
#include "geometry/pzLine2D.h"
#include "geometry/pzLineArray2D.h"
#include "geometry/pzRectArray2D.h"

#include <exception>

namespace Trelvin {

namespace {
// The type a figure takes when a segment of the given verb is appended to it.
std::int32_t typeAfterSegment(std::int32_t verb, std::int32_t type)
{
    // A specific type lasts only while the segments stay of one kind. Three lines on a fresh
    // figure take it from undefined to line, polygon and polygon again, while a line after a curve
    // or a rectangle gives a general path.
    switch (verb) {
    case pzPath2D::kVerbLineTo:
        if (type == pzPath2D::kTypeUndefined)
            return pzPath2D::kTypeLine;
        if (type == pzPath2D::kTypeLine || type == pzPath2D::kTypePolygon)
            return pzPath2D::kTypePolygon;
        return pzPath2D::kTypeGeneralPath;
    case pzPath2D::kVerbQuadraticTo:
        return type == pzPath2D::kTypeUndefined || type == pzPath2D::kTypeQuadraticBezier
                 ? pzPath2D::kTypeQuadraticBezier
                 : pzPath2D::kTypeGeneralPath;
    default:
        return type == pzPath2D::kTypeUndefined || type == pzPath2D::kTypeCubicBezier ? pzPath2D::kTypeCubicBezier
                                                                                       : pzPath2D::kTypeGeneralPath;
    }
}
} // namespace

pzPath2D::pzPath2D() : mTypes{kTypeUndefined} {}

pzPath2D::pzPath2D(const pzLine2D& line) { appendRawLine(line); }

pzPath2D::pzPath2D(const pzRect2D& rect) { appendRawRect(rect); }

// An empty array still leaves one open type entry, so that later appends have a figure
// entry to update.
pzPath2D::pzPath2D(const pzLineArray2D& lines)
{
    for (const pzLine2D& line : lines.getLines())
        appendRawLine(line);
    if (mTypes.empty())
        mTypes.push_back(kTypeUndefined);
}

pzPath2D::pzPath2D(const pzRectArray2D& rects)
{
    for (const pzRect2D& rect : rects.getRects())
        appendRawRect(rect);
    if (mTypes.empty())
        mTypes.push_back(kTypeUndefined);
}

void pzPath2D::appendRawLine(const pzLine2D& line)
{
    // The bounds flag is not touched: the constructors run this on a new object, where it is still
    // true.
    mTypes.push_back(kTypeLine);
    mVerbs.insert(mVerbs.end(), {kVerbMoveTo, kVerbLineTo});
    mPoints.insert(mPoints.end(), {line.getP0(), line.getP1()});
}

void pzPath2D::appendRawRect(const pzRect2D& rect)
{
    // Four points serve five verbs because a close takes none. Left 1, top 2, width 3 and height 4
    // give (1, 2), (1, 6), (4, 6), (4, 2).
    const double left = rect.getLeft();
    const double top = rect.getTop();
    const double right = left + rect.getWidth();
    const double bottom = top + rect.getHeight();
    mTypes.push_back(kTypeRect);
    mVerbs.insert(mVerbs.end(), {kVerbMoveTo, kVerbLineTo, kVerbLineTo, kVerbLineTo, kVerbClose});
    mPoints.insert(mPoints.end(), {{left, top}, {left, bottom}, {right, bottom}, {right, top}});
}

void pzPath2D::reset()
{
    // One undefined entry, as after default construction, keeps mTypes.back() valid for the next
    // segment. The winding rule stays as it was.
    mTypes.assign(1, kTypeUndefined);
    mVerbs.clear();
    mPoints.clear();
    mBounds.reset();
    mDoRecalcBounds = true;
}

std::int32_t pzPath2D::getType(std::uint32_t index) const
{
    if (index >= mTypes.size())
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "getType", __FILE__,
                                 pzDetailText(index));
    return mTypes[index];
}

std::int32_t pzPath2D::getVerb(std::uint32_t index) const
{
    if (index >= mVerbs.size())
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "getVerb", __FILE__,
                                 pzDetailText(index));
    return mVerbs[index];
}

const pzPoint2D& pzPath2D::getPoint(std::uint32_t index) const
{
    if (index >= mPoints.size())
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "getPoint", __FILE__,
                                 pzDetailText(index));
    return mPoints[index];
}

// The verb test has to come first, since back() on an empty point list is undefined behaviour.
bool pzPath2D::isNewPoint(const pzPoint2D& point) const { return mVerbs.empty() || point != mPoints.back(); }

void pzPath2D::setWindingRule(std::int32_t rule) { mWindingRule = rule == kWindingNonZero ? kWindingNonZero : kWindingEvenOdd; }

// The reference is to the cache itself, so its values move on once the path has changed and the
// bounds are read again.
const pzRect2D& pzPath2D::getBounds() const
{
    if (mDoRecalcBounds)
        calculateBounds();
    return mBounds;
}

void pzPath2D::calculateBounds() const
{
    mDoRecalcBounds = false;
    if (mVerbs.empty()) {
        mBounds.reset();
        return;
    }
    // Starting from the first point instead of zero keeps the origin out of the box. Control
    // points widen it: the quadratic (0, 0), (5, 10), (10, 0) gets height 10 though the curve only
    // reaches y = 5.
    double minX = mPoints.front().getX();
    double maxX = minX;
    double minY = mPoints.front().getY();
    double maxY = minY;
    for (const pzPoint2D& p : mPoints) {
        if (p.getX() < minX)
            minX = p.getX();
        if (p.getX() > maxX)
            maxX = p.getX();
        if (p.getY() < minY)
            minY = p.getY();
        if (p.getY() > maxY)
            maxY = p.getY();
    }
    mBounds.setLeft(minX);
    mBounds.setTop(minY);
    mBounds.setWidth(maxX - minX);
    mBounds.setHeight(maxY - minY);
}

void pzPath2D::moveTo(const pzPoint2D& point)
{
    // Moves to (1, 1) and then (2, 2) leave one verb and the single point (2, 2).
    if (!mVerbs.empty() && mVerbs.back() == kVerbMoveTo) {
        mPoints.back() = point;
        mDoRecalcBounds = true;
    } else if (mVerbs.empty() || mPoints.back() != point) {
        mVerbs.push_back(kVerbMoveTo);
        mPoints.push_back(point);
        mDoRecalcBounds = true;
    }
    // An entry that is still undefined is reused, so the one a new path starts with becomes its
    // first figure instead of staying behind unused.
    if (mTypes.empty() || mTypes.back() != kTypeUndefined)
        mTypes.push_back(kTypeUndefined);
}

void pzPath2D::startIfEmpty()
{
    if (mVerbs.empty())
        moveTo(pzPoint2D(0.0, 0.0));
}

void pzPath2D::appendSegment(std::int32_t verb, std::initializer_list<pzPoint2D> points)
{
    // Has to run before the verb is added: on an empty path its move supplies the starting point
    // and ensures a type entry for mTypes.back() below.
    startIfEmpty();
    mVerbs.push_back(verb);
    mPoints.insert(mPoints.end(), points);
    mDoRecalcBounds = true;
    setLastType(typeAfterSegment(verb, mTypes.back()));
}

void pzPath2D::lineTo(const pzPoint2D& point) { appendSegment(kVerbLineTo, {point}); }

void pzPath2D::quadraticTo(const pzPoint2D& control, const pzPoint2D& end)
{
    appendSegment(kVerbQuadraticTo, {control, end});
}

void pzPath2D::cubicTo(const pzPoint2D& control1, const pzPoint2D& control2, const pzPoint2D& end)
{
    appendSegment(kVerbCubicTo, {control1, control2, end});
}

bool pzPath2D::close()
{
    // An empty path yields kVerbUnknown and a closed one kVerbClose, so both return false and a
    // close is not doubled.
    const std::int32_t last = getLastVerb();
    if (last != kVerbLineTo && last != kVerbQuadraticTo && last != kVerbCubicTo)
        return false;
    mVerbs.push_back(kVerbClose);
    mDoRecalcBounds = true;
    return true;
}

template <std::uint32_t kDegree>
void pzPath2D::appendChain(const std::vector<pzPoint2D>& chain, std::int32_t firstPointMode,
                           std::int32_t lastPointMode, const char* method)
{
    const std::uint32_t size = static_cast<std::uint32_t>(chain.size());
    try {
        std::size_t first = 0;
        // Unsigned on purpose: modes that drop more points than the chain holds wrap the
        // count, and the append then fails at the first missing point.
        std::uint32_t usable = size;
        if (firstPointMode == kFirstPointIgnore || firstPointMode == kFirstPointMoveTo) {
            --usable;
            first = 1;
        }
        if (lastPointMode == kLastPointIgnore || lastPointMode == kLastPointIgnoreAndClose)
            --usable;
        // The division drops leftover points. A cubic chain of 8 with kFirstPointMoveTo and
        // kLastPointIgnore has 6 usable, so two segments take points 1 to 3 and 4 to 6.
        const std::uint32_t segments = usable / kDegree;
        // Returning before the move means a chain too short for one segment changes nothing: no
        // figure is opened and the current one is not closed.
        if (segments == 0)
            return;
        if (firstPointMode == kFirstPointMoveTo)
            moveTo(chain.at(0));
        // A missing point makes at() throw while the arguments are built, before the append is
        // entered, so no segment is stored incomplete.
        for (std::size_t k = 0; k < segments; ++k) {
            const std::size_t i = first + kDegree * k;
            if constexpr (kDegree == 2)
                quadraticTo(chain.at(i), chain.at(i + 1));
            else
                cubicTo(chain.at(i), chain.at(i + 1), chain.at(i + 2));
        }
        if (lastPointMode == kLastPointClose || lastPointMode == kLastPointIgnoreAndClose)
            close();
    } catch (const std::exception&) {
        // Callers get one error kind whatever was thrown, with the size and both modes as detail.
        // A move made before the failure stays in the path.
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, method, __FILE__,
                                 pzDetailText(size, firstPointMode, lastPointMode));
    }
}

void pzPath2D::addQuadraticBezier(const std::vector<pzPoint2D>& chain, std::int32_t firstPointMode,
                                  std::int32_t lastPointMode)
{
    appendChain<2>(chain, firstPointMode, lastPointMode, "addQuadraticBezier");
}

void pzPath2D::addQuadraticBezier(const pzBezierQuadratic2D& chain, std::int32_t firstPointMode,
                                  std::int32_t lastPointMode)
{
    appendChain<2>(chain.getPoints(), firstPointMode, lastPointMode, "addQuadraticBezier");
}

void pzPath2D::addCubicBezier(const std::vector<pzPoint2D>& chain, std::int32_t firstPointMode,
                              std::int32_t lastPointMode)
{
    appendChain<3>(chain, firstPointMode, lastPointMode, "addCubicBezier");
}

void pzPath2D::addCubicBezier(const pzBezierCubic2D& chain, std::int32_t firstPointMode, std::int32_t lastPointMode)
{
    appendChain<3>(chain.getPoints(), firstPointMode, lastPointMode, "addCubicBezier");
}

bool pzPath2D::operator==(const pzPath2D& other) const
{
    // Equal outlines can still differ by type: a path constructed from a rectangle has kTypeRect,
    // the same corners drawn with lineTo and closed have kTypePolygon.
    return mTypes == other.mTypes && mVerbs == other.mVerbs && mPoints == other.mPoints
        && mWindingRule == other.mWindingRule;
}

// The answers are constant, so false says nothing about where the shapes lie.
bool pzPath2D::isWithin(const pzPoint2D& /*point*/) const { return false; }
bool pzPath2D::doesEnclose(const pzRect2D& /*rect*/) const { return false; }
bool pzPath2D::doesEnclose(const std::vector<pzPoint2D>& /*points*/) const { return false; }
bool pzPath2D::doesIntersect(const pzRect2D& /*rect*/) const { return false; }
bool pzPath2D::doesIntersect(const std::vector<pzPoint2D>& /*points*/) const { return false; }

} // namespace Trelvin
