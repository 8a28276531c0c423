/*
 * Turns single straight lines into closed areas and collects them in one path. outlineSingleLine
 * asks outlineLineSegment for the four corners and the half-thickness step, then appends a
 * sub-path shaped by the cap. The collected path and its flag are mutable, so const methods change
 * them, and using one object from several threads needs a lock. getOutlinePath returns whatever
 * has been collected up to then.
 */
#include "elements/paints/pzStrokeOutline.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

namespace {
// Also keeps the divisions by the length in outlineLineSegment away from zero.
constexpr double kDegenerateLength = 0.0001;
constexpr std::size_t kNumOfCorners = 4;
} // namespace

pzStrokeOutline::pzStrokeOutline(const pzPath2D& path, const pzStrokeEssentials& essentials)
    : mPath(path), mEssentials(essentials)
{
}

bool pzStrokeOutline::operator==(const pzStrokeOutline& other) const
{
    return mPath == other.mPath && mEssentials == other.mEssentials;
}

// The reference points at the live member: later outlineSingleLine calls show through it, so copy
// the path if a snapshot is needed.
const pzPath2D& pzStrokeOutline::getOutlinePath() const
{
    if (mDoRecalcOutline)
        calculateOutlinePath();
    return mOutlinePath;
}

void pzStrokeOutline::calculateOutlinePath() const { mDoRecalcOutline = false; }

bool pzStrokeOutline::outlineLineSegment(const pzPoint2D& p, const pzPoint2D& q, double thickness,
                                         std::vector<pzPoint2D>& corners, pzPoint2D& step) const
{
    const double d = p.distance(q);
    if (d < kDegenerateLength)
        return false;
    const pzPoint2D v = q - p;
    const double h = thickness * 0.5;
    // The direction turned by a right angle and scaled to half the thickness. For p = (0,0), q =
    // (10,0) and thickness 2, h is 1, n is (0,-1), the corners are (0,-1), (0,1), (10,-1), (10,1),
    // and the step is (1,0).
    const pzPoint2D n(h * v.getY() / d, -(h * v.getX() / d));
    corners.resize(kNumOfCorners);
    corners[0] = p + n;
    corners[1] = p - n;
    corners[2] = q + n;
    corners[3] = q - n;
    step = pzPoint2D(h * v.getX() / d, h * v.getY() / d);
    return true;
}

void pzStrokeOutline::outlineSingleLine(const pzPoint2D& p, const pzPoint2D& q, double thickness,
                                        std::int32_t cap) const
{
    std::vector<pzPoint2D> c;
    pzPoint2D t;
    if (!outlineLineSegment(p, q, thickness, c, t))
        return;
    // Each polygon opens with moveTo, so it forms its own sub-path and is not joined to lines
    // added earlier.
    const auto polygon = [this](std::initializer_list<pzPoint2D> points) {
        bool first = true;
        for (const pzPoint2D& point : points) {
            if (first)
                mOutlinePath.moveTo(point);
            else
                mOutlinePath.lineTo(point);
            first = false;
        }
        mOutlinePath.close();
    };
    switch (cap) {
    case pzStrokeConstants::kCapFlat:
        // Corners are visited as 0, 2, 3, 1 to walk round the rectangle; plain index order would
        // make the sides cross.
        polygon({c[0], c[2], c[3], c[1]});
        break;
    case pzStrokeConstants::kCapSquare:
        // Both ends move out by half the thickness: in the example above, x runs from -1 to 11.
        polygon({c[0] - t, c[2] + t, c[3] + t, c[1] - t});
        break;
    case pzStrokeConstants::kCapTriangle:
        // The tips lie half a thickness beyond the ends, at (11,0) and (-1,0) in the example.
        polygon({c[0], c[2], q + t, c[3], c[1], p - t});
        break;
    case pzStrokeConstants::kCapRound: {
        // Half circles around q and around p.
        const double h = thickness * 0.5;
        mOutlinePath.moveTo(c[0]);
        mOutlinePath.lineTo(c[2]);
        // The distance from c[2] to c[3] equals the thickness, twice the radius h, which is what
        // makes the arc a half circle.
        mOutlinePath.arcTo(c[3], h, true);
        mOutlinePath.lineTo(c[1]);
        mOutlinePath.arcTo(c[0], h, true);
        mOutlinePath.close();
        break;
    }
    default:
        break;
    }
}

bool pzStrokeOutline::outlineCornerPoint(const pzPoint2D& previous, const pzPoint2D& corner, const pzPoint2D& next,
                                         double thickness, std::int32_t, double, std::vector<pzPoint2D>&) const
{
    std::vector<pzPoint2D> first;
    std::vector<pzPoint2D> second;
    pzPoint2D step;
    const bool firstIsProper = outlineLineSegment(previous, corner, thickness, first, step);
    // The second segment runs from next back to the corner; the length test gives the same answer
    // either way, and the computed points stay in the local vectors.
    const bool secondIsProper = outlineLineSegment(next, corner, thickness, second, step);
    return firstIsProper && secondIsProper;
}

pzString pzStrokeOutline::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                    std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzStrokeOutline", [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.variable(L"pzPath2D", L"mPath", mPath);
        // The collected path and the flag are written as they stand, without calling
        // getOutlinePath, so two outlines that compare equal can still serialize differently.
        w.variable(L"pzPath2D", L"mOutlinePath", mOutlinePath);
        w.variable(L"tBool   ", L"mDoRecalcOutline", mDoRecalcOutline);
        w.nest(mEssentials);
    });
}

} // namespace Trelvin
