// The Windows bitmap classes draw nothing; their short forms hand an anchor of the
// rectangle's size at the origin to the full form through the virtual call.
#include "windows/io/pzBitmapGDIPlus.h"

#include "windows/gdiplus/GdiPlusGraphics.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct RecordingGDIPlus : pzBitmapGDIPlus {
    using pzBitmapGDIPlus::draw;
    std::array<float, 4> anchor{};
    void draw(Gdiplus::Graphics*, const float*, const float* a) override { anchor = {a[0], a[1], a[2], a[3]}; }
};

struct RecordingGDI : pzBitmapGDI {
    using pzBitmapGDI::draw;
    std::array<float, 4> anchor{};
    void draw(const float*, const float* a) override { anchor = {a[0], a[1], a[2], a[3]}; }
};

TEST(BitmapGDIPlusTest, ShortFormsPassTheRectanglesSizeAsAnchor) {
    const float rect[4] = {10, 20, 110, 70};
    RecordingGDIPlus plus;
    plus.draw(static_cast<Gdiplus::Graphics*>(nullptr), rect);
    EXPECT_EQ(plus.anchor, (std::array<float, 4>{0, 0, 100, 50}));
    RecordingGDI gdi;
    const float reversed[4] = {50, 0, 20, 10};   // nothing checks a negative width
    gdi.draw(reversed);
    EXPECT_EQ(gdi.anchor, (std::array<float, 4>{0, 0, -30, 10}));
}

TEST(BitmapGDIPlusTest, DrawingLeavesTheTargetAndTheErrorAlone) {
    Gdiplus::Bitmap page(20, 20, Gdiplus::PixelFormat32bppARGB);
    pzBitmapGDIPlus bitmap;
    const float rect[4] = {0, 0, 20, 20};
    {
        Gdiplus::Graphics context(&page);
        bitmap.draw(&context, rect);
    }
    bitmap.draw(static_cast<Gdiplus::Image*>(&page), rect, rect);
    Gdiplus::Color c;
    page.GetPixel(10, 10, &c);
    EXPECT_EQ(c.GetA(), 0);
    EXPECT_FALSE(bitmap.isError());
}

} // namespace
