#pragma once

// Inside of the drawing-interface stand-in: the cairo surfaces behind images, clip
// states, recorded path operations, and the conversions between straight ARGB and the
// premultiplied pixels cairo keeps.
#include "windows/gdiplus/GdiPlusGraphics.h"

#include <cairo.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Gdiplus::detail {

// An image surface (CAIRO_FORMAT_ARGB32: premultiplied, B, G, R, A bytes in memory).
inline std::size_t sz(int v) { return v > 0 ? static_cast<std::size_t>(v) : 0; }

struct Surface {
    cairo_surface_t* surface = nullptr;
    int width = 0;
    int height = 0;
    Surface(int w, int h);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    bool ok() const { return surface != nullptr; }
    unsigned char* row(int y) const;
    // A copy of the pixels (for brushes that keep the picture as it was).
    std::shared_ptr<Surface> copy() const;
};

// A clip: everything, a rectangle, or a coverage mask of the surface's size.
struct ClipState {
    enum class Kind { kInfinite, kRect, kMask };
    Kind kind = Kind::kInfinite;
    double x = 0, y = 0, w = 0, h = 0;                 // the rectangle (surface pixels)
    std::shared_ptr<cairo_surface_t> mask;            // A8, surface-sized
};

struct PathOp {
    enum class Kind { kMove, kLine, kCurve, kClose };
    Kind kind = Kind::kMove;
    double x[3] = {0, 0, 0};
    double y[3] = {0, 0, 0};
};

// Adds the path to a cairo context under its current matrix.
void appendPath(cairo_t* cr, const GraphicsPath& path);
cairo_fill_rule_t fillRule(FillMode mode);

// The straight ARGB colour as cairo's source.
void setSourceColor(cairo_t* cr, const Color& color);
cairo_pattern_t* colorPattern(const Color& color);

// Straight <-> premultiplied, per pixel of B, G, R, A bytes.
void unpremultiplyRow(const unsigned char* in, unsigned char* out, int width);
void premultiplyRow(const unsigned char* in, unsigned char* out, int width);

// Straight RGBA rows from the top (the codecs' order) from a surface, composed over a
// background colour when one is given.
std::vector<unsigned char> rgbaOf(const Surface& surface);
// The same into a buffer the caller keeps (resized to fit).
void rgbaInto(const Surface& surface, std::vector<unsigned char>& out);

// The encoded bytes of the picture for the encoder's class id.
Status encode(const Image& image, const CLSID& encoder, const EncoderParameters* parameters,
              std::vector<unsigned char>& out);
// An enhanced metafile of one bitmap record holding the pixels.
std::vector<unsigned char> enhancedMetafile(const Surface& surface, double frameWidth, double frameHeight,
                                            const std::wstring& description, double dpiX, double dpiY);
// "\" becomes "/"; UTF-8 for the file system.
std::string fileSystemName(const WCHAR* name);
// Writes the bytes into the caller's stream (Ok, OutOfMemory where the stream could not grow for
// want of memory, or Win32Error).
Status writeToStream(IStream* stream, const std::vector<unsigned char>& bytes);

// A stream's bytes from its position to its end, for decoders that read memory: a stream over
// a global block lends the block itself (locked while this lives), so a picture file's bytes
// are held once; any other stream is read into a copy.
class StreamBytes {
public:
    explicit StreamBytes(IStream* stream);
    ~StreamBytes();
    StreamBytes(const StreamBytes&) = delete;
    StreamBytes& operator=(const StreamBytes&) = delete;

    // False when the stream is null or does not read; the bytes are then none.
    bool ok() const { return mOk; }
    const unsigned char* data() const { return mData; }
    std::size_t size() const { return mSize; }

private:
    bool lend(IStream* stream);
    bool copy(IStream* stream);
    void* mBlock = nullptr;   // the stream's global block, locked; not owned
    std::vector<unsigned char> mCopy;
    const unsigned char* mData = nullptr;
    std::size_t mSize = 0;
    bool mOk = false;
};
// The bytes as the whole file at path, replacing what was there only once they are complete:
// Ok, OutOfMemory where the system had no memory for the writing, or Win32Error.
Status writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes);
std::string utf8Of(const WCHAR* text, int length);

// Text: the advance width of a line (metrics unhinted), and a line drawn with its top at y.
// The line's advance in pixels; nothing where the font's file keeps changing under its reading or
// holds no glyph the line needs.
std::optional<double> measureAdvance(const Font& font, const std::string& utf8);
// Ok, or GenericError where the line could not be drawn whole (its font's file kept changing under
// its reading, or holds no glyph the line needs: cut short), OutOfMemory where cairo ran out.
Status showText(cairo_t* cr, const Font& font, const std::string& utf8, double x, double y, bool antialias);

} // namespace Gdiplus::detail
