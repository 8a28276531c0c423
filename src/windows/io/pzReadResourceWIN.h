#pragma once

#include "io/pzReadResource.h"

#include <cstdint>
#include <string>

namespace Gdiplus {
class Graphics;
class Image;
} // namespace Gdiplus
class pzBitmap;

// The source of a built-in picture or pattern in the Windows branch: the library's bitmap
// resource of the id, 64 pixels square, tiled over the destination. On a drawing context
// every copy is drawn 4 pixels wider and higher than the anchor, so that neighbouring
// copies overlap; into a bitmap the copies sit relative to the destination's corner.
class pzReadResourceWIN : public pzReadResource {
public:
    static constexpr const wchar_t* kClassName = L"pzReadResourceWIN";
    static constexpr std::int32_t kPictureSize = 64;
    static constexpr float kOverlap = 4.0f;

    pzReadResourceWIN();
    ~pzReadResourceWIN() override;

    std::int32_t getWidth() override;
    std::int32_t getHeight() override;
    void getDimension(std::int32_t* size) override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void draw(Gdiplus::Graphics* target, const float* rect, const float* anchor);
    virtual void draw(Gdiplus::Graphics* target, const float* rect);
    virtual void draw(Gdiplus::Image* target, const float* rect, const float* anchor);
    virtual void copy(pzBitmap*) {}

    void calculateDimension();

private:
    std::wstring at(const wchar_t* operation, int step) const;
    void drawTiles(Gdiplus::Graphics& target, const float* rect, const float* anchor, bool intoImage);
};
