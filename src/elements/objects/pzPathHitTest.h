#pragma once

#include <vector>

namespace Trelvin {

class pzPath2D;
class pzPoint2D;
class pzRect2D;

// Exact hit tests of one path for the element model's objects. Curves are flattened into a
// fixed number of chords; every figure counts as closed when a point is tested against the
// inside. The point-list forms take the rectangle two points span; any other count misses.
namespace pzPathHitTest {

bool isWithin(const pzPath2D& path, const pzPoint2D& point);
// The path lies inside the rectangle, edges included.
bool isEnclosedBy(const pzPath2D& path, const pzRect2D& rect);
bool isEnclosedBy(const pzPath2D& path, const std::vector<pzPoint2D>& corners);
// The outline or the inside of the path meets the rectangle.
bool doesIntersect(const pzPath2D& path, const pzRect2D& rect);
bool doesIntersect(const pzPath2D& path, const std::vector<pzPoint2D>& corners);

} // namespace pzPathHitTest

} // namespace Trelvin
