#pragma once

#include "io/pzBitmap.h"

#include <cstdint>
#include <string>

namespace Gdiplus {
class Graphics;
class Image;
} // namespace Gdiplus

// The bitmap kinds of the Windows branch. Like the Mac's, their drawing leaves the target
// as it was: an image draws its picture through its source reader, never through the
// bitmap it may own. The two-rectangle forms pass an anchor of the rectangle's size at the
// origin on to the three-rectangle form, through the virtual call, so that a further
// derived kind sees it.
class pzBitmapGDIPlus : public pzBitmap {
public:
    static constexpr const wchar_t* kClassName = L"pzBitmapGDIPlus";

    pzBitmapGDIPlus();
    ~pzBitmapGDIPlus() override;

    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void draw(Gdiplus::Graphics* target, const float* rect, const float* anchor);
    virtual void draw(Gdiplus::Graphics* target, const float* rect);
    virtual void draw(Gdiplus::Image* target, const float* rect, const float* anchor);
};

// The same for plain GDI, whose drawing takes no target.
class pzBitmapGDI : public pzBitmap {
public:
    static constexpr const wchar_t* kClassName = L"pzBitmapGDI";

    pzBitmapGDI();
    ~pzBitmapGDI() override;

    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void draw(const float* rect, const float* anchor);
    virtual void draw(const float* rect);
};
