// Drives the font-file reader of the PDF writer with outside bytes: as a font file, and, when
// the bytes inflate, as the compressed form. Every input must end in a usable font or a file
// that is simply not one, never in a crash, a hang or a huge allocation; a usable font writes
// its widths, descriptor and embedded program.
#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontABC.h"
#include "pdf/fonts/pzPDFFontDescriptor.h"
#include "pdf/fonts/pzPDFFontName.h"
#include "pdf/fonts/pzPDFTrueTypeFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

void readFont(std::vector<std::uint8_t> bytes) {
    using namespace Trelvin;
    auto file = std::make_shared<const pzPDFTrueTypeFile>(std::move(bytes));
    const pzPDFFontName name(pzString(L"Fuzz"), false, false);
    pzPDFFontDescriptor descriptor(pzPDFFontABC::kTrueType, name,
                                   pzPDFFontEncoding(pzPDFFontEncoding::kImplicitBaseEncoding, 1251), true,
                                   file, 0);
    descriptor.setObjectID(7);
    std::string out;
    for (std::uint32_t code = 0; code < 257; ++code)
        out += static_cast<char>(descriptor.getFontAttributes().getCharWidth(code) & 0x7F);
    descriptor.getData(out);
    if (descriptor.hasFontFileData())
        descriptor.getFontFileData(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    readFont(bytes);
    std::vector<std::uint8_t> inflated;
    if (Trelvin::pzPDFTrueTypeFile::inflate(bytes, inflated))
        readFont(std::move(inflated));
    return 0;
}
