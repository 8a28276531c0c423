// Picture files as the default branch's stand-ins read them (PNG, JPEG, TIFF, GIF, BMP), through
// a graphics importer of the file: any bytes either make an image of the size the importer
// measured from the header, or make none; an image's every pixel is then read by an exporter.
#include "macos/CFURL.h"
#include "macos/CoreGraphics.h"
#include "macos/MacMemory.h"
#include "macos/QuickTimeComponents.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The importer reads files: one of this process's own, rewritten for every input and removed
// when the process ends.
struct PictureFile {
    std::string path =
        (std::filesystem::temp_directory_path() / ("pz-fuzz-quartz-" + std::to_string(::getpid()))).string();
    ~PictureFile() { std::remove(path.c_str()); }
};

const std::string& picturePath() {
    static const PictureFile file;
    return file.path;
}

bool writePicture(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(picturePath().c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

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
    if (!writePicture(data, size))
        return 0;
    CFURLObject url;
    url.path = picturePath();
    Handle dataRef = nullptr;
    OSType dataRefType = 0;
    if (QTNewDataReferenceFromCFURL(&url, 0, &dataRef, &dataRefType) != noErr)
        __builtin_trap();
    ComponentInstance importer = nullptr;
    CGImageRef image = nullptr;
    Rect bounds{};
    bool measured = false;
    if (GetGraphicsImporterForDataRefWithFlags(dataRef, dataRefType, &importer, 0) == noErr) {
        measured = GraphicsImportGetNaturalBounds(importer, &bounds) == noErr;
        GraphicsImportCreateCGImage(importer, &image, 0);
        CloseComponent(importer);
    }
    DisposeHandle(dataRef);
    if (image == nullptr)
        return 0;
    if (!measured || CGImageGetWidth(image) != static_cast<std::size_t>(bounds.right) ||
        CGImageGetHeight(image) != static_cast<std::size_t>(bounds.bottom))
        __builtin_trap();
    exportEveryPixel(image);
    CGImageRelease(image);
    return 0;
}
