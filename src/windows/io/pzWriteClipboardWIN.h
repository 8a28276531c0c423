#pragma once

#include "io/pzWriteClipboard.h"

#include "windows/gdiplus/GdiPlusTypes.h"

#include <cstdint>
#include <string>

struct GdiMetaFile;

// The clipboard sink of the Windows branch: pictures go on the clipboard as a bitmap, an
// enhanced metafile (a copy the sink makes) or an old-style metafile picture; texts are not
// put on it. Every write opens the clipboard when it is not open and leaves it open for the
// next write; close ends. A failing write closes the clipboard before it sets its error.
class pzWriteClipboardWIN : public pzWriteClipboard {
public:
    static constexpr const wchar_t* kClassName = L"pzWriteClipboardWIN";

    pzWriteClipboardWIN();
    ~pzWriteClipboardWIN() override;
    pzWriteClipboardWIN(const pzWriteClipboardWIN&) = delete;
    pzWriteClipboardWIN& operator=(const pzWriteClipboardWIN&) = delete;

    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void open();
    virtual void close();
    virtual void writeString(const std::wstring&) {}
    // The clipboard owns the bitmap from a successful write on; it stays the caller's on failure.
    virtual void writeBitmap(HBITMAP bitmap, bool emptyFirst);
    // The metafile stays the caller's.
    virtual void writeEnhMetaFile(HENHMETAFILE file, bool emptyFirst);
    // The clipboard owns the metafile from a successful write on.
    virtual void writeMetaFile(GdiMetaFile* file, float width, float height, bool emptyFirst);
    virtual void emptyClipboard();

private:
    std::wstring at(const wchar_t* operation, int step) const;
    void failed(std::int16_t code, const wchar_t* operation, int step);
};
