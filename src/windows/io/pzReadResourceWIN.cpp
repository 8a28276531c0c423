/*
 * Draws a bitmap resource, picked by the resource id, as repeated copies over a destination. The
 * draw overloads end in drawTiles, which checks the id and the size, has prepareMapping fill in a
 * pzTiledPictureWIN and lets that do the drawing. The size is never read from the bitmap:
 * whichever getter first finds it undefined sets the fixed square. Failures come back as an error
 * on the object, its location built by at.
 */
#include "windows/io/pzReadResourceWIN.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/pzImageOLD.h"
#include "windows/io/pzTiledPictureWIN.h"
#include "windows/pzWindowsModule.h"

#include "windows/gdi/WinGdi.h"
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/user/WinUser.h"

#include <memory>

using namespace Gdiplus;

pzReadResourceWIN::pzReadResourceWIN() = default;

pzReadResourceWIN::~pzReadResourceWIN() = default;

std::wstring pzReadResourceWIN::at(const wchar_t* operation, int step) const {
    return std::wstring(kClassName) + L"/" + operation + L"/" + std::to_wstring(step);
}

void pzReadResourceWIN::calculateDimension() { setDimension(kPictureSize, kPictureSize); }

std::int32_t pzReadResourceWIN::getWidth() {
    if (storedWidth() == pzImageOLD::kUndefined)
        calculateDimension();
    return storedWidth();
}

std::int32_t pzReadResourceWIN::getHeight() {
    if (storedHeight() == pzImageOLD::kUndefined)
        calculateDimension();
    return storedHeight();
}

void pzReadResourceWIN::getDimension(std::int32_t* size) {
    if (storedWidth() == pzImageOLD::kUndefined || storedHeight() == pzImageOLD::kUndefined)
        calculateDimension();
    pzReadResource::getDimension(size);
}

void pzReadResourceWIN::draw(Graphics* target, const float* rect) {
    // Without an anchor one copy is as large as the destination: a rect from (10, 20) to (110, 70)
    // gives a cell of 100 by 50.
    const float anchor[4] = {0.0f, 0.0f, rect[2] - rect[0], rect[3] - rect[1]};
    draw(target, rect, anchor);
}

void pzReadResourceWIN::draw(Graphics* target, const float* rect, const float* anchor) {
    if (target != nullptr)
        drawTiles(*target, rect, anchor, false);
}

void pzReadResourceWIN::draw(Image* target, const float* rect, const float* anchor) {
    if (target == nullptr)
        return;
    Graphics context(target);
    // Makes the coordinates count as pixels, whatever resolution the image declares.
    context.SetPageUnit(UnitPixel);
    drawTiles(context, rect, anchor, true);
}

void pzReadResourceWIN::drawTiles(Graphics& target, const float* rect, const float* anchor, bool intoImage) {
    const std::int16_t id = getResourceID();
    if (id == kUndefined) {
        setError(pzError::kResourceError, at(L"draw", 1));
        return;
    }
    if (getWidth() == pzImageOLD::kUndefined || getHeight() == pzImageOLD::kUndefined) {
        setError(pzError::kResourceError, at(L"draw", 2));
        return;
    }
    pzTiledPictureWIN tiles;
    tiles.width = anchor[2] - anchor[0];
    tiles.height = anchor[3] - anchor[1];
    prepareMapping(rect, anchor, tiles.origin, tiles.counts);
    // The shift is subtracted from the origin, so an origin of 30 with rect[0] at 30 lands at 0 in
    // the image.
    if (intoImage) {
        tiles.shift[0] = rect[0];
        tiles.shift[1] = rect[1];
    } else {
        tiles.grow = kOverlap;
    }
    HBITMAP handle = LoadBitmapW(pzWindowsInstance(), static_cast<unsigned>(id));
    Status made = Ok;
    const std::unique_ptr<Bitmap> picture = BitmapFromHBITMAP(handle, made);
    // The handle is given back before drawing and on both outcomes; from here on only picture is
    // used.
    DeleteObject(handle);
    // Without a picture, made tells why; with one, the status of the drawing counts.
    if (const Status drawn = picture ? tiles.draw(target, *picture) : made; drawn != Ok)
        pzSetTilesError(*this, drawn, at(L"draw", 3));
}

void pzReadResourceWIN::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzReadResourceWIN");
    pzReadResource::dump(level, scope.getPath());
}
