// Drives the PNG reader of the PDF writer with outside bytes: every input must end in an
// image object that writes itself, or in the reader's own error, never in anything else.
#include "errors/pzExceptionRuntime.h"
#include "pdf/pzPDFXObjectImage.h"
#include "pdf/pzPDFXObjectImageFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        const Trelvin::pzPDFXObjectImageFile file =
            Trelvin::pzPDFXObjectImageFile::fromPNGBytes(bytes, L"fuzz.png");
        Trelvin::pzPDFXObjectImage image(file);
        image.setObjectID(2);
        image.setMaskObjectID(1);
        std::string out;
        image.getMaskData(out);
        image.getData(out);
    } catch (const Trelvin::pzExceptionRuntime&) {
        // a rejected file: the reader's own answer
    }
    return 0;
}
