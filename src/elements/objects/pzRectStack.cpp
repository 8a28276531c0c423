/*
 * Guards the rectangle stack: reading the top of an empty stack throws with a count of 0, and a
 * push runs inside pzElementIndex::storing under the caller's operation name.
 */
#include "elements/objects/pzRectStack.h"

#include "elements/paints/pzElementIndex.h"

namespace Trelvin {

const pzRect2D& pzRectStack::top(const char* operation, const char* file) const
{
    if (mRects.empty())
        pzElementIndex::throwOutOfRange(operation, file, __LINE__, pzElementIndex::detail(std::int64_t{0}));
    return mRects.back();
}

void pzRectStack::push(const pzRect2D& rect, const char* operation, const char* file)
{
    pzElementIndex::storing(operation, file, __LINE__, [&] {
        mRects.push_back(rect);
        return 0;
    });
}

} // namespace Trelvin
