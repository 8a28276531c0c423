/*
 * Puts pictures on the system clipboard in one of three formats. Each write opens the clipboard if
 * need be, empties it when asked and hands over one handle with SetClipboardData. On success that
 * handle belongs to the system; on failure the sink frees what it made itself, and failed closes
 * the clipboard and records the error. The clipboard stays held between writes until close or the
 * destructor, and other programs cannot open it meanwhile.
 */
#include "windows/io/pzWriteClipboardWIN.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"

#include "windows/gdi/WinGdi.h"
#include "windows/user/WinBase.h"
#include "windows/user/WinUser.h"

pzWriteClipboardWIN::pzWriteClipboardWIN() = default;

// A sink left open hands the clipboard back.
pzWriteClipboardWIN::~pzWriteClipboardWIN() { close(); }

std::wstring pzWriteClipboardWIN::at(const wchar_t* operation, int step) const {
    return std::wstring(kClassName) + L"/" + operation + L"/" + std::to_wstring(step);
}

void pzWriteClipboardWIN::failed(std::int16_t code, const wchar_t* operation, int step) {
    close();
    setError(code, at(operation, step));
}

void pzWriteClipboardWIN::open() {
    if (getIsOpen())
        return;
    if (OpenClipboard(nullptr) == 0) {
        setError(pzError::kOpenClipboardError, at(L"open", 1));
        return;
    }
    setIsOpen(true);
}

void pzWriteClipboardWIN::close() {
    // Keeps a second close, such as the destructor's after a failed write, from closing a
    // clipboard this sink no longer holds.
    if (!getIsOpen())
        return;
    CloseClipboard();
    setIsOpen(false);
}

void pzWriteClipboardWIN::emptyClipboard() { EmptyClipboard(); }

void pzWriteClipboardWIN::writeBitmap(HBITMAP bitmap, bool emptyFirst) {
    open();
    if (!getIsOpen())
        return;
    // Passing false on a later write adds its format beside those already put there.
    if (emptyFirst)
        EmptyClipboard();
    if (SetClipboardData(CF_BITMAP, bitmap) == nullptr)
        failed(pzError::kSetClipboardDataError, L"writeBitmap", 1);
}

void pzWriteClipboardWIN::writeEnhMetaFile(HENHMETAFILE file, bool emptyFirst) {
    open();
    if (!getIsOpen())
        return;
    HENHMETAFILE copy = CopyEnhMetaFileW(file, nullptr);
    const bool noMemory = copy == nullptr && GetLastError() == ERROR_NOT_ENOUGH_MEMORY; // before other calls
    if (emptyFirst)
        EmptyClipboard();
    if (noMemory) {
        failed(pzError::kOutOfMemory, L"writeEnhMetaFile", 2);
        return;
    }
    // A copy that failed for another reason than memory is reported like a refused one, as step 1.
    if (copy == nullptr || SetClipboardData(CF_ENHMETAFILE, copy) == nullptr) {
        DeleteEnhMetaFile(copy);   // the copy is ours until the clipboard takes it
        failed(pzError::kSetClipboardDataError, L"writeEnhMetaFile", 1);
    }
}

void pzWriteClipboardWIN::writeMetaFile(GdiMetaFile* file, float width, float height, bool emptyFirst) {
    open();
    if (!getIsOpen())
        return;
    // The clipboard takes this format as a movable global block holding a METAFILEPICT, not as a
    // bare metafile handle.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, sizeof(METAFILEPICT));
    if (block == nullptr) {
        failed(pzError::kOutOfMemory, L"writeMetaFile", 1);
        return;
    }
    if (auto* picture = static_cast<METAFILEPICT*>(GlobalLock(block))) {
        picture->mm = MM_TEXT_MAPPING;
        // The extents lose their fraction: 120.9 becomes 120.
        picture->xExt = static_cast<std::int32_t>(width);
        picture->yExt = static_cast<std::int32_t>(height);
        picture->hMF = file;
        GlobalUnlock(block);
    }
    if (emptyFirst)
        EmptyClipboard();
    if (SetClipboardData(CF_METAFILEPICT, block) == nullptr) {
        // Frees only the block; the metafile it names is not touched and stays the caller's.
        GlobalFree(block);
        failed(pzError::kSetClipboardDataError, L"writeMetaFile", 2);
    }
}

void pzWriteClipboardWIN::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteClipboardWIN");
    pzWriteClipboard::dump(level, scope.getPath());
}
