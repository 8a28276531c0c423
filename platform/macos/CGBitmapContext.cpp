#include "macos/QuartzObjects.h"

#include <cstring>

namespace {

// Premultiplied RGBA bytes -> cairo's native premultiplied ARGB.
void copyRGBAToARGB(const UInt8* from, std::size_t fromStride, unsigned char* to, std::size_t toStride,
                    std::size_t width, std::size_t height) {
    for (std::size_t y = 0; y < height; ++y) {
        const UInt8* source = from + y * fromStride;
        auto* target = reinterpret_cast<UInt32*>(to + y * toStride);
        for (std::size_t x = 0; x < width; ++x) {
            const UInt8* p = source + x * 4;
            target[x] = static_cast<UInt32>(p[3]) << 24 | static_cast<UInt32>(p[0]) << 16 |
                        static_cast<UInt32>(p[1]) << 8 | p[2];
        }
    }
}

}  // namespace

CGContextRef CGBitmapContextCreate(void* data, std::size_t width, std::size_t height, std::size_t bitsPerComponent,
                                   std::size_t bytesPerRow, CGColorSpaceRef, CGBitmapInfo bitmapInfo) {
    if (data == nullptr && bytesPerRow == 0)
        bytesPerRow = width * 4;
    if (bitsPerComponent != 8 || (bitmapInfo & 0x1Fu) != kCGImageAlphaPremultipliedLast ||
        !quartzSizeFits(width, height) || bytesPerRow < width * 4)
        return nullptr;
    cairo_surface_t* surface = quartzNewSurface(CAIRO_FORMAT_ARGB32, width, height);   // cleared
    if (surface == nullptr)
        return nullptr;
    if (data != nullptr) {
        copyRGBAToARGB(static_cast<const UInt8*>(data), bytesPerRow, cairo_image_surface_get_data(surface),
                       static_cast<std::size_t>(cairo_image_surface_get_stride(surface)), width, height);
        cairo_surface_mark_dirty(surface);
    }
    auto* context = new CGContext;
    context->kind = CGContext::kBitmap;
    context->surface = surface;
    context->cairo = cairo_create(surface);
    context->pageHeight = static_cast<double>(height);
    context->callerData = static_cast<UInt8*>(data);
    context->width = width;
    context->height = height;
    context->bytesPerRow = bytesPerRow;
    context->mediaBox = CGRectMake(0, 0, static_cast<CGFloat>(width), static_cast<CGFloat>(height));
    quartzStartContext(context);
    quartzRegisterBitmapContext(context);
    return context;
}

void* CGBitmapContextGetData(CGContextRef context) {
    if (context == nullptr || context->kind != CGContext::kBitmap)
        return nullptr;
    if (context->callerData == nullptr) {
        try {
            context->ownedData.resize(context->bytesPerRow * context->height);
        } catch (...) {
            return nullptr;
        }
        context->callerData = context->ownedData.data();
        context->dirty = true;   // its first copy of the surface
    }
    quartzSynchroniseBitmap(context);
    return context->callerData;
}

namespace {

// A new surface with the pixels of the context's surface.
cairo_surface_t* copyOfSurface(const CGContext& context) {
    cairo_surface_t* copy = quartzNewSurfaceToOverwrite(CAIRO_FORMAT_ARGB32, context.width, context.height);
    if (copy == nullptr)
        return nullptr;
    // Same format and width, so the same stride: one copy of the whole buffer.
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(copy));
    std::memcpy(cairo_image_surface_get_data(copy), cairo_image_surface_get_data(context.surface),
                stride * context.height);
    cairo_surface_mark_dirty(copy);
    return copy;
}

}  // namespace

// The image shares the context's surface until the context draws again, when the image is
// given a copy of its own: a finished page is most often made into an image once and then let
// go, and its copy would be a page-sized buffer of fresh memory. A second image while the first
// still shares is a copy at once.
CGImageRef CGBitmapContextCreateImage(CGContextRef context) {
    if (context == nullptr || context->kind != CGContext::kBitmap || context->surface == nullptr)
        return nullptr;
    cairo_surface_flush(context->surface);
    if (context->sharedImage != nullptr)
        return quartzImageFromSurface(copyOfSurface(*context), true);
    CGImage* image = quartzImageFromSurface(cairo_surface_reference(context->surface), true);
    if (image != nullptr) {
        image->sharedWith = context;
        context->sharedImage = image;
    }
    return image;
}

bool quartzUnshareImage(CGImage* image) {
    CGContext* context = image->sharedWith;
    if (context == nullptr)
        return true;
    cairo_surface_t* copy = copyOfSurface(*context);
    if (copy == nullptr)
        return false;
    cairo_surface_destroy(image->surface);
    image->surface = copy;
    image->sharedWith = nullptr;
    context->sharedImage = nullptr;
    return true;
}

std::size_t CGBitmapContextGetWidth(CGContextRef context) {
    return context == nullptr || context->kind != CGContext::kBitmap ? 0 : context->width;
}

std::size_t CGBitmapContextGetHeight(CGContextRef context) {
    return context == nullptr || context->kind != CGContext::kBitmap ? 0 : context->height;
}
