#pragma once

#include "windows/gdiplus/GdiPlusTypes.h"

#include <cstdint>
#include <string>

class pzErrorOwner;

namespace Gdiplus {
class Graphics;
class Image;
} // namespace Gdiplus

// How the Windows readers lay copies of a picture over a destination: rows x columns
// copies of the anchor's size (width, height), the first at origin, each moved by shift
// and grown by grow pixels in both directions.
struct pzTiledPictureWIN {
    // Above this many copies the cells go through one texture brush instead of one
    // drawing call each, so that a tiny anchor cannot hang a request.
    static constexpr std::int64_t kMaxSingleCopies = 4096;

    float origin[2] = {0.0f, 0.0f};
    std::int32_t counts[2] = {0, 0};   // rows, columns
    float width = 0.0f;
    float height = 0.0f;
    float shift[2] = {0.0f, 0.0f};
    float grow = 0.0f;

    // Draws the copies: Ok, or why the texture brush's cell could not be made.
    Gdiplus::Status draw(Gdiplus::Graphics& target, Gdiplus::Image& picture) const;
};

// What a reader whose copies could not be drawn (or whose picture could not be had) sets at the
// location: out of memory, the drawing interface's status its code, where it found none; else a
// resource error.
void pzSetTilesError(pzErrorOwner& reader, Gdiplus::Status status, const std::wstring& location);
