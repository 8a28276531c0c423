#pragma once

// What poppler's cairo output may hold at once while it draws a page, beyond the drawing it draws
// on, read from the page's resources before the page is drawn: the renderer writes through some
// of its allocations unchecked (a soft mask's luminosity image), ends the process where others
// fail (its own small allocations abort), and leaves an image out of the page where it finds no
// memory for it, so the page is handed to it only where what it will hold can still be had.
#include "macos/MacTypes.h"

#include <cstddef>

namespace pdfpagedemand {

struct PageDemand {
    // Images of the page's visible area held at once: one for each transparency group open, two
    // for a soft mask (its group and its luminosity), one for a tiling pattern's cell and for a
    // soft mask still in force, along the deepest nesting the resources allow.
    std::size_t areaImages = 2;
    // The largest image the page's resources name, as the renderer decodes it (four bytes a pixel,
    // its soft mask's besides, and what its decoder keeps of the whole picture): the renderer
    // decodes an image whole before it scales it.
    std::size_t imageBytes = 0;
};

// Of page `pageIndex` (from 0) of the document's bytes. A document whose structure does not read,
// or without that page, is taken to paint a soft mask and no image (two images of the area).
// Throws std::bad_alloc when memory runs out.
PageDemand pageDemand(const UInt8* bytes, std::size_t size, std::size_t pageIndex);

} // namespace pdfpagedemand
