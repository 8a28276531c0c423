/*
 * Supplies drawing calls that leave the context untouched and a dump that writes only while
 * debugging is on.
 */
#include "io/mac/pzBitmapMAC.h"

#include "base/pzLogFile.h"

pzBitmapMAC::pzBitmapMAC() = default;

pzBitmapMAC::~pzBitmapMAC() = default;

void pzBitmapMAC::draw(CGContext* context, const float* rect) {
    // The anchor is the rectangle moved to the origin: {10, 20, 110, 70} gives {0, 0, 100, 50}.
    const float anchor[4] = {0.0F, 0.0F, rect[2] - rect[0], rect[3] - rect[1]};
    draw(context, rect, anchor);
}

// No output device asks a bitmap to draw itself.
void pzBitmapMAC::draw(CGContext*, const float*, const float*) {}

void pzBitmapMAC::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzBitmapMAC");
    pzBitmap::dump(level, scope.getPath());
}
