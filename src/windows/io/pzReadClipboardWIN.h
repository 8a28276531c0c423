#pragma once

#include "io/pzReadClipboard.h"

#include <cstdint>
#include <string>

namespace Gdiplus {
class Graphics;
class Image;
} // namespace Gdiplus
class pzBitmap;

// The clipboard source of the Windows branch: the bitmap on the clipboard, else its
// enhanced metafile. The clipboard is opened and closed within every operation.
class pzReadClipboardWIN : public pzReadClipboard {
public:
    static constexpr const wchar_t* kClassName = L"pzReadClipboardWIN";

    pzReadClipboardWIN();
    ~pzReadClipboardWIN() override;

    std::int32_t getWidth() override;
    std::int32_t getHeight() override;
    void getDimension(std::int32_t* size) override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void draw(Gdiplus::Graphics* target, const float* rect, const float* anchor);
    virtual void draw(Gdiplus::Graphics* target, const float* rect);
    virtual void draw(Gdiplus::Image* target, const float* rect, const float* anchor);
    virtual void copy(pzBitmap*) {}

    // Whether the clipboard holds a picture (a bitmap or an enhanced metafile); false when
    // it cannot be opened. The clipboard is closed again.
    static bool verifyType();

    void calculateDimension();

private:
    std::wstring at(const wchar_t* operation, int step) const;
    void openClipboard();
    void closeClipboard();
    void drawPicture(Gdiplus::Graphics& target, const float* rect, const float* anchor);
    void drawBitmap(Gdiplus::Graphics& target, const float* rect, const float* anchor);
    void drawEnhMetaFile(Gdiplus::Graphics& target, const float* rect, const float* anchor);
};
