/*
 * Translates an image format number into the pair of names a Mac clipboard uses for it, a four
 * character code and a uniform type identifier, by searching a fixed table.
 */
#include "io/mac/pzClipboardTypes.h"

#include "io/pzImageOLD.h"

namespace {

// The array length of 5 admits exactly four characters and the closing null. The first character
// lands in the highest byte, so "TEXT" becomes 0x54455854; the unsigned casts stop characters
// above 127 from spreading their sign bit.
constexpr std::uint32_t fourCharCode(const char (&code)[5]) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

struct Row {
    std::int16_t format;
    pzClipboardType type;
};

const Row kTypes[] = {
    {pzImageOLD::kTXT, {fourCharCode("TEXT"), "public.utf8-plain-text"}},
    {pzImageOLD::kGIF, {fourCharCode("GIFf"), "com.compuserve.gif"}},
    {pzImageOLD::kJPG, {fourCharCode("JPEG"), "public.jpeg"}},
    {pzImageOLD::kTIF, {fourCharCode("TIFF"), "public.tiff"}},
    {pzImageOLD::kPNG, {fourCharCode("PNGf"), "public.png"}},
    {pzImageOLD::kBMP, {fourCharCode("BMPf"), "com.microsoft.bmp"}},
    {pzImageOLD::kPCT, {fourCharCode("PICT"), "com.apple.pict"}},
    {pzImageOLD::kPDF, {fourCharCode("PDF "), "com.adobe.pdf"}},
};

} // namespace

pzClipboardType pzClipboardTypeOf(std::int16_t formatID) {
    for (const Row& row : kTypes) {
        if (row.format == formatID)
            return row.type;
    }
    // Formats without a row get a generic data type, so the caller always receives a filled pair.
    return {fourCharCode("????"), "public.data"};
}
