#pragma once

#include "elements/objects/pzObjectList.h"
#include "geometry/pzPath2D.h"
#include "geometry/pzRect2D.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

class pzPoint2D;
class pzString;

// The shape of one variant of a graphic object: its paths and their united bounds, cached
// until the list next changes. Callers test the cheap bounds before the exact path tests.
class pzGObjectGeometry {
public:
    std::uint32_t getNumOfPaths() const { return mPaths.size(); }
    bool hasPaths() const { return mPaths.size() > 0; }
    const std::vector<pzPath2D>& getPaths() const { return mPaths.items(); }
    const pzPath2D& getPath(std::uint32_t n) const;
    const pzPath2D& getFirstPath() const;
    const pzPath2D& getLastPath() const;
    void setPath(std::uint32_t n, const pzPath2D& path);
    void insertPath(std::uint32_t n, const pzPath2D& path);
    void addPath(const pzPath2D& path);
    void removePath(std::uint32_t n);
    void setNumOfPaths(std::uint32_t n);
    void clearPaths();

    void calculateBounds() const;
    const pzRect2D& getBounds() const;
    bool isStale() const { return mDoRecalcBounds; }

    bool isWithinBounds(const pzPoint2D& point) const;
    bool doesIntersectBounds(const pzRect2D& rect) const;
    bool doesIntersectBounds(const std::vector<pzPoint2D>& corners) const;
    bool doesEncloseBounds(const pzRect2D& rect) const;
    bool doesEncloseBounds(const std::vector<pzPoint2D>& points) const;

    // Exact tests: the first path that answers true decides. doesEnclose asks whether the
    // paths lie within the rectangle.
    bool isWithin(const pzPoint2D& point) const;
    bool doesEnclose(const pzRect2D& rect) const;
    bool doesEnclose(const std::vector<pzPoint2D>& corners) const;
    bool doesIntersect(const pzRect2D& rect) const;
    bool doesIntersect(const std::vector<pzPoint2D>& corners) const;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    const pzRect2D& freshBounds() const;
    template <class Test>
    bool anyPath(Test test) const;

    pzObjectList<pzPath2D> mPaths;
    mutable pzRect2D mBounds;
    mutable bool mDoRecalcBounds = true;
};

} // namespace Trelvin
