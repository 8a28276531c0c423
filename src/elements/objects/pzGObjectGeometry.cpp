/*
 * Keeps a list of paths and answers bounds and hit questions about it, uniting the bounds only
 * when they are asked for after a change. Edits go to the list and then mark the bounds stale;
 * bounds queries pass through freshBounds, which recalculates when the mark is set. The exact
 * tests leave the bounds aside and ask the paths one by one through anyPath. Const queries may
 * write the cached members, so threads sharing a geometry need a lock even for reading.
 */
#include "elements/objects/pzGObjectGeometry.h"

#include "elements/objects/pzPathHitTest.h"
#include "elements/paints/pzElementWriter.h"
#include "geometry/pzPoint2D.h"

namespace Trelvin {

namespace {
// The name that headings and exceptions give for this source.
constexpr const char* kSourceFile = "pzGObjectGeometry";
} // namespace

const pzPath2D& pzGObjectGeometry::getPath(std::uint32_t n) const { return mPaths.get(n, "getPath", kSourceFile); }

const pzPath2D& pzGObjectGeometry::getFirstPath() const { return mPaths.first("getFirstPath", kSourceFile); }

const pzPath2D& pzGObjectGeometry::getLastPath() const { return mPaths.last("getLastPath", kSourceFile); }

void pzGObjectGeometry::setPath(std::uint32_t n, const pzPath2D& path)
{
    mPaths.set(n, path, "setPath", kSourceFile);
    // Any new method that changes the list must set this mark too, or bounds queries would go on
    // answering for the old paths. It is set after the list call, so a call that throws leaves it
    // as it was.
    mDoRecalcBounds = true;
}

void pzGObjectGeometry::insertPath(std::uint32_t n, const pzPath2D& path)
{
    mPaths.insert(n, path, "insertPath", kSourceFile);
    mDoRecalcBounds = true;
}

void pzGObjectGeometry::addPath(const pzPath2D& path)
{
    mPaths.add(path, "addPath", kSourceFile);
    mDoRecalcBounds = true;
}

void pzGObjectGeometry::removePath(std::uint32_t n)
{
    mPaths.remove(n, "removePath", kSourceFile);
    mDoRecalcBounds = true;
}

void pzGObjectGeometry::setNumOfPaths(std::uint32_t n)
{
    mPaths.resize(n, "setNumOfPaths", kSourceFile);
    mDoRecalcBounds = true;
}

void pzGObjectGeometry::clearPaths()
{
    mPaths.clear();
    mDoRecalcBounds = true;
}

void pzGObjectGeometry::calculateBounds() const
{
    // With no paths the loop adds nothing and the bounds stay this zero rectangle.
    pzRect2D bounds(0.0, 0.0, 0.0, 0.0);
    for (const pzPath2D& path : mPaths.items())
        bounds.add(path.getBounds());
    mBounds = bounds;
    mDoRecalcBounds = false;
}

const pzRect2D& pzGObjectGeometry::freshBounds() const
{
    // The reference returned is to the cached member, so a caller that keeps it will see its
    // values change at the next recalculation after an edit.
    if (mDoRecalcBounds)
        calculateBounds();
    return mBounds;
}

const pzRect2D& pzGObjectGeometry::getBounds() const { return freshBounds(); }

bool pzGObjectGeometry::isWithinBounds(const pzPoint2D& point) const { return freshBounds().isWithin(point); }

bool pzGObjectGeometry::doesIntersectBounds(const pzRect2D& rect) const { return freshBounds().doesIntersect(rect); }

bool pzGObjectGeometry::doesIntersectBounds(const std::vector<pzPoint2D>& corners) const
{
    return freshBounds().doesIntersect(corners);
}

bool pzGObjectGeometry::doesEncloseBounds(const pzRect2D& rect) const { return freshBounds().doesEnclose(rect); }

bool pzGObjectGeometry::doesEncloseBounds(const std::vector<pzPoint2D>& points) const
{
    return freshBounds().doesEnclose(points);
}

// Being private, the template can be defined here, beside the tests that use it. An empty list
// answers false, so a geometry without paths fails every exact test.
template <class Test>
bool pzGObjectGeometry::anyPath(Test test) const
{
    for (const pzPath2D& path : mPaths.items())
        if (test(path))
            return true;
    return false;
}

bool pzGObjectGeometry::isWithin(const pzPoint2D& point) const
{
    return anyPath([&](const pzPath2D& p) { return pzPathHitTest::isWithin(p, point); });
}

bool pzGObjectGeometry::doesEnclose(const pzRect2D& rect) const
{
    // Paths are judged singly, so one path that passes is enough, whereas doesEncloseBounds judges
    // the united bounds of them all.
    return anyPath([&](const pzPath2D& p) { return pzPathHitTest::isEnclosedBy(p, rect); });
}

bool pzGObjectGeometry::doesEnclose(const std::vector<pzPoint2D>& corners) const
{
    return anyPath([&](const pzPath2D& p) { return pzPathHitTest::isEnclosedBy(p, corners); });
}

bool pzGObjectGeometry::doesIntersect(const pzRect2D& rect) const
{
    return anyPath([&](const pzPath2D& p) { return pzPathHitTest::doesIntersect(p, rect); });
}

bool pzGObjectGeometry::doesIntersect(const std::vector<pzPoint2D>& corners) const
{
    return anyPath([&](const pzPath2D& p) { return pzPathHitTest::doesIntersect(p, corners); });
}

pzString pzGObjectGeometry::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kSourceFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.variable(L"std::vector<mPaths>", L"mPaths", mPaths.items());
        w.variable(L"tBool    ", L"mDoRecalcBounds", mDoRecalcBounds);
        // Written as cached, without a recalculation, so the rectangle may be out of date when the
        // flag above it is written as true.
        w.variable(L"pzRect2D ", L"mBounds        ", mBounds);
    });
}

} // namespace Trelvin
