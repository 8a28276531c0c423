/*
 * Lays rows by columns copies of one picture over a target. Small counts get one drawing call per
 * copy, larger ones a single fill with a brush made from one cell. The status that comes back can
 * be handed to pzSetTilesError, which records it on the reader.
 */
#include "windows/io/pzTiledPictureWIN.h"

#include "errors/pzError.h"
#include "errors/pzErrorOwner.h"

#include "windows/gdiplus/GdiPlusGraphics.h"

#include <algorithm>
#include <cmath>

using namespace Gdiplus;

Status pzTiledPictureWIN::draw(Graphics& target, Image& picture) const {
    if (counts[0] <= 0 || counts[1] <= 0)
        return Ok;
    const REAL cellW = width + grow, cellH = height + grow;
    const REAL x0 = origin[0] - shift[0], y0 = origin[1] - shift[1];
    // The product is taken in 64 bits, since 100000 by 100000 does not fit in 32. A grid of 64 by
    // 64 is exactly 4096 and still goes copy by copy.
    if (static_cast<std::int64_t>(counts[0]) * counts[1] <= kMaxSingleCopies) {
        for (std::int32_t row = 0; row < counts[0]; ++row) {
            for (std::int32_t column = 0; column < counts[1]; ++column) {
                const REAL x = x0 + static_cast<REAL>(column) * width;
                const REAL y = y0 + static_cast<REAL>(row) * height;
                target.DrawImage(&picture, RectF{x, y, cellW, cellH});
            }
        }
        return Ok;
    }
    // One period of the repeat, at least one pixel square.
    const auto periodW = static_cast<INT>(std::max(1.0f, std::round(width)));
    // A height of 0.3 rounds to 0 and is raised to 1, as a bitmap cannot be empty; 10.4 becomes
    // 10.
    const auto periodH = static_cast<INT>(std::max(1.0f, std::round(height)));
    Bitmap cell(periodW, periodH, PixelFormat32bppARGB);
    if (cell.GetLastStatus() != Ok)
        return cell.GetLastStatus();
    {
        Graphics context(&cell);
        context.SetPageUnit(UnitPixel);
        context.DrawImage(&picture, RectF{0, 0, static_cast<REAL>(periodW) + grow, static_cast<REAL>(periodH) + grow});
    }
    TextureBrush brush(&cell, WrapModeTile);
    if (brush.GetLastStatus() != Ok)
        return brush.GetLastStatus();
    // A texture repeats from the target's own origin, so it is moved to start where the first copy
    // starts.
    brush.TranslateTransform(x0, y0);
    target.FillRectangle(&brush, x0, y0, static_cast<REAL>(counts[1]) * static_cast<REAL>(periodW),
                         static_cast<REAL>(counts[0]) * static_cast<REAL>(periodH));
    return Ok;
}

void pzSetTilesError(pzErrorOwner& reader, Status status, const std::wstring& location) {
    if (status == OutOfMemory)
        reader.setError(pzError::kOutOfMemory, static_cast<std::int16_t>(status), location);
    else
        reader.setError(pzError::kResourceError, location);
}
