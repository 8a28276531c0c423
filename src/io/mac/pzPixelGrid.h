#pragma once

// Raw pixels of a finished picture as the sinks receive and make them: premultiplied
// RGBA, 8 bits a component, rows of width x 4 bytes from the top. Include only from .cpp
// files.
#include "io/mac/pzQuartzRefs.h"
#include "io/pzWriteExternal.h"

#include <cstddef>
#include <vector>

struct pzPixelGrid {
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t rowBytes = 0;
    std::size_t byteCount() const { return rowBytes * height; }
};

// The frame cut to whole pixels; the row length is the width times 4, then cut.
inline pzPixelGrid pzPixelGridOf(const pzPictureFrame& frame) {
    const auto whole = [](float value) { return value > 0.0F ? static_cast<std::size_t>(value) : std::size_t{0}; };
    return {whole(frame.width), whole(frame.height), whole(frame.width * 4.0F)};
}

inline CGRect pzRectOf(const pzPictureFrame& frame) {
    return CGRectMake(frame.x, frame.y, frame.width, frame.height);
}

// A provider over the caller's pixels, or none when they are fewer than the grid needs
// (they would be read past their end).
inline pzQuartz::Provider pzProviderOverPixels(const unsigned char* pixels, std::size_t count, const pzPixelGrid& grid) {
    if (pixels == nullptr || count < grid.byteCount())
        return nullptr;
    return pzQuartz::Provider(CGDataProviderCreateWithData(nullptr, pixels, count, nullptr));
}

// An image of the provider's pixels, or none.
inline pzQuartz::Image pzImageOfPixels(const pzPixelGrid& grid, const pzQuartz::Provider& provider) {
    const pzQuartz::ColorSpace space(CGColorSpaceCreateDeviceRGB());
    return pzQuartz::Image(CGImageCreate(grid.width, grid.height, 8, 32, grid.rowBytes, space.get(),
                                         kCGImageAlphaPremultipliedLast, provider.get(), nullptr, true,
                                         kCGRenderingIntentDefault));
}

// A bitmap context drawing into the buffer, or none. Its drawing reaches the buffer when
// the context is released.
inline pzQuartz::Context pzBitmapContextOver(std::vector<unsigned char>& buffer, const pzPixelGrid& grid) {
    const pzQuartz::ColorSpace space(CGColorSpaceCreateDeviceRGB());
    return pzQuartz::Context(CGBitmapContextCreate(buffer.data(), grid.width, grid.height, 8, grid.rowBytes,
                                                   space.get(), kCGImageAlphaPremultipliedLast));
}
