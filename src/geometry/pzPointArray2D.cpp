/*
 * Index-checked editing and reading of a point vector. The methods test the index, or emptiness
 * for first and last, before they touch the vector, so a rejected call leaves the array as it was.
 * All rejections go through throwIndex, which receives the caller's line and method name so that
 * the exception points at the failed check and not at the helper.
 */
#include "geometry/pzPointArray2D.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

#include <iterator>

namespace Trelvin {

namespace {
// The offending index travels as the exception's second code; the array has no detail text.
[[noreturn]] void throwIndex(std::uint32_t secondCode, unsigned line, const char* method)
{
    throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, static_cast<std::int32_t>(secondCode),
                             line, method, __FILE__);
}
} // namespace

void pzPointArray2D::insert(std::uint32_t index, const pzPoint2D& point)
{
    if (index > getSize())
        throwIndex(index, __LINE__, "insert");
    // Later points move up by one and the storage may be reallocated, so references obtained
    // earlier from getPoint must not be used afterwards.
    mPoints.insert(mPoints.begin() + static_cast<std::ptrdiff_t>(index), point);
}

void pzPointArray2D::remove(std::uint32_t index)
{
    if (index >= getSize())
        throwIndex(index, __LINE__, "remove");
    // Later points move down by one; removing several by index therefore has to run from the
    // highest index to the lowest.
    mPoints.erase(mPoints.begin() + static_cast<std::ptrdiff_t>(index));
}

void pzPointArray2D::set(std::uint32_t index, const pzPoint2D& point)
{
    if (index >= getSize())
        throwIndex(index, __LINE__, "set");
    mPoints[index] = point;
}

const pzPoint2D& pzPointArray2D::getPoint(std::uint32_t index) const
{
    if (index >= getSize())
        throwIndex(index, __LINE__, "getPoint");
    return mPoints[index];
}

const pzPoint2D& pzPointArray2D::getFirstPoint() const
{
    // Calling front() or back() on an empty vector is undefined, hence the test first; the 0
    // passed on is also the size at that moment.
    if (mPoints.empty())
        throwIndex(0, __LINE__, "getFirstPoint");
    return mPoints.front();
}

const pzPoint2D& pzPointArray2D::getLastPoint() const
{
    if (mPoints.empty())
        throwIndex(0, __LINE__, "getLastPoint");
    return mPoints.back();
}

} // namespace Trelvin
