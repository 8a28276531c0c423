/*
 * Exports images to encoded picture bytes in a memory handle, and reads such bytes back as a size
 * or an image. Both directions share one record, opened by component type or from a data
 * reference, and its exporter flag decides which calls accept it. An exporter needs an input image
 * and an output handle before the export call; that call encodes PNG, JPEG and BMP row by row into
 * a block the handle takes over, while GIF and TIFF go through a vector that is copied in. An
 * importer keeps just the handle of the caller's bytes, and each query parses them again.
 */
#include "macos/QuickTimeComponents.h"
#include "macos/PictureCodecs.h"
#include "macos/QuartzObjects.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

// One record serves both directions: exporters use the input, output and quality fields, importers
// use inputBytes. Every call on an open instance but CloseComponent tests the exporter flag first
// and answers badComponentInstance on a mismatch.
struct ComponentInstanceRecord {
    bool exporter = true;
    // Picks the encoder at export. An importer made from a data reference leaves it 0, as its
    // format comes from the bytes.
    OSType fileType = 0;
    CGImage* input = nullptr;   // owned reference
    // The caller's handle, stored without taking ownership, so it must still be valid when the
    // export runs; closing the component does not dispose of it.
    Handle outputHandle = nullptr;
    CodecQ quality = codecNormalQuality;
    Handle inputBytes = nullptr;   // importers; not owned: the data reference's handle
};

namespace {

constexpr OSErr kParameterError = -50;
constexpr ComponentResult kMemoryFull = -108;

// Asked for exporters and importers alike when a component is opened by type, so a type added here
// is accepted in both directions and needs an encoder branch below.
bool knownExportType(OSType type) {
    return type == kQTFileTypePNG || type == kQTFileTypeJPEG || type == kQTFileTypeTIFF ||
           type == kQTFileTypeBMP || type == kQTFileTypeGIF;
}

// CodecQ 0 .. 1023 spreads over libjpeg's qualities 10 .. 100; lossless is 100.
int jpegQuality(CodecQ quality) {
    if (quality >= codecMaxQuality)
        return 100;
    // Adding half the divisor rounds to the nearest step. The default 512 gives (46080 + 511) /
    // 1023 = 45, so quality 55; 0 gives 10.
    return 10 + static_cast<int>((quality * 90 + codecMaxQuality / 2) / codecMaxQuality);
}

// The image's rows, each written into the encoder's own buffer: straight RGBA, or RGBX over
// white for the formats without transparency. A whole-picture copy in another layout costs
// more than the encoder saves by reading it.
PictureRows straightRows(const CGImage* image) {
    // The lambda holds the bare image pointer and no reference, so the image must outlive the
    // rows; the exporter's own reference sees to that during an export.
    return {image->width, image->height, [image](std::size_t y, UInt8* scratch) {
                quartzImageRow(image, y, scratch);
                return static_cast<const UInt8*>(scratch);
            }};
}

PictureRows rowsOverWhite(const CGImage* image) {
    return {image->width, image->height, [image](std::size_t y, UInt8* scratch) {
                quartzImageRowOverWhite(image, y, scratch);
                return static_cast<const UInt8*>(scratch);
            }};
}

// The formats whose encoders also write into a block a handle can take over; `outOfMemory`, when
// given, tells a want of memory from the encoder's own failures.
template <typename Bytes>
bool encodeByRows(const CGImage* image, OSType fileType, CodecQ quality, Bytes& file,
                  bool* outOfMemory = nullptr) {
    // The rows are read from the surface's memory, so drawing that cairo still holds back has to
    // land there first.
    cairo_surface_flush(image->surface);
    if (fileType == kQTFileTypePNG)
        return encodePNGRows(straightRows(image), file, outOfMemory);
    if (fileType == kQTFileTypeBMP)
        return encodeBMPRows(rowsOverWhite(image), file, outOfMemory);
    // Every type other than PNG and BMP ends here as JPEG, so callers must ask encodesByRows
    // first.
    return encodeJPEGRows(rowsOverWhite(image), jpegQuality(quality), file, outOfMemory);
}

// Chooses the export path: true leads to encodeByRows and a block taken over, false to encode and
// a copied vector. It must list exactly the types that encodeByRows tells apart.
bool encodesByRows(OSType fileType) {
    return fileType == kQTFileTypePNG || fileType == kQTFileTypeJPEG || fileType == kQTFileTypeBMP;
}

// GIF and TIFF, into a vector; `outOfMemory` tells a want of memory from the encoder's own
// failures, as for the others.
bool encode(const ComponentInstanceRecord& exporter, std::vector<UInt8>& file, bool* outOfMemory) {
    *outOfMemory = false;
    cairo_surface_flush(exporter.input->surface);
    switch (exporter.fileType) {
    case kQTFileTypeGIF:
        return encodeGIFRows(straightRows(exporter.input), file, outOfMemory);
    case kQTFileTypeTIFF: {
        // TIFF is encoded from a whole RGBA copy, not row by row. The copy may throw for want of
        // memory, which is turned into the flag here so that no exception leaves the exporter's
        // call.
        PictureRGBA picture;
        try {
            quartzImagePixels(exporter.input, picture);
        } catch (const std::bad_alloc&) {
            *outOfMemory = true;
            return false;
        }
        return encodeTIFF(picture, file, outOfMemory);
    }
    default: return false;
    }
}

// The handle a handle data reference holds; null for any other reference.
Handle bytesOfDataRef(Handle dataRef, OSType dataRefType) {
    // The reference is a handle whose block holds another Handle, so its size must be exactly that
    // of a pointer: 8 bytes on a 64-bit system. The inner handle is then copied out as raw bytes.
    if (dataRefType != HandleDataHandlerSubType || dataRef == nullptr || *dataRef == nullptr ||
        GetHandleSize(dataRef) != static_cast<Size>(sizeof(Handle)))
        return nullptr;
    Handle bytes = nullptr;
    std::memcpy(&bytes, *dataRef, sizeof bytes);
    return bytes;
}

// The handle is dereferenced on each call and the pointer is not kept, so a block that moved
// between two importer calls is still found.
const UInt8* importedBytes(const ComponentInstanceRecord& importer) {
    return reinterpret_cast<const UInt8*>(*importer.inputBytes);
}

std::size_t importedSize(const ComponentInstanceRecord& importer) {
    return static_cast<std::size_t>(GetHandleSize(importer.inputBytes));
}

}  // namespace

OSErr OpenADefaultComponent(OSType componentType, OSType componentSubType, ComponentInstance* instance) {
    if (instance == nullptr)
        return kParameterError;
    *instance = nullptr;
    // Type and subtype must both match, and at most one of the two flags can be true. The instance
    // was set to null beforehand, so a refusal leaves the caller with null.
    const bool exporter = componentType == GraphicsExporterComponentType && knownExportType(componentSubType);
    const bool importer = componentType == GraphicsImporterComponentType && knownExportType(componentSubType);
    if (!exporter && !importer)
        return couldntGetRequiredComponent;   // PICT among them: no Linux library writes it
    *instance = new (std::nothrow) ComponentInstanceRecord;
    if (*instance == nullptr)
        return memFullErr;
    (*instance)->exporter = exporter;
    (*instance)->fileType = componentSubType;
    return noErr;
}

OSErr CloseComponent(ComponentInstance instance) {
    if (instance == nullptr)
        return badComponentInstance;
    // Gives up the reference taken when the input was set. The output handle and an importer's
    // bytes belong to the caller and are left alone.
    quartzRelease(instance->input);
    delete instance;
    return noErr;
}

ComponentResult GraphicsExportSetInputCGImage(GraphicsExportComponent exporter, CGImageRef image) {
    if (exporter == nullptr || !exporter->exporter)
        return badComponentInstance;
    if (image == nullptr)
        return kParameterError;
    // Retain comes before release: when the same image is set again and the exporter holds its
    // last reference, releasing first would free it.
    quartzRetain(image);
    quartzRelease(exporter->input);
    exporter->input = image;
    return noErr;
}

ComponentResult GraphicsExportSetOutputHandle(GraphicsExportComponent exporter, Handle handle) {
    if (exporter == nullptr || !exporter->exporter)
        return badComponentInstance;
    if (handle == nullptr)
        return kParameterError;
    exporter->outputHandle = handle;
    return noErr;
}

ComponentResult GraphicsExportSetOutputFileTypeAndCreator(GraphicsExportComponent exporter, OSType, OSType) {
    return exporter == nullptr || !exporter->exporter ? badComponentInstance : noErr;
}

ComponentResult GraphicsExportSetCompressionQuality(GraphicsExportComponent exporter, CodecQ quality) {
    if (exporter == nullptr || !exporter->exporter)
        return badComponentInstance;
    // Lossless, 0x400, is the highest value taken; 0x401 is refused and the earlier quality stays.
    // The type is unsigned, so there is no lower bound to test.
    if (quality > codecLosslessQuality)
        return kParameterError;
    exporter->quality = quality;
    return noErr;
}

namespace {

// PNG, JPEG and BMP are encoded into a block of their own, which the handle takes over as its
// bytes (and gives back as the block's maker says): no second buffer of the file's size to fault
// in and copy into. An encoder that ran out
// of memory answers so, as the exporters do, and only its own failures are the codec's error.
ComponentResult exportIntoHandle(const ComponentInstanceRecord& exporter, unsigned long* actualSizeWritten) {
    PictureBytes bytes;
    bool outOfMemory = false;
    if (!encodeByRows(exporter.input, exporter.fileType, exporter.quality, bytes, &outOfMemory))
        return outOfMemory ? kMemoryFull : codecErr;
    // The size is read while the bytes still own their block, since release() hands the block on.
    const auto size = static_cast<Size>(bytes.size());
    const PictureBytes::Block block = bytes.release();
    // On success the handle owns the block and frees it through block.release. On failure it is
    // still ours and has to be given back here, or it would leak.
    if (SetHandleBytesTakingOver(exporter.outputHandle, block.bytes, size, block.release, block.capacity) != noErr) {
        if (block.bytes != nullptr)
            block.giveBack();
        return kMemoryFull;
    }
    if (actualSizeWritten != nullptr)
        *actualSizeWritten = static_cast<unsigned long>(size);
    return noErr;
}

}  // namespace

ComponentResult GraphicsExportDoExport(GraphicsExportComponent exporter, unsigned long* actualSizeWritten) {
    // Cleared before any check, so every failure reports 0 bytes written.
    if (actualSizeWritten != nullptr)
        *actualSizeWritten = 0;
    if (exporter == nullptr || !exporter->exporter)
        return badComponentInstance;
    if (exporter->input == nullptr || exporter->outputHandle == nullptr)
        return noExportProcAvailableErr;
    if (encodesByRows(exporter->fileType))
        return exportIntoHandle(*exporter, actualSizeWritten);
    std::vector<UInt8> file;
    bool outOfMemory = false;
    if (!encode(*exporter, file, &outOfMemory))
        return outOfMemory ? kMemoryFull : codecErr;
    // The handle is resized after encoding has succeeded, so a failed encode leaves its former
    // bytes in place. Both the error and the resulting size are checked before the copy, which
    // would otherwise run past the block.
    SetHandleSize(exporter->outputHandle, static_cast<Size>(file.size()));
    if (MemError() != noErr || GetHandleSize(exporter->outputHandle) != static_cast<Size>(file.size()))
        return kMemoryFull;
    if (!file.empty())
        std::memcpy(*exporter->outputHandle, file.data(), file.size());
    if (actualSizeWritten != nullptr)
        *actualSizeWritten = file.size();
    return noErr;
}

OSErr GetGraphicsImporterForDataRefWithFlags(Handle dataRef, OSType dataRefType, ComponentInstance* importer,
                                             SInt32) {
    if (importer == nullptr)
        return kParameterError;
    *importer = nullptr;
    Handle bytes = bytesOfDataRef(dataRef, dataRefType);
    if (bytes == nullptr)
        return static_cast<OSErr>(invalidDataRef);
    // Empty or unrecognised bytes are refused now, before a record exists. A bad reference was
    // answered with invalidDataRef above, so callers can tell the two apart.
    if (*bytes == nullptr ||
        pictureFormatOf(reinterpret_cast<const UInt8*>(*bytes), static_cast<std::size_t>(GetHandleSize(bytes))) ==
            PictureFormat::kUnknown)
        return couldntGetRequiredComponent;
    *importer = new (std::nothrow) ComponentInstanceRecord;
    if (*importer == nullptr)
        return memFullErr;
    (*importer)->exporter = false;
    (*importer)->inputBytes = bytes;
    return noErr;
}

ComponentResult GraphicsImportGetNaturalBounds(GraphicsImportComponent importer, Rect* naturalBounds) {
    if (importer == nullptr || importer->exporter)
        return badComponentInstance;
    if (naturalBounds == nullptr)
        return kParameterError;
    std::size_t width = 0;
    std::size_t height = 0;
    bool outOfMemory = false;
    if (!measurePicture(importedBytes(*importer), importedSize(*importer), width, height, &outOfMemory))
        return outOfMemory ? kMemoryFull : codecBadDataErr;
    // Rect has 16-bit sides, so 32767 is the largest that fits; 32768 would wrap to a negative
    // number. Rect's order is top, left, bottom, right, which puts height before width: an 800 x
    // 600 picture gives {0, 0, 600, 800}.
    constexpr auto kMostSide = static_cast<std::size_t>(std::numeric_limits<SInt16>::max());
    if (width > kMostSide || height > kMostSide)
        return codecBadDataErr;
    *naturalBounds = Rect{0, 0, static_cast<SInt16>(height), static_cast<SInt16>(width)};
    return noErr;
}

ComponentResult GraphicsImportCreateCGImage(GraphicsImportComponent importer, CGImageRef* imageOut, UInt32) {
    // Nulled ahead of the instance check, so the caller never keeps a stale image pointer after a
    // failure.
    if (imageOut != nullptr)
        *imageOut = nullptr;
    if (importer == nullptr || importer->exporter)
        return badComponentInstance;
    if (imageOut == nullptr)
        return kParameterError;
    bool outOfMemory = false;
    *imageOut = quartzDecodedImage(importedBytes(*importer), importedSize(*importer), &outOfMemory);
    if (*imageOut == nullptr)
        return outOfMemory ? kMemoryFull : codecBadDataErr;
    return noErr;
}
