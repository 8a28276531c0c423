#include "macos/PictureCodecs.h"
#include "macos/QuartzObjects.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {

UInt32 premultipliedPixel(UInt32 red, UInt32 green, UInt32 blue, UInt32 alpha, bool premultiplied) {
    if (!premultiplied) {
        red = (red * alpha + 127) / 255;
        green = (green * alpha + 127) / 255;
        blue = (blue * alpha + 127) / 255;
    }
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// One source pixel of the supported layouts as cairo's premultiplied ARGB.
UInt32 convertPixel(const UInt8* p, std::size_t bitsPerPixel, UInt32 alphaInfo) {
    if (bitsPerPixel == 8)
        return premultipliedPixel(p[0], p[0], p[0], 255, true);
    if (bitsPerPixel == 24)
        return premultipliedPixel(p[0], p[1], p[2], 255, true);
    switch (alphaInfo) {
    case kCGImageAlphaPremultipliedLast: return premultipliedPixel(p[0], p[1], p[2], p[3], true);
    case kCGImageAlphaPremultipliedFirst: return premultipliedPixel(p[1], p[2], p[3], p[0], true);
    case kCGImageAlphaLast: return premultipliedPixel(p[0], p[1], p[2], p[3], false);
    case kCGImageAlphaFirst: return premultipliedPixel(p[1], p[2], p[3], p[0], false);
    case kCGImageAlphaNoneSkipFirst: return premultipliedPixel(p[1], p[2], p[3], 255, true);
    default: return premultipliedPixel(p[0], p[1], p[2], 255, true);
    }
}

bool layoutFits(std::size_t width, std::size_t height, std::size_t bitsPerPixel, std::size_t bytesPerRow,
                const CGDataProvider* provider) {
    if (provider == nullptr || !quartzSizeFits(width, height))
        return false;
    const std::size_t rowBytes = (width * bitsPerPixel + 7) / 8;
    if (bytesPerRow < rowBytes)
        return false;
    // The last row needs only its own bytes.
    if (provider->size < bytesPerRow * (height - 1) + rowBytes)
        return false;
    // Pixels drawn since the provider was made over a bitmap context's buffer count too.
    quartzSynchroniseBitmapMemory(provider->data, provider->size);
    return true;
}

}  // namespace

CGImage::~CGImage() {
    if (sharedWith != nullptr)
        sharedWith->sharedImage = nullptr;
    if (surface != nullptr)
        cairo_surface_destroy(surface);
}

CGImage* quartzImageFromSurface(cairo_surface_t* surface, bool interpolate) {
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        if (surface != nullptr)
            cairo_surface_destroy(surface);
        return nullptr;
    }
    auto* image = new CGImage;
    image->surface = surface;
    image->width = static_cast<std::size_t>(cairo_image_surface_get_width(surface));
    image->height = static_cast<std::size_t>(cairo_image_surface_get_height(surface));
    image->isMask = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8;
    image->interpolate = interpolate;
    return image;
}

CGImageRef CGImageCreate(std::size_t width, std::size_t height, std::size_t bitsPerComponent,
                         std::size_t bitsPerPixel, std::size_t bytesPerRow, CGColorSpaceRef,
                         CGBitmapInfo bitmapInfo, CGDataProviderRef provider, const CGFloat* decode,
                         bool shouldInterpolate, CGColorRenderingIntent) {
    const UInt32 alphaInfo = bitmapInfo & 0x1Fu;
    const bool supported = bitsPerComponent == 8 && (bitsPerPixel == 32 || bitsPerPixel == 24 || bitsPerPixel == 8);
    if (!supported || decode != nullptr || alphaInfo == kCGImageAlphaOnly ||
        !layoutFits(width, height, bitsPerPixel, bytesPerRow, provider))
        return nullptr;
    cairo_surface_t* surface = quartzNewSurface(CAIRO_FORMAT_ARGB32, width, height);
    if (surface == nullptr)
        return nullptr;
    unsigned char* target = cairo_image_surface_get_data(surface);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
    // Premultiplied RGBA, the layout of every bitmap page, only swaps its bytes.
    const bool premultipliedRGBA = bitsPerPixel == 32 && alphaInfo == kCGImageAlphaPremultipliedLast;
    for (std::size_t y = 0; y < height; ++y) {
        const UInt8* row = provider->data + y * bytesPerRow;
        auto* out = reinterpret_cast<UInt32*>(target + y * stride);
        if (premultipliedRGBA) {
            for (std::size_t x = 0; x < width; ++x) {
                const UInt8* p = row + x * 4;
                out[x] = static_cast<UInt32>(p[3]) << 24 | static_cast<UInt32>(p[0]) << 16 |
                         static_cast<UInt32>(p[1]) << 8 | p[2];
            }
            continue;
        }
        for (std::size_t x = 0; x < width; ++x)
            out[x] = convertPixel(row + x * bitsPerPixel / 8, bitsPerPixel, alphaInfo);
    }
    cairo_surface_mark_dirty(surface);
    return quartzImageFromSurface(surface, shouldInterpolate);
}

CGImageRef CGImageMaskCreate(std::size_t width, std::size_t height, std::size_t bitsPerComponent,
                             std::size_t bitsPerPixel, std::size_t bytesPerRow, CGDataProviderRef provider,
                             const CGFloat* decode, bool shouldInterpolate) {
    const bool supported = (bitsPerComponent == 1 && bitsPerPixel == 1) || (bitsPerComponent == 8 && bitsPerPixel == 8);
    if (!supported || decode != nullptr || !layoutFits(width, height, bitsPerPixel, bytesPerRow, provider))
        return nullptr;
    cairo_surface_t* surface = quartzNewSurface(CAIRO_FORMAT_A8, width, height);
    if (surface == nullptr)
        return nullptr;
    unsigned char* target = cairo_image_surface_get_data(surface);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
    for (std::size_t y = 0; y < height; ++y) {
        const UInt8* row = provider->data + y * bytesPerRow;
        for (std::size_t x = 0; x < width; ++x) {
            // A sample of 0 paints, the highest sample leaves the page as it is.
            const unsigned sample = bitsPerPixel == 1 ? ((static_cast<unsigned>(row[x / 8]) >> (7 - x % 8)) & 1u) * 255u : row[x];
            target[y * stride + x] = static_cast<unsigned char>(255u - sample);
        }
    }
    cairo_surface_mark_dirty(surface);
    return quartzImageFromSurface(surface, shouldInterpolate);
}

// The rows below write a pixel's four bytes as one word.
static_assert(std::endian::native == std::endian::little);

namespace {

// A premultiplied pixel of a partly covered image in straight RGB.
void unpremultiply(UInt32 value, UInt8* rgb) {
    const UInt32 alpha = value >> 24;
    for (std::size_t c = 0; c < 3; ++c) {
        const UInt32 component = (value >> (16 - 8 * c)) & 0xFFu;
        rgb[c] = alpha == 0 ? 0 : static_cast<UInt8>(std::min<UInt32>(255, (component * 255 + alpha / 2) / alpha));
    }
}

// 255 times the value, without the vector multiply that the baseline instruction set lacks.
constexpr UInt32 timesFF(UInt32 value) { return (value << 8) - value; }

} // namespace

void quartzImageRow(const CGImage* image, std::size_t y, UInt8* rgba) {
    const unsigned char* source = cairo_image_surface_get_data(image->surface);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(image->surface));
    if (image->isMask) {
        for (std::size_t x = 0; x < image->width; ++x) {
            UInt8* pixel = rgba + x * 4;
            pixel[0] = pixel[1] = pixel[2] = 0;
            pixel[3] = source[y * stride + x];
        }
        return;
    }
    // Every pixel reordered as if opaque, most of a picture, in a loop that runs on vectors;
    // then the others divided by their coverage. The width is read once, as the writes could
    // otherwise change it for all the compiler knows.
    const auto* row = reinterpret_cast<const UInt32*>(source + y * stride);
    const std::size_t width = image->width;
    for (std::size_t x = 0; x < width; ++x) {
        const UInt32 value = row[x];
        const UInt32 straight = (value & 0xFF00FF00u) | ((value >> 16) & 0xFFu) | ((value & 0xFFu) << 16);
        std::memcpy(rgba + x * 4, &straight, 4);   // bytes R, G, B, A in memory
    }
    for (std::size_t x = 0; x < width; ++x)
        if ((row[x] >> 24) != 255)
            unpremultiply(row[x], rgba + x * 4);
}

void quartzImageRowOverWhite(const CGImage* image, std::size_t y, UInt8* rgbx) {
    const unsigned char* source = cairo_image_surface_get_data(image->surface);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(image->surface));
    if (image->isMask) {
        // Black through the coverage.
        for (std::size_t x = 0; x < image->width; ++x) {
            UInt8* pixel = rgbx + x * 4;
            pixel[0] = pixel[1] = pixel[2] = static_cast<UInt8>(255 - source[y * stride + x]);
            pixel[3] = 255;
        }
        return;
    }
    // Premultiplied pixels go over white exactly: each component plus the white left
    // uncovered, which never passes 255 in a valid pixel (nor beyond it here in any other).
    // Red and blue are added in 16-bit lanes of one word, green in another, so that the loop
    // runs on vectors (the width read once, as above).
    const auto* row = reinterpret_cast<const UInt32*>(source + y * stride);
    const std::size_t width = image->width;
    for (std::size_t x = 0; x < width; ++x) {
        const UInt32 value = row[x];
        const UInt32 uncovered = 255 - (value >> 24);
        UInt32 redBlue = (value & 0x00FF00FFu) + (uncovered | uncovered << 16);
        UInt32 green = ((value >> 8) & 0xFFu) + uncovered;
        redBlue |= timesFF((redBlue & 0x01000100u) >> 8);   // a lane past 255 stays at 255
        green |= timesFF((green & 0x100u) >> 8);
        const UInt32 rgbxWord = ((redBlue >> 16) & 0xFFu) | (green & 0xFFu) << 8 | (redBlue & 0xFFu) << 16 | 0xFF000000u;
        std::memcpy(rgbx + x * 4, &rgbxWord, 4);   // bytes R, G, B, X in memory
    }
}

void quartzImagePixels(CGImage* image, PictureRGBA& picture) {
    picture.width = image->width;
    picture.height = image->height;
    picture.pixels.resize(image->width * image->height * 4);   // every byte is written below
    cairo_surface_flush(image->surface);
    for (std::size_t y = 0; y < image->height; ++y)
        quartzImageRow(image, y, &picture.pixels[y * image->width * 4]);
}

CGImage* quartzDecodedImage(const UInt8* bytes, std::size_t size, bool* outOfMemory) {
    cairo_surface_t* surface = nullptr;
    bool noRoom = false;
    // Cleared, so that pixels the file leaves out are transparent. A surface's rows are always
    // adjacent for 32-bit pixels; the check keeps the decoder inside the surface regardless.
    const PictureRoom room = [&](std::size_t width, std::size_t height) -> UInt8* {
        if (!quartzSizeFits(width, height))
            return nullptr;
        surface = quartzNewSurface(CAIRO_FORMAT_ARGB32, width, height);
        noRoom = surface == nullptr;
        if (surface != nullptr && cairo_image_surface_get_stride(surface) != static_cast<int>(width) * 4) {
            cairo_surface_destroy(surface);
            surface = nullptr;
        }
        return surface != nullptr ? cairo_image_surface_get_data(surface) : nullptr;
    };
    bool decoderWantedMemory = false;
    const bool decoded =
        decodePictureInto(bytes, size, PixelLayout::kPremultipliedARGB, room, &decoderWantedMemory);
    if (outOfMemory != nullptr)
        *outOfMemory = !decoded && (noRoom || decoderWantedMemory);
    if (!decoded) {
        if (surface != nullptr)
            cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_mark_dirty(surface);
    return quartzImageFromSurface(surface, true);
}

namespace {

CGImageRef decodedImage(CGDataProviderRef source, PictureFormat format, bool shouldInterpolate,
                        bool* outOfMemory = nullptr) {
    if (outOfMemory != nullptr)
        *outOfMemory = false;
    if (source == nullptr || pictureFormatOf(source->data, source->size) != format)
        return nullptr;
    CGImage* image = quartzDecodedImage(source->data, source->size, outOfMemory);
    if (image != nullptr)
        image->interpolate = shouldInterpolate;
    return image;
}

}  // namespace

CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef source, const CGFloat*, bool shouldInterpolate,
                                            CGColorRenderingIntent) {
    return decodedImage(source, PictureFormat::kPNG, shouldInterpolate);
}

CGImageRef CGImageCreateWithJPEGDataProvider(CGDataProviderRef source, const CGFloat*, bool shouldInterpolate,
                                             CGColorRenderingIntent) {
    return decodedImage(source, PictureFormat::kJPEG, shouldInterpolate);
}

CGImageRef CGImageCreateWithPNGDataProviderChecked(CGDataProviderRef source, bool shouldInterpolate,
                                                   bool* outOfMemory) {
    return decodedImage(source, PictureFormat::kPNG, shouldInterpolate, outOfMemory);
}

CGImageRef CGImageCreateWithJPEGDataProviderChecked(CGDataProviderRef source, bool shouldInterpolate,
                                                    bool* outOfMemory) {
    return decodedImage(source, PictureFormat::kJPEG, shouldInterpolate, outOfMemory);
}

std::size_t CGImageGetWidth(CGImageRef image) { return image == nullptr ? 0 : image->width; }

std::size_t CGImageGetHeight(CGImageRef image) { return image == nullptr ? 0 : image->height; }

CGImageRef CGImageRetain(CGImageRef image) { return quartzRetain(image); }

void CGImageRelease(CGImageRef image) { quartzRelease(image); }
