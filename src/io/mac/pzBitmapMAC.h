#pragma once

#include "io/pzBitmap.h"

struct CGContext;

// The Mac form of the bitmap, which can be asked to draw itself into a Quartz context
// (no output device asks it to, and it draws nothing).
class pzBitmapMAC : public pzBitmap {
public:
    static constexpr const wchar_t* kClassName = L"pzBitmapMAC";

    pzBitmapMAC();
    ~pzBitmapMAC() override;

    virtual void draw(CGContext* context, const float* rect);
    virtual void draw(CGContext* context, const float* rect, const float* anchor);
    void dump(std::int16_t level, const std::wstring& path) const override;
};
