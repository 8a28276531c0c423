// The enhanced-metafile file the stand-in writes for a recorded picture: a header, one
// bitmap record holding the picture's pixels, and the end record. The pixels are composed
// over white, since readers of the format take the bitmap record as opaque.
#include "windows/gdiplus/GdiPlusInternal.h"

#include <cmath>
#include <cstdint>

namespace Gdiplus::detail {

namespace {

constexpr std::uint32_t kHeaderRecord = 1;
constexpr std::uint32_t kEndRecord = 14;
constexpr std::uint32_t kStretchBitsRecord = 81;
constexpr std::uint32_t kSignature = 0x464D4520;   // " EMF"
constexpr std::uint32_t kVersion = 0x10000;
constexpr std::uint32_t kSourceCopy = 0x00CC0020;
constexpr std::uint32_t kHeaderSize = 108;          // with both header extensions
constexpr std::uint32_t kStretchBitsSize = 80;
constexpr std::uint32_t kBitmapInfoSize = 40;
constexpr std::uint32_t kEndSize = 20;

struct Writer {
    std::vector<unsigned char> bytes;
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void u16(std::uint16_t v) {
        bytes.push_back(static_cast<unsigned char>(v));
        bytes.push_back(static_cast<unsigned char>(v >> 8));
    }
    void rect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
        i32(l);
        i32(t);
        i32(r);
        i32(b);
    }
    void put32At(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
    }
};

std::int32_t hundredthsOfMillimetre(double pixels, double dpi) {
    return static_cast<std::int32_t>(std::lround(pixels * 2540.0 / (dpi > 0 ? dpi : 96.0)));
}

} // namespace

std::vector<unsigned char> enhancedMetafile(const Surface& surface, double frameWidth, double frameHeight,
                                            const std::wstring& description, double dpiX, double dpiY) {
    const std::int32_t w = surface.width, h = surface.height;
    // Description: UTF-16 with its terminators, padded to whole 32-bit words.
    std::vector<std::uint16_t> text;
    for (const wchar_t c : description)
        text.push_back(static_cast<std::uint16_t>(static_cast<std::uint32_t>(c) <= 0xFFFF ? c : 0xFFFD));
    if (!text.empty())
        text.insert(text.end(), {0, 0});
    const auto descriptionBytes = static_cast<std::uint32_t>(text.size() * 2);
    const std::uint32_t paddedDescription = (descriptionBytes + 3) / 4 * 4;
    const std::uint32_t bitsSize = static_cast<std::uint32_t>(w) * static_cast<std::uint32_t>(h) * 4;

    Writer out;
    // Made once at its whole size: a metafile is as large as its picture's pixels.
    out.bytes.reserve(std::size_t{kHeaderSize} + paddedDescription + kStretchBitsSize + kBitmapInfoSize +
                      bitsSize + kEndSize);
    // Header.
    out.u32(kHeaderRecord);
    out.u32(kHeaderSize + paddedDescription);
    out.rect(0, 0, w - 1, h - 1);
    out.rect(0, 0, hundredthsOfMillimetre(frameWidth, dpiX) - 1, hundredthsOfMillimetre(frameHeight, dpiY) - 1);
    out.u32(kSignature);
    out.u32(kVersion);
    const std::size_t totalAt = out.bytes.size();
    out.u32(0);   // file size, filled in below
    out.u32(3);   // records
    out.u16(1);   // handles (the reserved one)
    out.u16(0);
    out.u32(static_cast<std::uint32_t>(text.size()));
    out.u32(text.empty() ? 0 : kHeaderSize);
    out.u32(0);   // palette entries
    const double dpi = dpiX > 0 ? dpiX : 96.0;
    out.i32(1920);   // the reference device in pixels and millimetres
    out.i32(1080);
    out.i32(static_cast<std::int32_t>(std::lround(1920 * 25.4 / dpi)));
    out.i32(static_cast<std::int32_t>(std::lround(1080 * 25.4 / dpi)));
    out.u32(0);   // no pixel format
    out.u32(0);
    out.u32(0);   // no OpenGL records
    out.i32(static_cast<std::int32_t>(std::lround(1920 * 25400 / dpi)));
    out.i32(static_cast<std::int32_t>(std::lround(1080 * 25400 / dpi)));
    for (const std::uint16_t unit : text)
        out.u16(unit);
    for (std::uint32_t i = descriptionBytes; i < paddedDescription; ++i)
        out.bytes.push_back(0);

    // The picture as one bottom-up 32-bit bitmap stretched onto the frame.
    out.u32(kStretchBitsRecord);
    out.u32(kStretchBitsSize + kBitmapInfoSize + bitsSize);
    out.rect(0, 0, w - 1, h - 1);
    out.i32(0);   // destination x, y
    out.i32(0);
    out.i32(0);   // source x, y, width, height
    out.i32(0);
    out.i32(w);
    out.i32(h);
    out.u32(kStretchBitsSize);
    out.u32(kBitmapInfoSize);
    out.u32(kStretchBitsSize + kBitmapInfoSize);
    out.u32(bitsSize);
    out.u32(0);   // RGB colours
    out.u32(kSourceCopy);
    out.i32(w);
    out.i32(h);
    out.u32(kBitmapInfoSize);
    out.i32(w);
    out.i32(h);   // positive: rows from the bottom
    out.u16(1);
    out.u16(32);
    out.u32(0);   // no compression
    out.u32(bitsSize);
    out.i32(static_cast<std::int32_t>(std::lround(dpi / 0.0254)));
    out.i32(static_cast<std::int32_t>(std::lround((dpiY > 0 ? dpiY : 96.0) / 0.0254)));
    out.u32(0);
    out.u32(0);
    cairo_surface_flush(surface.surface);
    for (std::int32_t y = h - 1; y >= 0; --y) {
        const unsigned char* row = surface.row(y);
        for (std::int32_t x = 0; x < w; ++x) {
            const unsigned a = row[4 * x + 3];
            for (int j = 0; j < 3; ++j)   // premultiplied over white
                out.bytes.push_back(static_cast<unsigned char>(row[4 * x + j] + (255 - a)));
            out.bytes.push_back(255);
        }
    }

    out.u32(kEndRecord);
    out.u32(kEndSize);
    out.u32(0);
    out.u32(16);
    out.u32(kEndSize);
    out.put32At(totalAt, static_cast<std::uint32_t>(out.bytes.size()));
    return out.bytes;
}

} // namespace Gdiplus::detail
