// Picture files as the default branch's stand-ins read them (PNG, JPEG, TIFF, GIF, BMP), through
// a graphics importer of the file's bytes: any bytes either make an image of the size the
// importer measured from the header, or make none; an image's every pixel is then read by an
// exporter.
#include "macos/CoreGraphics.h"
#include "macos/MacMemory.h"
#include "macos/QuickTimeComponents.h"

#include <cstddef>
#include <cstdint>

namespace {

// Every pixel goes through the exporter's rows (composed over white, as BMP has no alpha).
void exportEveryPixel(CGImageRef image) {
    ComponentInstance exporter = nullptr;
    if (OpenADefaultComponent(GraphicsExporterComponentType, kQTFileTypeBMP, &exporter) != noErr)
        __builtin_trap();
    Handle bytes = NewHandle(0);
    unsigned long written = 0;
    if (GraphicsExportSetInputCGImage(exporter, image) != noErr ||
        GraphicsExportSetOutputHandle(exporter, bytes) != noErr ||
        GraphicsExportDoExport(exporter, &written) != noErr || written == 0)
        __builtin_trap();
    DisposeHandle(bytes);
    CloseComponent(exporter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Handle bytes = nullptr;
    Handle dataRef = nullptr;
    if (PtrToHand(data, &bytes, static_cast<long>(size)) != noErr || PtrToHand(&bytes, &dataRef, sizeof bytes) != noErr)
        __builtin_trap();
    ComponentInstance importer = nullptr;
    CGImageRef image = nullptr;
    Rect bounds{};
    bool measured = false;
    if (GetGraphicsImporterForDataRefWithFlags(dataRef, HandleDataHandlerSubType, &importer, 0) == noErr) {
        measured = GraphicsImportGetNaturalBounds(importer, &bounds) == noErr;
        GraphicsImportCreateCGImage(importer, &image, 0);
        CloseComponent(importer);
    }
    DisposeHandle(dataRef);
    DisposeHandle(bytes);
    if (image == nullptr)
        return 0;
    if (!measured || CGImageGetWidth(image) != static_cast<std::size_t>(bounds.right) ||
        CGImageGetHeight(image) != static_cast<std::size_t>(bounds.bottom))
        __builtin_trap();
    exportEveryPixel(image);
    CGImageRelease(image);
    return 0;
}
