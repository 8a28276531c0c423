#pragma once

#include "base/pzString.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

// An owning growable array of points whose indexed access tests the index. A bad index is
// thrown as kIndexOutOfRange with the index (or the size, for first/last) as second code.
class pzPointArray2D {
public:
    pzPointArray2D() = default;
    explicit pzPointArray2D(std::uint32_t count) : mPoints(count) {}

    const std::vector<pzPoint2D>& getPoints() const { return mPoints; }
    std::uint32_t getSize() const { return static_cast<std::uint32_t>(mPoints.size()); }
    bool isEmpty() const { return mPoints.empty(); }

    void clear() { mPoints.clear(); }
    void setSize(std::uint32_t count) { mPoints.resize(count); }
    void add(const pzPoint2D& point) { mPoints.push_back(point); }
    // Index may equal the size (append).
    void insert(std::uint32_t index, const pzPoint2D& point);
    void remove(std::uint32_t index);
    void set(std::uint32_t index, const pzPoint2D& point);

    const pzPoint2D& getPoint(std::uint32_t index) const;
    const pzPoint2D& getFirstPoint() const;
    const pzPoint2D& getLastPoint() const;

    // Same size and pairwise equal points by the tolerant point equality.
    bool operator==(const pzPointArray2D& other) const { return mPoints == other.mPoints; }
    bool operator!=(const pzPointArray2D& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    std::vector<pzPoint2D> mPoints;
};

} // namespace Trelvin
