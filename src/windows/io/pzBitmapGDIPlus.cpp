/*
 * Gives the two Windows bitmap kinds drawing that does nothing and a debug dump. The short draw
 * forms derive an anchor from the rectangle and call the long form virtually, so a derived class
 * need only override the long one to receive both.
 */
#include "windows/io/pzBitmapGDIPlus.h"

#include "base/pzLogFile.h"

namespace {

// Reads rect as left, top, right, bottom: {10, 20, 110, 70} gives the anchor {0, 0, 100, 50}.
void anchorOf(const float* rect, float* anchor) {
    anchor[0] = 0.0f;
    anchor[1] = 0.0f;
    anchor[2] = rect[2] - rect[0];
    anchor[3] = rect[3] - rect[1];
}

} // namespace

pzBitmapGDIPlus::pzBitmapGDIPlus() = default;

pzBitmapGDIPlus::~pzBitmapGDIPlus() = default;

void pzBitmapGDIPlus::draw(Gdiplus::Graphics*, const float*, const float*) {}

void pzBitmapGDIPlus::draw(Gdiplus::Graphics* target, const float* rect) {
    float anchor[4];
    anchorOf(rect, anchor);
    draw(target, rect, anchor);
}

void pzBitmapGDIPlus::draw(Gdiplus::Image*, const float*, const float*) {}

void pzBitmapGDIPlus::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzBitmapGDIPlus");
    // The base class writes under the scope's path, not the one passed in.
    pzBitmap::dump(level, scope.getPath());
}

pzBitmapGDI::pzBitmapGDI() = default;

pzBitmapGDI::~pzBitmapGDI() = default;

void pzBitmapGDI::draw(const float*, const float*) {}

void pzBitmapGDI::draw(const float* rect) {
    float anchor[4];
    anchorOf(rect, anchor);
    draw(rect, anchor);
}

void pzBitmapGDI::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzBitmapGDI");
    pzBitmap::dump(level, scope.getPath());
}
