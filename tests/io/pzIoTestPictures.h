/*
 * Makes small pictures for tests and reads pixels back so they can be compared. makePDF produces
 * document bytes from a drawing function, decode reads a finished file through ImageMagick, and
 * Canvas gives drawing code an in-memory bitmap. Decoded and Canvas both answer at(x, y) with four
 * channel values counted from the top left, which near then compares within a tolerance.
 */
#pragma once

#include "platform/QuartzTestSupport.h"
#include "support/pzTestTools.h"

#include "macos/CFData.h"
#include "macos/CGBitmapContext.h"
#include "macos/CGColorSpace.h"
#include "macos/CGContext.h"
#include "macos/CGDataConsumer.h"
#include "macos/CGPDFContext.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace pziotest {

// A one-page PDF document of the size, drawn by the function in the page's own y-up space.
inline std::vector<unsigned char> makePDF(float width, float height, const std::function<void(CGContext*)>& draw) {
    CFMutableDataRef data = quartzPDFPageDrawnBy(CGRectMake(0, 0, width, height), draw);
    // The bytes are copied out first, because releasing the data may free its buffer.
    std::vector<unsigned char> bytes(data->bytes.begin(), data->bytes.end());
    CFRelease(data);
    return bytes;
}

// y is measured in the context's own space: upwards on a makePDF page, downwards in a Canvas.
inline void fillRect(CGContext* context, float x, float y, float w, float h, float r, float g, float b) {
    CGContextSetRGBFillColor(context, r, g, b, 1.0F);
    CGContextFillRect(context, CGRectMake(x, y, w, h));
}

// A picture file decoded by ImageMagick, an independent reader: size and RGBA bytes.
struct Decoded {
    int width = 0;
    int height = 0;
    std::string rgba;
    // Coordinates must lie inside the picture, as nothing is range-checked. At width 20, pixel (3,
    // 2) starts at byte (2 * 20 + 3) * 4 = 172.
    std::array<int, 4> at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        // char may be signed, so without the casts a channel of 255 could come out as -1.
        return {static_cast<unsigned char>(rgba[i]), static_cast<unsigned char>(rgba[i + 1]),
                static_cast<unsigned char>(rgba[i + 2]), static_cast<unsigned char>(rgba[i + 3])};
    }
};

inline Decoded decode(const std::filesystem::path& file) {
    Decoded picture;
    // The "[0]" suffix makes ImageMagick take only the first frame or page, so that size and
    // pixels describe the same one.
    const auto size = pztest::run("identify -format '%w %h' " + pztest::shellQuote(file.string() + "[0]"));
    std::istringstream(size.output) >> picture.width >> picture.height;
    // Forcing alpha and 8-bit depth gives exactly four bytes per pixel even for opaque pictures,
    // as at() requires.
    picture.rgba = pztest::run("convert " + pztest::shellQuote(file.string() + "[0]") + " -alpha on -depth 8 rgba:-").output;
    return picture;
}

// A bitmap context of premultiplied RGBA whose user space runs top-down like the devices'.
struct Canvas {
    Canvas(std::size_t w, std::size_t h) : width(w), height(h), pixels(w * h * 4, 0) {
        CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
        context = CGBitmapContextCreate(pixels.data(), w, h, 8, w * 4, space, kCGImageAlphaPremultipliedLast);
        CGColorSpaceRelease(space);
        // Translating before scaling maps y to h - y: at height 30, y = 5 lands 25 above the
        // bottom, 5 rows from the top. In the reverse order the drawing would fall outside the
        // bitmap.
        CGContextTranslateCTM(context, 0, static_cast<float>(h));
        CGContextScaleCTM(context, 1, -1);
    }
    ~Canvas() { CGContextRelease(context); }
    // The context is owned here and points into pixels, so a copy would release it twice and draw
    // into the wrong buffer.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    std::array<int, 4> at(std::size_t x, std::size_t y) const {
        CGBitmapContextGetData(context);   // brings the drawing into the pixels
        const std::size_t i = (y * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    std::size_t width, height;
    // Must not be resized while the context lives, since the context keeps the buffer's address.
    std::vector<unsigned char> pixels;
    CGContext* context = nullptr;
};

// The tolerance is inclusive and applies to each channel, alpha too: with 8, 247 matches 255 and
// 246 does not.
inline bool near(const std::array<int, 4>& a, const std::array<int, 4>& b, int tolerance = 8) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (a[i] - b[i] > tolerance || b[i] - a[i] > tolerance)
            return false;
    }
    return true;
}

} // namespace pziotest
