// What the GDI+ device makes of its picture when it closes: renderings of the drawn
// bitmap or recorded metafile, encoded by the installed encoders into the host's picture
// streams, the files of its file targets and the clipboard.
#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"

#include "errors/pzError.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "io/pzWriteExternal.h"
#include "windows/io/pzGDIPlusErrorWIN.h"
#include "windows/io/pzWriteClipboardWIN.h"
#include "windows/io/pzWriteFileWIN.h"
#include "windows/io/pzWriteStreamWIN.h"

#include "windows/gdiplus/GdiPlusGdi.h"
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/ole/ObjIdl.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

using namespace Gdiplus;

// The top of the JPEG quality scale, which runs from 0 to 100. Streams are encoded with it, and so
// are files whose target asks for the lossless quality.
constexpr ULONG kStreamQuality = 100;
const Color kOpaqueWhite(255, 255, 255, 255);
// Alpha is 0 but the colour channels are white, so a reader that ignores alpha sees an untouched
// pixel as white and not as black.
const Color kTransparentWhite(0, 255, 255, 255);

// Formats whose bitmap renderings keep transparency (in vector mode).
bool keepsTransparency(std::int16_t format) {
    return format == pzImageOLD::kRaw || format == pzImageOLD::kTIF || format == pzImageOLD::kPNG;
}

// Raw and EMF have no MIME type here, so an encoder search for them ends at once with -1; their
// data is produced without an image encoder.
const wchar_t* mimeTypeOf(std::int16_t format) {
    switch (format) {
    case pzImageOLD::kBMP: return L"image/bmp";
    case pzImageOLD::kJPG: return L"image/jpeg";
    case pzImageOLD::kGIF: return L"image/gif";
    case pzImageOLD::kTIF: return L"image/tiff";
    case pzImageOLD::kPNG: return L"image/png";
    default: return nullptr;
    }
}

// The one JPEG quality parameter.
struct QualityParameter {
    // The parameter list holds the address of this field and not its value, so the object has to
    // live until Save returns.
    ULONG quality;
    EncoderParameters list;
    explicit QualityParameter(ULONG value) : quality(value) {
        list.Count = 1;
        list.Parameter[0].Guid = EncoderQuality;
        list.Parameter[0].NumberOfValues = 1;
        list.Parameter[0].Type = EncoderParameterValueTypeLong;
        list.Parameter[0].Value = &quality;
    }
    // A copy's list would still point at the quality of the object it was copied from, so copying
    // is ruled out.
    QualityParameter(const QualityParameter&) = delete;
    QualityParameter& operator=(const QualityParameter&) = delete;
};

// An OLE stream released on every path.
struct StreamHolder {
    IStream* stream = nullptr;
    // The 1 makes the stream own its memory block, which goes with the last Release. The pointer
    // stays null when no stream could be made, so users check it first.
    StreamHolder() { CreateStreamOnHGlobal(nullptr, 1, &stream); }
    ~StreamHolder() {
        if (stream)
            stream->Release();
    }
    StreamHolder(const StreamHolder&) = delete;
    StreamHolder& operator=(const StreamHolder&) = delete;
};

} // namespace

// Returns the encoder's index in the installed list, or -1. A null encoder asks only whether one
// exists; when -1 is returned, the GUID passed in is left unwritten.
std::int32_t pzFindGDIPlusEncoder(std::int16_t formatID, GUID* encoder) {
    const wchar_t* mime = mimeTypeOf(formatID);
    if (!mime)
        return -1;
    UINT count = 0, size = 0;
    if (GetImageEncodersSize(&count, &size) != Ok || size == 0 || count == 0)
        return -1;
    // GDI+ gives the size in bytes, and it covers the strings that the entries point to as well as
    // the entries, so count elements would be too few. The division rounds down and the 1 makes up
    // for it: 1000 bytes with entries of 104 bytes give 9 + 1 = 10 elements, or 1040 bytes.
    std::vector<ImageCodecInfo> list(size / sizeof(ImageCodecInfo) + 1);
    if (GetImageEncoders(count, size, list.data()) != Ok)
        return -1;
    for (UINT i = 0; i < count; ++i) {
        if (list[i].MimeType && std::wcscmp(list[i].MimeType, mime) == 0) {
            if (encoder)
                *encoder = list[i].Clsid;
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// Renderings ------------------------------------------------------------------------------------

// A new bitmap of the picture on a white background (transparent white or opaque white);
// none, with the device's error set, when it cannot be made.
std::unique_ptr<Bitmap> pzDeviceGDIPlus_OLD::renderBitmap(bool transparent) {
    Image* source = getIsBitmap() ? static_cast<Image*>(mBitmap.get()) : static_cast<Image*>(mMetafile.get());
    if (!source) {
        setError(pzError::kOutOfMemory, at(L"/renderBitmap/1"));
        return nullptr;
    }
    // Fractions of a pixel are cut off: a picture of 200.9 by 100.4 is rendered as 200 by 100.
    const auto w = static_cast<INT>(std::floor(getWidth())), h = static_cast<INT>(std::floor(getHeight()));
    auto bitmap = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
    if (bitmap->GetLastStatus() != Ok) {
        setError(pzError::kOutOfMemory, static_cast<std::int16_t>(bitmap->GetLastStatus()), at(L"/renderBitmap/2"));
        return nullptr;
    }
    // DrawImage without a target size keeps the physical size of its source, so the resolutions
    // must agree for one metafile pixel to become one bitmap pixel. A metafile 300 pixels wide at
    // 96 dpi would cover 600 pixels of a 192 dpi bitmap. This comes before the Graphics is made,
    // which takes its resolution from the bitmap.
    if (!getIsBitmap()) {
        MetafileHeader header;
        mMetafile->GetMetafileHeader(&header);
        bitmap->SetResolution(header.DpiX, header.DpiY);
    }
    Graphics graphics(bitmap.get());
    graphics.SetPageUnit(UnitPixel);
    graphics.Clear(transparent ? kTransparentWhite : kOpaqueWhite);
    graphics.DrawImage(source, 0, 0);
    return bitmap;
}

// The picture drawn into a metafile being recorded (in memory, a file or a stream).
void pzDeviceGDIPlus_OLD::renderMetafile(Metafile& metafile, bool pointUnits) {
    Image* source = getIsBitmap() ? static_cast<Image*>(mBitmap.get()) : static_cast<Image*>(mMetafile.get());
    if (!source) {
        setError(pzError::kOutOfMemory, at(L"/renderMetafile/1"));
        return;
    }
    // The recording ends when this Graphics is destroyed on return. Callers therefore ask for the
    // metafile's status or handle only after this method is done.
    Graphics graphics(&metafile);
    graphics.SetPageUnit(pointUnits ? UnitPoint : UnitPixel);
    graphics.DrawImage(source, 0, 0);
}

// Appends the picture, flattened onto opaque white, to what bytes already holds, as red, green,
// blue and alpha from the top row down. When rendering or locking fails, the device's error is set
// and bytes stays as it was.
void pzDeviceGDIPlus_OLD::copyPixels(std::vector<unsigned char>& bytes) {
    const std::unique_ptr<Bitmap> rendering = renderBitmap(false);
    if (!rendering)
        return;
    BitmapData data;
    if (rendering->LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &data) != Ok) {
        setError(pzError::kOutOfMemory, at(L"/copyPixels/1"));
        return;
    }
    bytes.reserve(bytes.size() + std::size_t{data.Width} * 4 * data.Height);
    for (UINT y = 0; y < data.Height; ++y) {
        // Rows are found through the stride, since a row in memory may be longer than its pixels.
        const auto* row = static_cast<const unsigned char*>(data.Scan0) + static_cast<std::size_t>(data.Stride) * y;
        // A 32-bit ARGB pixel lies in memory as blue, green, red, alpha, so the bytes 10, 20, 30,
        // 255 are appended as 30, 20, 10, 255.
        for (UINT x = 0; x < data.Width; ++x)
            bytes.insert(bytes.end(), {row[4 * x + 2], row[4 * x + 1], row[4 * x + 0], row[4 * x + 3]});
    }
    rendering->UnlockBits(&data);
}

// Streams --------------------------------------------------------------------------------------------

void pzDeviceGDIPlus_OLD::setUpStreams() {
    deleteStreams();
    // The first error ends the loop, so the slots after it get no stream.
    for (std::size_t slot = 0; slot < kNumOfOutputStreams && !isError(); ++slot) {
        if (!kOutputStreams[slot])
            continue;
        if (kSlotFormats[slot] == pzImageOLD::kEMF)
            setUpMetafileStream();
        else
            setUpBitmapStream(kSlotFormats[slot]);
    }
}

void pzDeviceGDIPlus_OLD::setUpMetafileStream() {
    const StreamHolder holder;
    if (!holder.stream) {
        setError(pzError::kOutOfMemory, at(L"/setUpMetafileStream/1"));
        return;
    }
    // The slot is fixed here, while setUpBitmapStream looks its slot up by format; the EMF entry
    // of kSlotFormats has to be the first for the two to agree.
    mStreams[0] = std::make_unique<pzWriteStreamWIN>();
    {
        // The inner block destroys the metafile before storeData reads the stream, so that the
        // recording is complete by then.
        Metafile metafile(holder.stream, mMemoryDC, RectF{0, 0, getWidth(), getHeight()}, MetafileFrameUnitPixel,
                          EmfTypeEmfPlusDual, kMetafileDescription);
        renderMetafile(metafile, true);
        if (!isError() && metafile.GetLastStatus() != Ok)
            setError(pzErrorOfGDIPlusStatus(metafile.GetLastStatus(), pzError::kUnknownError),
                     static_cast<std::int16_t>(metafile.GetLastStatus()), at(L"/setUpMetafileStream/2"));
    }
    if (isError())
        return;
    pzWriteStreamWIN& stream = *mStreams[0];
    stream.setWidth(getWidth());
    stream.setHeight(getHeight());
    stream.setFormatID(pzImageOLD::kEMF);
    stream.storeData(holder.stream);
    if (stream.isError())
        setError(stream.getError());
}

void pzDeviceGDIPlus_OLD::setUpBitmapStream(std::int16_t format) {
    std::size_t slot = 0;
    while (slot < kNumOfOutputStreams && kSlotFormats[slot] != format)
        ++slot;
    if (slot == kNumOfOutputStreams)
        return;
    // Checked before the flattening below, so that a bitmap page keeps its picture when the
    // encoder is missing. In vector mode encodeBitmap reports the missing encoder instead.
    if (getIsBitmap() && format != pzImageOLD::kRaw && pzFindGDIPlusEncoder(format, nullptr) < 0) {
        setError(pzError::kFileFormatError, at(L"/setUpBitmapStream/1"));
        return;
    }
    // A bitmap page is flattened onto white once; later streams and targets of this close
    // start from the flattened picture, which another rendering would only copy.
    if (!getIsBitmap() || !mIsFlattened) {
        // In vector mode each format is rendered anew from the metafile, because the background
        // depends on it: PNG gets a transparent one, a JPG after it an opaque one. The result is
        // held apart until it is known to exist, since on a bitmap page renderBitmap reads the
        // very mBitmap that it then replaces.
        std::unique_ptr<Bitmap> rendering = renderBitmap(!getIsBitmap() && keepsTransparency(format));
        if (!rendering)
            return;
        mBitmap = std::move(rendering);
        // Becomes true only for a bitmap page; in vector mode mBitmap is just the latest format's
        // rendering and must not be reused for the next.
        mIsFlattened = getIsBitmap();
    }
    const StreamHolder holder;
    if (!holder.stream) {
        setError(pzError::kOutOfMemory, at(L"/setUpBitmapStream/2"));
        return;
    }
    mStreams[slot] = std::make_unique<pzWriteStreamWIN>();
    pzWriteStreamWIN& stream = *mStreams[slot];
    if (format == pzImageOLD::kRaw) {
        // Raw pictures are alpha, red, green and blue bytes, rows from the top.
        BitmapData data;
        if (mBitmap->LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &data) != Ok) {
            setError(pzError::kOutOfMemory, at(L"/setUpBitmapStream/3"));
            return;
        }
        std::vector<unsigned char> bytes;
        bytes.reserve(std::size_t{data.Width} * 4 * data.Height);
        for (UINT y = 0; y < data.Height; ++y) {
            const auto* row = static_cast<const unsigned char*>(data.Scan0) + static_cast<std::size_t>(data.Stride) * y;
            // Alpha comes first here, unlike in copyPixels: the bytes 10, 20, 30, 255 in memory
            // become 255, 30, 20, 10.
            for (UINT x = 0; x < data.Width; ++x)
                bytes.insert(bytes.end(), {row[4 * x + 3], row[4 * x + 2], row[4 * x + 1], row[4 * x + 0]});
        }
        mBitmap->UnlockBits(&data);
        stream.setWidth(getWidth());
        stream.setHeight(getHeight());
        stream.setFormatID(pzImageOLD::kRaw);
        stream.storeData(bytes);
    } else {
        encodeBitmap(holder.stream, format);
        if (isError())
            return;
        stream.setWidth(getWidth());
        stream.setHeight(getHeight());
        stream.setFormatID(format);
        stream.storeData(holder.stream);
    }
    if (stream.isError())
        setError(stream.getError());
}

void pzDeviceGDIPlus_OLD::encodeBitmap(IStream* stream, std::int16_t format) {
    GUID encoder;
    if (pzFindGDIPlusEncoder(format, &encoder) < 0) {
        setError(pzError::kFileFormatError, at(L"/encodeBitmap/1"));
        return;
    }
    const QualityParameter quality(kStreamQuality);
    // Only JPEG takes the quality parameter; the other encoders run with their defaults.
    const Status status = mBitmap->Save(stream, &encoder, format == pzImageOLD::kJPG ? &quality.list : nullptr);
    if (status != Ok)
        setError(pzErrorOfGDIPlusStatus(status, pzError::kUnknownError), static_cast<std::int16_t>(status),
                 at(L"/encodeBitmap/2"));
}

// Targets ------------------------------------------------------------------------------------------

void pzDeviceGDIPlus_OLD::writeToTargets() {
    // Targets are served in order until the first error. The target ID decides the class that
    // writeToClipboard and writeToFile cast to, so it must match the object's real type.
    for (std::size_t i = 0; i < mTargets.size() && !isError(); ++i) {
        const std::int16_t id = mTargets[i]->getTargetID();
        if (id == pzExternal::kClipboard)
            writeToClipboard(i);
        else if (id == pzExternal::kFile)
            writeToFile(i);
    }
}

// The clipboard gets the picture as an enhanced metafile, then as a bitmap composed on
// white, in one session. The metafile stays the device's (the sink puts a copy on the
// clipboard); the bitmap is the clipboard's once it took it.
void pzDeviceGDIPlus_OLD::writeToClipboard(std::size_t index) {
    auto& target = static_cast<pzWriteClipboardWIN&>(*mTargets[index]);
    target.open();
    if (target.isError()) {
        setError(target.getError());
        return;
    }
    target.emptyClipboard();
    HENHMETAFILE recorded = nullptr;
    {
        Metafile metafile(mMemoryDC, RectF{0, 0, getWidth(), getHeight()}, MetafileFrameUnitPixel, EmfTypeEmfPlusDual,
                          kMetafileDescription);
        renderMetafile(metafile, true);
        // Taken after the recording has ended. The handle then belongs to the caller and outlives
        // the Metafile object, so it is deleted below once the sink has made its copy, and also
        // when rendering failed.
        recorded = metafile.GetHENHMETAFILE();
    }
    if (!isError() && recorded == nullptr)
        setError(pzError::kOutOfMemory, at(L"/writeToClipboard/1"));
    if (!isError())
        target.writeEnhMetaFile(recorded, false);
    DeleteEnhMetaFile(recorded);
    // The bitmap is made only if the metafile step went well; otherwise the null rendering skips
    // the steps up to the error check, and the clipboard is still closed.
    const std::unique_ptr<Bitmap> rendering = isError() || target.isError() ? nullptr : renderBitmap(false);
    HBITMAP bitmap = nullptr;
    if (rendering && rendering->GetHBITMAP(kOpaqueWhite, &bitmap) != Ok)
        setError(pzError::kOutOfMemory, at(L"/writeToClipboard/2"));
    if (bitmap != nullptr) {
        target.writeBitmap(bitmap, false);
        if (target.isError())
            DeleteObject(bitmap);   // not taken: still ours
    }
    // An error the device already has is kept, and the sink's is taken over only when there is
    // none.
    if (!isError() && target.isError())
        setError(target.getError());
    target.close();
}

void pzDeviceGDIPlus_OLD::writeToFile(std::size_t index) {
    auto& target = static_cast<pzWriteFileWIN&>(*mTargets[index]);
    target.prepareFileName();
    if (target.isError()) {
        setError(target.getError());
        return;
    }
    const std::int16_t format = target.getFormatID();
    if (format == pzImageOLD::kEMF)
        saveMetafile(target);
    else
        saveBitmap(target, format);
}

// The metafile is recorded into the file's stream, which it fills as its recording ends.
void pzDeviceGDIPlus_OLD::saveMetafile(pzWriteFileWIN& target) {
    // Stays Ok when beginSave gives no stream; finishSave still runs through endSave, and its
    // status decides what is reported.
    Status status = Ok;
    if (IStream* file = target.beginSave()) {
        Metafile metafile(file, mMemoryDC, RectF{0, 0, getWidth(), getHeight()}, MetafileFrameUnitPixel,
                          EmfTypeEmfPlusDual, kMetafileDescription);
        renderMetafile(metafile, true);
        status = metafile.GetLastStatus();
    }
    endSave(target, status, L"/writeToFile/1");
}

void pzDeviceGDIPlus_OLD::saveBitmap(pzWriteFileWIN& target, std::int16_t format) {
    // Rendering and encoder search come before beginSave, so a failure in either returns with no
    // save begun. Unlike setUpBitmapStream, this leaves mBitmap untouched.
    const std::unique_ptr<Bitmap> rendering = renderBitmap(!getIsBitmap() && keepsTransparency(format));
    if (!rendering)
        return;
    GUID encoder;
    if (pzFindGDIPlusEncoder(format, &encoder) < 0) {
        setError(pzError::kFileFormatError, at(L"/writeToFile/2"));
        return;
    }
    const std::int16_t wanted = target.getCompressionQuality();
    // The lossless value becomes 100 and 75 stays 75. Any other negative value is raised to 0
    // first, as the cast to the unsigned ULONG would turn it into a huge number.
    const QualityParameter quality(wanted == pzWriteExternal::kLossLessQuality
                                       ? kStreamQuality
                                       : static_cast<ULONG>(std::max<std::int16_t>(wanted, 0)));
    const EncoderParameters* parameters = format == pzImageOLD::kJPG ? &quality.list : nullptr;
    IStream* file = target.beginSave();
    const Status saved = file == nullptr ? Ok : rendering->Save(file, &encoder, parameters);
    endSave(target, saved, L"/writeToFile/3");
}

// A file that could not be written is an error, never a silent success; one whose picture the
// device could not make (its error set) is not kept.
void pzDeviceGDIPlus_OLD::endSave(pzWriteFileWIN& target, Status saved, const wchar_t* location) {
    // An earlier device error is passed on as GenericError whatever the encoder returned. It also
    // stays the reported error, since the status is taken over only when none was set.
    const Status status = target.finishSave(isError() ? GenericError : saved);
    if (!isError() && status != Ok)
        setError(pzErrorOfGDIPlusStatus(status, pzError::kFileWriteError), static_cast<std::int16_t>(status),
                 at(location));
}
