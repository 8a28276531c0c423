// PDF documents as the PDF pictures' renderer is measured before it draws a page: any bytes give
// a demand for each page asked for, in bounded time and memory, and never more images of the
// page's area than the renderer nests forms, nor an image larger than cairo makes, decoded.
#include "macos/PDFPageDemand.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A level of the renderer's nesting opens at most three: a knockout group's two beside a soft
    // mask still in force.
    constexpr std::size_t kMostAreaImages = 3 * 100 + 2;
    constexpr std::size_t kMostSide = 32767;
    for (std::size_t page = 0; page < 2; ++page) {
        const pdfpagedemand::PageDemand demand = pdfpagedemand::pageDemand(data, size, page);
        if (demand.areaImages > kMostAreaImages || demand.imageBytes > 2 * (4 + 16) * kMostSide * kMostSide)
            __builtin_trap();
    }
    return 0;
}
