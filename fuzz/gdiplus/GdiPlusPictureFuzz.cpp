// Picture files as the drawing-interface stand-in decodes them (BMP, PNG, JPEG, GIF,
// TIFF): any bytes either decode into a bitmap whose pixels can all be read, or are
// refused with a status.
#include "windows/gdiplus/GdiPlusGraphics.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Gdiplus;
    Bitmap bitmap(data, size);
    if (bitmap.GetLastStatus() != Ok)
        return 0;
    BitmapData pixels;
    if (bitmap.LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &pixels) != Ok)
        __builtin_trap();
    unsigned sum = 0;
    const auto* bytes = static_cast<const std::uint8_t*>(pixels.Scan0);
    for (std::size_t i = 0; i < std::size_t{pixels.Width} * 4 * pixels.Height; ++i)
        sum += bytes[i];
    bitmap.UnlockBits(&pixels);
    return sum == 0xFFFFFFFFu ? 1 : 0;
}
