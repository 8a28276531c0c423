#pragma once

#include "macos/CoreGraphics.h"

#include <array>
#include <cstddef>
#include <vector>

// A bitmap context over a buffer of its own, read back pixel by pixel (row 0 at the top).
class QuartzTestBitmap {
public:
    QuartzTestBitmap(std::size_t width, std::size_t height)
        : mWidth(width), mHeight(height), mPixels(width * height * 4, 0) {
        mContext = CGBitmapContextCreate(mPixels.data(), width, height, 8, width * 4, nullptr,
                                         kCGImageAlphaPremultipliedLast);
    }
    ~QuartzTestBitmap() { CGContextRelease(mContext); }
    QuartzTestBitmap(const QuartzTestBitmap&) = delete;
    QuartzTestBitmap& operator=(const QuartzTestBitmap&) = delete;

    CGContextRef context() const { return mContext; }
    // Red, green, blue and alpha bytes (premultiplied) of the pixel in column x, row y.
    std::array<int, 4> pixel(std::size_t x, std::size_t y) const {
        CGBitmapContextGetData(mContext);   // brings the buffer up to date
        const unsigned char* p = &mPixels[(y * mWidth + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    const std::vector<unsigned char>& bytes() const {
        CGBitmapContextGetData(mContext);
        return mPixels;
    }
    // The page as the drawing code sees it: origin at the top-left corner, y downwards.
    void flip() {
        CGContextTranslateCTM(mContext, 0, static_cast<CGFloat>(mHeight));
        CGContextScaleCTM(mContext, 1, -1);
    }

private:
    std::size_t mWidth;
    std::size_t mHeight;
    std::vector<unsigned char> mPixels;
    CGContextRef mContext = nullptr;
};

inline bool isColour(const std::array<int, 4>& pixel, int red, int green, int blue, int alpha, int tolerance = 3) {
    const int expected[4] = {red, green, blue, alpha};
    for (std::size_t i = 0; i < 4; ++i) {
        const int difference = pixel[i] - expected[i];
        if (difference > tolerance || difference < -tolerance)
            return false;
    }
    return true;
}

// A document of one page of the box's size, drawn by `draw` on a PDF context in the page's own
// y-up space; the caller releases it.
template <class Draw>
CFMutableDataRef quartzPDFPageDrawnBy(CGRect box, const Draw& draw) {
    CFMutableDataRef data = CFDataCreateMutable(kCFAllocatorDefault, 0);
    CGDataConsumerRef consumer = CGDataConsumerCreateWithCFData(data);
    CGContextRef pdf = CGPDFContextCreate(consumer, &box, nullptr);
    CGDataConsumerRelease(consumer);
    CGContextBeginPage(pdf, &box);
    draw(pdf);
    CGContextEndPage(pdf);
    CGContextRelease(pdf);
    return data;
}

// Two stops: red at 0, blue at 1, straight interpolation.
inline void redToBlue(void*, const CGFloat* in, CGFloat* out) {
    out[0] = 1 - in[0];
    out[1] = 0;
    out[2] = in[0];
    out[3] = 1;
}

// Red to blue across x 20 .. 80, or out from (50, 50) to a radius of 40; both ends extended.
inline CGShadingRef makeShading(bool radial) {
    const CGFloat domain[] = {0, 1};
    const CGFloat range[] = {0, 1, 0, 1, 0, 1, 0, 1};
    const CGFunctionCallbacks callbacks{0, redToBlue, nullptr};
    CGFunctionRef function = CGFunctionCreate(nullptr, 1, domain, 4, range, &callbacks);
    CGShadingRef shading =
        radial ? CGShadingCreateRadial(nullptr, CGPointMake(50, 50), 0, CGPointMake(50, 50), 40, function, true, true)
               : CGShadingCreateAxial(nullptr, CGPointMake(20, 0), CGPointMake(80, 0), function, true, true);
    CGFunctionRelease(function);
    return shading;
}
