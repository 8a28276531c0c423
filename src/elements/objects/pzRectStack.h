#pragma once

#include "geometry/pzRect2D.h"

#include <vector>

namespace Trelvin {

// The rectangle stack of the draw and search tasks: the bottom entry is the rectangle the
// task was built with; each view pushes its children's rectangle and pops it afterwards.
class pzRectStack {
public:
    explicit pzRectStack(const pzRect2D& first) : mRects{first} {}

    const std::vector<pzRect2D>& rects() const { return mRects; }
    // Throw kIndexOutOfRange / kOutOfMemory under the caller's operation name.
    const pzRect2D& top(const char* operation, const char* file) const;
    void push(const pzRect2D& rect, const char* operation, const char* file);
    // Popping an empty stack does nothing.
    void pop()
    {
        if (!mRects.empty())
            mRects.pop_back();
    }

private:
    std::vector<pzRect2D> mRects;
};

} // namespace Trelvin
