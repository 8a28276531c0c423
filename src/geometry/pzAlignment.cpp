#include "geometry/pzAlignment.h"

namespace Trelvin {

namespace {
enum Edge { kLeftEdge = 0, kTopEdge = 1, kRightEdge = 2, kBottomEdge = 3 };

// Where a rectangle of extent "size" starts along one axis: at the near edge, centred,
// or at the far edge of the frame. 0, 1 and 2 select these in that order.
float placeAlongAxis(int where, float size, float frameNear, float frameFar, float marginNear, float marginFar)
{
    switch (where) {
    case 0:
        return frameNear + marginNear;
    case 1:
        return (frameNear + frameFar - size) * 0.5f;
    default:
        return frameFar - marginFar - size;
    }
}
} // namespace

void pzAlignment::rectWithinFrame(std::int16_t code, float* rect, const float* frame, const float* margins)
{
    if (code < kTopLeft || code > kBottomRight)
        return;
    // Codes 1 to 9 run row by row: the row gives the vertical, the column the horizontal place.
    const int column = (code - kTopLeft) % 3;
    const int row = (code - kTopLeft) / 3;
    const float width = rect[kRightEdge] - rect[kLeftEdge];
    const float height = rect[kBottomEdge] - rect[kTopEdge];
    const float left = placeAlongAxis(column, width, frame[kLeftEdge], frame[kRightEdge], margins[kLeftEdge],
                                      margins[kRightEdge]);
    const float top = placeAlongAxis(row, height, frame[kTopEdge], frame[kBottomEdge], margins[kTopEdge],
                                     margins[kBottomEdge]);
    rect[kLeftEdge] = left;
    rect[kTopEdge] = top;
    rect[kRightEdge] = left + width;
    rect[kBottomEdge] = top + height;
}

} // namespace Trelvin
