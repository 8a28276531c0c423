// Text blocks on the GDI+ device: one line per U+000D, each drawn from the block's top
// downwards by the font's line height, aligned across the block by the font's own
// measure, and turned about the block's centre.
#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzPaintOLD.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzRect.h"
#include "windows/io/pzGDIPlusErrorWIN.h"

#include "windows/gdiplus/GdiPlusGraphics.h"

namespace {

using namespace Gdiplus;

constexpr wchar_t kLineBreak = 0x000D;

} // namespace

void pzDeviceGDIPlus_OLD::drawText2D(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint,
                                     const float* box, std::int16_t hAlign, std::int16_t, float angle) {
    if (!mGraphics || !box || !paint)
        return;
    const StringFormat* format = StringFormat::GenericTypographic();
    float y = box[1];
    const REAL cx = (box[0] + box[2]) / 2, cy = (box[1] + box[3]) / 2;
    if (pzRect::isOutOfRange(box))
        return;
    setUpBrush(paint, Trelvin::pzRect2D(box[0], box[1], static_cast<double>(box[2] - box[0]),
                                        static_cast<double>(box[3] - box[1])));
    if (isError())
        return;
    setUpFont(font);
    if (isError() || !mFont)
        return;
    const float step = font ? font->getLineHeight() : static_cast<float>(mFont->GetHeight(0));
    const Brush* brush = getCurrentBrush();
    if (!brush)
        return;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(kLineBreak, start);
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring line = text.substr(start, end - start);
        const float w = font ? font->getWidth(line) : 0.0f;
        const float x = hAlign == pzTextOLD::kHLeft    ? box[0]
                        : hAlign == pzTextOLD::kHRight ? box[2] - w
                                                       : (box[0] + box[2] - w) / 2;
        const bool rotate = doRotate(angle);
        if (rotate) {
            mGraphics->TranslateTransform(cx, cy, MatrixOrderPrepend);
            mGraphics->RotateTransform(Trelvin::pzMath::radToDeg(angle), MatrixOrderPrepend);
            mGraphics->TranslateTransform(-cx, -cy, MatrixOrderPrepend);
        }
        const Status drawn =
            mGraphics->DrawString(line.c_str(), -1, mFont.get(), PointF{x, y}, format, brush);
        if (rotate)
            mGraphics->ResetTransform();
        // A line whose font's face does not open, or whose file kept changing under its drawing, is
        // not drawn whole: no success without it. So is one cairo found no memory for.
        if (drawn == GenericError || drawn == OutOfMemory) {
            setError(pzErrorOfGDIPlusStatus(drawn, pzError::kUnknownError), static_cast<std::int16_t>(drawn),
                     at(L"/drawText2D/1"));
            return;
        }
        y += step;
        start = end + 1;
    }
}
