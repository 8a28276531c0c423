/*
 * Measures and draws the picture on the Windows clipboard, preferring a bitmap to an enhanced
 * metafile. The size is kept in the base class and measured on first demand, with kUndefined
 * marking it as not yet known. The draw overloads meet in drawPicture, which opens the clipboard,
 * chooses the format and hands over to a helper that draws through pzTiledPictureWIN. Failures are
 * recorded on the object, and that error state also decides who closes the clipboard: a failing
 * helper does so itself, otherwise drawPicture does.
 */
#include "windows/io/pzReadClipboardWIN.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/pzImageOLD.h"
#include "windows/io/pzTiledPictureWIN.h"

#include "windows/gdi/WinGdi.h"
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/user/WinUser.h"

#include <memory>

using namespace Gdiplus;

pzReadClipboardWIN::pzReadClipboardWIN() = default;

pzReadClipboardWIN::~pzReadClipboardWIN() = default;

// Names the place of an error, such as "pzReadClipboardWIN/draw/1". The step number tells apart
// the failures of one operation.
std::wstring pzReadClipboardWIN::at(const wchar_t* operation, int step) const {
    return std::wstring(kClassName) + L"/" + operation + L"/" + std::to_wstring(step);
}

bool pzReadClipboardWIN::verifyType() {
    // Being static, this has no object to record an error on, so it calls the Windows function
    // directly and a clipboard held open by another window just gives false.
    if (OpenClipboard(nullptr) == 0)
        return false;
    const bool picture = IsClipboardFormatAvailable(CF_BITMAP) != 0 || IsClipboardFormatAvailable(CF_ENHMETAFILE) != 0;
    CloseClipboard();
    return picture;
}

void pzReadClipboardWIN::openClipboard() {
    if (OpenClipboard(nullptr) == 0)
        setError(pzError::kOpenClipboardError, at(L"openClipboard", 1));
}

void pzReadClipboardWIN::closeClipboard() { CloseClipboard(); }

void pzReadClipboardWIN::calculateDimension() {
    // Clearing the size first means that each failure below leaves it undefined, and a later
    // getter measures again.
    setDimension(pzImageOLD::kUndefined, pzImageOLD::kUndefined);
    openClipboard();
    if (isError())
        return;
    if (IsClipboardFormatAvailable(CF_BITMAP) != 0) {
        BITMAP header;
        auto* handle = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
        // The handle belongs to the clipboard, so it is not freed here, and the header is copied
        // out before the clipboard closes.
        const bool described = handle != nullptr && GetObjectW(handle, sizeof header, &header) != 0;
        closeClipboard();
        if (!described) {
            setError(pzError::kClipboardError, at(L"calculateDimension", 1));
            return;
        }
        setDimension(header.bmWidth, header.bmHeight);
        return;
    }
    if (IsClipboardFormatAvailable(CF_ENHMETAFILE) != 0) {
        ENHMETAHEADER header;
        auto* handle = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
        const bool described = handle != nullptr && GetEnhMetaFileHeader(handle, sizeof header, &header) != 0;
        closeClipboard();
        if (!described) {
            setError(pzError::kClipboardError, at(L"calculateDimension", 2));
            return;
        }
        setDimension(header.rclBounds.right - header.rclBounds.left, header.rclBounds.bottom - header.rclBounds.top);
        return;
    }
    closeClipboard();
    setError(pzError::kClipboardError, at(L"calculateDimension", 3));
}

std::int32_t pzReadClipboardWIN::getWidth() {
    // Only the first call pays for opening the clipboard; later calls return the stored size, even
    // if the clipboard's content has changed since.
    if (storedWidth() == pzImageOLD::kUndefined) {
        calculateDimension();
        if (isError())
            return pzImageOLD::kUndefined;
    }
    return storedWidth();
}

std::int32_t pzReadClipboardWIN::getHeight() {
    if (storedHeight() == pzImageOLD::kUndefined) {
        calculateDimension();
        if (isError())
            return pzImageOLD::kUndefined;
    }
    return storedHeight();
}

void pzReadClipboardWIN::getDimension(std::int32_t* size) {
    if (storedWidth() == pzImageOLD::kUndefined || storedHeight() == pzImageOLD::kUndefined) {
        calculateDimension();
        if (isError()) {
            // Both entries are set on failure, so the caller never reads a half-filled pair.
            size[0] = size[1] = pzImageOLD::kUndefined;
            return;
        }
    }
    pzReadClipboard::getDimension(size);
}

void pzReadClipboardWIN::draw(Graphics* target, const float* rect) {
    const float anchor[4] = {0.0f, 0.0f, rect[2] - rect[0], rect[3] - rect[1]};
    draw(target, rect, anchor);
}

void pzReadClipboardWIN::draw(Graphics* target, const float* rect, const float* anchor) {
    if (target != nullptr)
        drawPicture(*target, rect, anchor);
}

void pzReadClipboardWIN::draw(Image* target, const float* rect, const float* anchor) {
    if (target == nullptr)
        return;
    Graphics context(target);
    // Makes one unit of the rectangles one pixel of the target image, whatever the image's
    // resolution.
    context.SetPageUnit(UnitPixel);
    drawPicture(context, rect, anchor);
}

void pzReadClipboardWIN::drawPicture(Graphics& target, const float* rect, const float* anchor) {
    openClipboard();
    if (isError())
        return;
    if (IsClipboardFormatAvailable(CF_BITMAP) != 0) {
        drawBitmap(target, rect, anchor);
    } else if (IsClipboardFormatAvailable(CF_ENHMETAFILE) != 0) {
        drawEnhMetaFile(target, rect, anchor);
    } else {
        closeClipboard();
        setError(pzError::kClipboardError, at(L"draw", 1));
    }
    // An error means the clipboard was closed where it arose, or never opened, so only success
    // leaves it to be closed here.
    if (!isError())
        closeClipboard();
}

void pzReadClipboardWIN::drawBitmap(Graphics& target, const float* rect, const float* anchor) {
    // The size asks the clipboard itself, so it is opened again afterwards.
    closeClipboard();
    if (getWidth() == pzImageOLD::kUndefined || getHeight() == pzImageOLD::kUndefined) {
        closeClipboard();
        // An error already set while measuring is kept, as it names the cause more closely.
        if (!isError())
            setError(pzError::kClipboardError, at(L"drawBitmap", 1));
        return;
    }
    pzTiledPictureWIN tiles;
    // One tile is as large as the anchor: {0, 0, 100, 50} gives tiles 100 wide and 50 high.
    tiles.width = anchor[2] - anchor[0];
    tiles.height = anchor[3] - anchor[1];
    prepareMapping(rect, anchor, tiles.origin, tiles.counts);
    openClipboard();
    // Nothing to close here, since the clipboard did not open.
    if (isError())
        return;
    Status made = Ok;
    const std::unique_ptr<Bitmap> picture =
        BitmapFromHBITMAP(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)), made);
    // Without a picture, made holds the reason, so one test covers both a failed conversion and a
    // failed drawing.
    if (const Status drawn = picture ? tiles.draw(target, *picture) : made; drawn != Ok) {
        closeClipboard();
        pzSetTilesError(*this, drawn, at(L"drawBitmap", 2));
    }
}

void pzReadClipboardWIN::drawEnhMetaFile(Graphics& target, const float* rect, const float* anchor) {
    // Unlike drawBitmap, this does not ask for the size, so the clipboard stays open from
    // drawPicture until the drawing is done.
    pzTiledPictureWIN tiles;
    tiles.width = anchor[2] - anchor[0];
    tiles.height = anchor[3] - anchor[1];
    prepareMapping(rect, anchor, tiles.origin, tiles.counts);
    Status made = Ok;
    const std::unique_ptr<Bitmap> picture =
        BitmapFromHENHMETAFILE(static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE)), made);
    if (const Status drawn = picture ? tiles.draw(target, *picture) : made; drawn != Ok) {
        closeClipboard();
        pzSetTilesError(*this, drawn, at(L"drawEnhMetaFile", 1));
    }
}

void pzReadClipboardWIN::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzReadClipboardWIN");
    pzReadClipboard::dump(level, scope.getPath());
}
