// GIF pictures: read and written by giflib; the first frame is the picture.
#include "macos/PictureFormats.h"
#include "macos/LazyLibrary.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <vector>

#include <gif_lib.h>

using namespace pictureformats;

namespace {

// giflib is loaded on first use, as only scripts that read or write GIF files need it.

struct GifCalls {
    decltype(&DGifOpen) dOpen = nullptr;
    decltype(&DGifGetRecordType) dGetRecordType = nullptr;
    decltype(&DGifGetExtension) dGetExtension = nullptr;
    decltype(&DGifGetExtensionNext) dGetExtensionNext = nullptr;
    decltype(&DGifExtensionToGCB) dExtensionToGCB = nullptr;
    decltype(&DGifGetImageDesc) dGetImageDesc = nullptr;
    decltype(&DGifGetLine) dGetLine = nullptr;
    decltype(&DGifCloseFile) dClose = nullptr;
    decltype(&EGifOpen) eOpen = nullptr;
    decltype(&EGifCloseFile) eClose = nullptr;
    decltype(&EGifSetGifVersion) eSetGifVersion = nullptr;
    decltype(&EGifPutScreenDesc) ePutScreenDesc = nullptr;
    decltype(&EGifPutExtension) ePutExtension = nullptr;
    decltype(&EGifPutImageDesc) ePutImageDesc = nullptr;
    decltype(&EGifPutLine) ePutLine = nullptr;
    decltype(&EGifGCBToExtension) eGCBToExtension = nullptr;
    decltype(&GifMakeMapObject) makeMapObject = nullptr;
    decltype(&GifFreeMapObject) freeMapObject = nullptr;
};

bool bindGif(void* library, GifCalls& calls) {
    return quartzBind(library, "DGifOpen", calls.dOpen) &&
           quartzBind(library, "DGifGetRecordType", calls.dGetRecordType) &&
           quartzBind(library, "DGifGetExtension", calls.dGetExtension) &&
           quartzBind(library, "DGifGetExtensionNext", calls.dGetExtensionNext) &&
           quartzBind(library, "DGifExtensionToGCB", calls.dExtensionToGCB) &&
           quartzBind(library, "DGifGetImageDesc", calls.dGetImageDesc) &&
           quartzBind(library, "DGifGetLine", calls.dGetLine) &&
           quartzBind(library, "DGifCloseFile", calls.dClose) &&
           quartzBind(library, "EGifOpen", calls.eOpen) &&
           quartzBind(library, "EGifCloseFile", calls.eClose) &&
           quartzBind(library, "EGifSetGifVersion", calls.eSetGifVersion) &&
           quartzBind(library, "EGifPutScreenDesc", calls.ePutScreenDesc) &&
           quartzBind(library, "EGifPutExtension", calls.ePutExtension) &&
           quartzBind(library, "EGifPutImageDesc", calls.ePutImageDesc) &&
           quartzBind(library, "EGifPutLine", calls.ePutLine) &&
           quartzBind(library, "EGifGCBToExtension", calls.eGCBToExtension) &&
           quartzBind(library, "GifMakeMapObject", calls.makeMapObject) &&
           quartzBind(library, "GifFreeMapObject", calls.freeMapObject);
}

// Null when giflib cannot be loaded: GIF pictures then fail as unreadable ones do, or for want of
// memory where the process could not map it, which `outOfMemory` tells.
const GifCalls* gifLibrary(bool* outOfMemory = nullptr) {
    return quartzLoadCalls(PZ_GIF_LIBRARY, bindGif, outOfMemory);
}

// GIF over memory.

struct GifInput {
    const UInt8* bytes;
    std::size_t size;
    std::size_t position;
};

int gifRead(GifFileType* gif, GifByteType* buffer, int count) {
    auto* input = static_cast<GifInput*>(gif->UserData);
    if (count <= 0 || input->position >= input->size)
        return 0;
    const std::size_t n = std::min(input->size - input->position, static_cast<std::size_t>(count));
    std::memcpy(buffer, input->bytes + input->position, n);
    input->position += n;
    return static_cast<int>(n);
}

// Runs `step(calls, gif)` on a reader of the bytes; failed when giflib cannot be loaded, the
// bytes do not open, or the step fails; out of memory where giflib could not be mapped, or it or
// the step found no memory (giflib says so by its error code).
template <typename Step>
Coding withGifReader(const UInt8* bytes, std::size_t size, Step step) {
    bool libraryWantedMemory = false;
    const GifCalls* calls = gifLibrary(&libraryWantedMemory);
    if (calls == nullptr)
        return libraryWantedMemory ? Coding::kOutOfMemory : Coding::kFailed;
    GifInput input{bytes, size, 0};
    int error = 0;
    GifFileType* gif = calls->dOpen(&input, gifRead, &error);
    if (gif == nullptr)
        return error == D_GIF_ERR_NOT_ENOUGH_MEM ? Coding::kOutOfMemory : Coding::kFailed;
    Coding outcome = Coding::kFailed;
    try {
        if (step(*calls, gif))
            outcome = Coding::kDone;
        else if (gif->Error == D_GIF_ERR_NOT_ENOUGH_MEM)
            outcome = Coding::kOutOfMemory;
    } catch (const std::bad_alloc&) {
        outcome = Coding::kOutOfMemory;   // the reader is closed all the same
    } catch (...) {
        outcome = Coding::kFailed;
    }
    calls->dClose(gif, &error);
    return outcome;
}

// The file being written, and whether it could not grow: giflib takes a write that came short
// as its own failure, and no exception may cross it.
struct GifOutput {
    std::vector<UInt8>* file;
    bool ranOut = false;
};

int gifWrite(GifFileType* gif, const GifByteType* buffer, int count) {
    auto* output = static_cast<GifOutput*>(gif->UserData);
    if (count <= 0)
        return count;
    try {
        output->file->insert(output->file->end(), buffer, buffer + count);
    } catch (const std::bad_alloc&) {
        output->ranOut = true;
        return 0;
    }
    return count;
}

UInt32 packed(const UInt8* pixel) {
    return static_cast<UInt32>(pixel[0]) << 16 | static_cast<UInt32>(pixel[1]) << 8 | pixel[2];
}

// Up to 255 colours of the picture (pixels at least half opaque); more colours fall onto a
// 6 x 7 x 6 cube. The index of each pixel, 255 for transparent ones. The rows are read twice,
// once for the colours and once for the indexes.
std::vector<GifByteType> gifIndexes(const PictureRows& rows, std::vector<UInt32>& palette) {
    std::vector<UInt8> scratch(rows.width * 4);
    std::map<UInt32, GifByteType> colours;
    bool exact = true;
    for (std::size_t y = 0; y < rows.height && exact; ++y) {
        const UInt8* row = rows.row(y, scratch.data());
        for (std::size_t x = 0; x < rows.width && exact; ++x) {
            const UInt8* pixel = row + x * 4;
            if (pixel[3] < 128 || colours.count(packed(pixel)) != 0)
                continue;
            if (colours.size() == 255)
                exact = false;
            else
                colours.emplace(packed(pixel), static_cast<GifByteType>(colours.size()));
        }
    }
    palette.assign(256, 0);
    if (exact) {
        for (const auto& [colour, index] : colours)
            palette[index] = colour;
    } else {
        for (UInt32 r = 0; r < 6; ++r)
            for (UInt32 g = 0; g < 7; ++g)
                for (UInt32 b = 0; b < 6; ++b)
                    palette[(r * 7 + g) * 6 + b] = (r * 51) << 16 | (g * 255 / 6) << 8 | b * 51;
    }
    std::vector<GifByteType> indexes(rows.width * rows.height, 255);
    for (std::size_t y = 0; y < rows.height; ++y) {
        const UInt8* row = rows.row(y, scratch.data());
        for (std::size_t x = 0; x < rows.width; ++x) {
            const UInt8* pixel = row + x * 4;
            if (pixel[3] < 128)
                continue;
            GifByteType& index = indexes[y * rows.width + x];
            if (exact) {
                index = colours[packed(pixel)];
            } else {
                const auto r = static_cast<UInt32>((pixel[0] + 25) / 51);
                const auto g = static_cast<UInt32>((pixel[1] * 6 + 127) / 255);
                const auto b = static_cast<UInt32>((pixel[2] + 25) / 51);
                index = static_cast<GifByteType>((r * 7 + g) * 6 + b);
            }
        }
    }
    return indexes;
}

// False when giflib refuses a step; throws std::bad_alloc where memory runs out before giflib
// holds the picture.
bool writeGif(const GifCalls& calls, GifFileType* gif, const PictureRows& rows) {
    std::vector<UInt32> palette;
    std::vector<GifByteType> indexes = gifIndexes(rows, palette);
    ColorMapObject* map = calls.makeMapObject(256, nullptr);
    if (map == nullptr)
        throw std::bad_alloc();   // 256 entries are always a table it makes, where it finds room
    for (std::size_t i = 0; i < 256; ++i) {
        map->Colors[i].Red = static_cast<GifByteType>(palette[i] >> 16);
        map->Colors[i].Green = static_cast<GifByteType>(palette[i] >> 8);
        map->Colors[i].Blue = static_cast<GifByteType>(palette[i]);
    }
    calls.eSetGifVersion(gif, true);
    const int width = static_cast<int>(rows.width);
    const int height = static_cast<int>(rows.height);
    bool ok = calls.ePutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    calls.freeMapObject(map);
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, 255};
    GifByteType extension[4];
    const std::size_t length = calls.eGCBToExtension(&control, extension);
    ok = ok && calls.ePutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
    ok = ok && calls.ePutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (std::size_t y = 0; ok && y < rows.height; ++y)
        ok = calls.ePutLine(gif, &indexes[y * rows.width], width) == GIF_OK;
    return ok;
}

// The first graphics control extension before the first frame says which index is transparent;
// other extensions are passed over.
bool readGifExtension(const GifCalls& calls, GifFileType* gif, GraphicsControlBlock& control,
                      bool& controlSeen) {
    int code = 0;
    GifByteType* block = nullptr;
    if (calls.dGetExtension(gif, &code, &block) == GIF_ERROR)
        return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && !controlSeen) {
        controlSeen = true;
        calls.dExtensionToGCB(block[0], block + 1, &control);
    }
    while (block != nullptr) {
        if (calls.dGetExtensionNext(gif, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

// The frame's rows in the order the file holds them: an interlaced frame in four passes.
template <typename Row>
bool forEachGifRow(int height, bool interlaced, Row row) {
    constexpr int kOffsets[4] = {0, 4, 2, 1};
    constexpr int kSteps[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < (interlaced ? 4 : 1); ++pass) {
        for (int y = kOffsets[pass]; y < height; y += interlaced ? kSteps[pass] : 1) {
            if (!row(y))
                return false;
        }
    }
    return true;
}

// The colours of a frame's indexes in the layout's pixels, and which indexes are shown: those
// within the colour table but the transparent one. A file may hold no colour table at all, which
// the format leaves to the reader: index i then shows the grey of level i, as Pillow shows it.
void setGifColours(const ColorMapObject* map, int transparent, PixelLayout layout, UInt8 (&colours)[256][4],
                   bool (&shown)[256]) {
    const int count = map != nullptr ? std::min(map->ColorCount, 256) : 256;
    for (int i = 0; i < count; ++i) {
        shown[i] = i != transparent;
        const auto grey = static_cast<GifByteType>(i);
        const GifColorType colour = map != nullptr ? map->Colors[i] : GifColorType{grey, grey, grey};
        putPixel(colours[i], colour.Red, colour.Green, colour.Blue, 255, layout);
    }
}

// The first frame, a row at a time, placed on the logical screen: indexes that are transparent
// or past the colour table leave the screen's pixel as lent.
bool readGifFrame(const GifCalls& calls, GifFileType* gif, const GraphicsControlBlock& control,
                  PixelLayout layout, const PictureRoom& room) {
    if (calls.dGetImageDesc(gif) == GIF_ERROR)
        return false;
    const GifImageDesc& desc = gif->Image;
    const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    const auto width = static_cast<std::size_t>(std::max(gif->SWidth, 0));
    const auto height = static_cast<std::size_t>(std::max(gif->SHeight, 0));
    // The frame is decoded whole even where it lies off the screen: one beyond the budget is
    // refused from its descriptor, before any of its data is read.
    if (!decodableSize(width, height) || desc.Width <= 0 || desc.Height <= 0 ||
        !decodableSize(static_cast<std::size_t>(desc.Width), static_cast<std::size_t>(desc.Height)))
        return false;
    UInt8 colours[256][4] = {};
    bool shown[256] = {};
    setGifColours(map, control.TransparentColor, layout, colours, shown);
    std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
    UInt8* pixels = room(width, height);
    if (pixels == nullptr)
        return false;
    return forEachGifRow(desc.Height, desc.Interlace, [&](int y) {
        if (calls.dGetLine(gif, line.data(), desc.Width) == GIF_ERROR)
            return false;
        const long py = static_cast<long>(desc.Top) + y;
        if (py < 0 || py >= gif->SHeight)
            return true;
        UInt8* screenRow = pixels + static_cast<std::size_t>(py) * width * 4;
        for (int x = 0; x < desc.Width; ++x) {
            const long px = static_cast<long>(desc.Left) + x;
            const GifPixelType index = line[static_cast<std::size_t>(x)];
            if (px >= 0 && px < gif->SWidth && shown[index])
                std::memcpy(screenRow + static_cast<std::size_t>(px) * 4, colours[index], 4);
        }
        return true;
    });
}

// The records up to the first frame; a file that ends before it holds no picture.
bool readGifRecords(const GifCalls& calls, GifFileType* gif, PixelLayout layout, const PictureRoom& room) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    bool controlSeen = false;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (calls.dGetRecordType(gif, &type) == GIF_ERROR)
            return false;
        if (type == IMAGE_DESC_RECORD_TYPE)
            return readGifFrame(calls, gif, control, layout, room);
        if (type != EXTENSION_RECORD_TYPE || !readGifExtension(calls, gif, control, controlSeen))
            return false;
    }
}

}  // namespace

namespace pictureformats {

Coding readGif(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room) {
    return withGifReader(bytes, size, [&](const GifCalls& calls, GifFileType* gif) {
        return readGifRecords(calls, gif, layout, room);
    });
}

// The logical screen, which the decoder fills.
Coding measureGif(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
    return withGifReader(bytes, size, [&](const GifCalls&, GifFileType* gif) {
        width = static_cast<std::size_t>(std::max(gif->SWidth, 0));
        height = static_cast<std::size_t>(std::max(gif->SHeight, 0));
        return true;
    });
}

}  // namespace pictureformats

namespace {

Coding encodeGIFRowsInto(const PictureRows& rows, std::vector<UInt8>& file) {
    file.clear();
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return Coding::kFailed;
    bool libraryWantedMemory = false;
    const GifCalls* calls = gifLibrary(&libraryWantedMemory);
    if (calls == nullptr)
        return libraryWantedMemory ? Coding::kOutOfMemory : Coding::kFailed;
    GifOutput output{&file};
    int error = 0;
    GifFileType* gif = calls->eOpen(&output, gifWrite, &error);
    if (gif == nullptr)
        return error == E_GIF_ERR_NOT_ENOUGH_MEM ? Coding::kOutOfMemory : Coding::kFailed;
    bool written = false;
    bool ranOut = false;
    try {
        written = writeGif(*calls, gif, rows);
    } catch (const std::bad_alloc&) {
        ranOut = true;   // the writer is closed all the same
    } catch (...) {
        written = false;   // any other failure is the encoder's own
    }
    ranOut = ranOut || gif->Error == E_GIF_ERR_NOT_ENOUGH_MEM;
    const bool closed = calls->eClose(gif, &error) == GIF_OK;   // frees the writer
    if (written && closed)
        return Coding::kDone;
    file.clear();
    const bool wantedMemory = ranOut || output.ranOut || error == E_GIF_ERR_NOT_ENOUGH_MEM;
    return wantedMemory ? Coding::kOutOfMemory : Coding::kFailed;
}

}  // namespace

bool encodeGIFRows(const PictureRows& rows, std::vector<UInt8>& file, bool* outOfMemory) {
    return codingAnswer(encodeGIFRowsInto(rows, file), outOfMemory);
}

bool encodeGIF(const PictureRGBA& picture, std::vector<UInt8>& file, bool* outOfMemory) {
    if (!validPicture(picture))
        return codingAnswer(Coding::kFailed, outOfMemory);
    return encodeGIFRows(rowsOf(picture), file, outOfMemory);
}
