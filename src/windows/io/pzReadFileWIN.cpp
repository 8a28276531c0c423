/*
 * Reads picture and text files from disk, measuring and drawing pictures and counting or splitting
 * text. Picture operations open the file themselves, copy its bytes into a memory stream, close
 * the file and work on from the stream. Text operations read blocks from the current position and
 * need the file to have been opened beforehand. The open file, its path, size and extension are
 * shared by the methods, and close() drops the file and path but keeps the extension. Failures are
 * recorded on the object, so callers test isError() after each step.
 */
#include "windows/io/pzReadFileWIN.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/pzImageOLD.h"
#include "windows/io/pzTiledPictureWIN.h"

#include "windows/crt/WStdio.h"
#include "windows/gdi/WinGdi.h"
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/ole/ObjIdl.h"
#include "windows/user/WinBase.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace Gdiplus;

namespace {

// Enough for the header of nearly every picture file; the rest is read only when the header
// lies further on (a TIFF's directory written last, a JPEG's frame after long comments, a
// PNG's long text chunks before its data).
constexpr std::int64_t kHeaderBytes = 64 * 1024;

// Lets a unique_ptr own a global memory block until a stream takes it over.
struct GlobalRelease {
    void operator()(void* block) const { GlobalFree(block); }
};

void rewind(IStream* stream) { stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr); }

// The enhanced metafile of a stream's bytes; null when they hold none or memory ran out, as the
// last error tells.
HENHMETAFILE metafileOf(IStream* stream) {
    // The block remains the stream's: it is locked for reading here, never freed.
    HGLOBAL block = nullptr;
    STATSTG statistics;
    if (FAILED(GetHGlobalFromStream(stream, &block)) || FAILED(stream->Stat(&statistics, STATFLAG_NONAME))) {
        // Callers test the last error for lack of memory, so a definite value is set in place of
        // whatever an earlier call left behind.
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    // Null bytes are no metafile, which the call tells.
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
    // The length comes from the stream, since the memory block may be larger than its contents.
    // Windows copies the bytes into the new metafile, so the stream may go afterwards, and the
    // caller must delete the handle.
    HENHMETAFILE file = SetEnhMetaFileBits(static_cast<UINT>(statistics.cbSize.QuadPart), bytes);
    GlobalUnlock(block);
    return file;
}

} // namespace

// Drops the reference that a PictureStream holds. With the last one gone, the stream frees its
// memory block too, because it was created to do so.
void pzReadFileWIN::StreamRelease::operator()(IStream* stream) const { stream->Release(); }

pzReadFileWIN::pzReadFileWIN() { init(); }

pzReadFileWIN::pzReadFileWIN(const std::wstring& path, std::int16_t formatID) {
    init();
    setInfo(path);
    setFormatID(formatID);
}

// Does nothing if the file was closed already.
pzReadFileWIN::~pzReadFileWIN() { close(); }

// Sets the file to null without closing it, so it suits construction only; with a file open, the
// handle would be lost.
void pzReadFileWIN::init() {
    mFile = nullptr;
    mFilePath.clear();
    mFileSize = 0;
    mImageFormat = pzImageOLD::kUnknown;
    mExtension.clear();
}

std::wstring pzReadFileWIN::at(const wchar_t* operation, int step) const {
    return std::wstring(kClassName) + L"/" + operation + L"/" + std::to_wstring(step);
}

std::wstring pzReadFileWIN::getInfo() const {
    std::wstring info = pzReadFile::getInfo();
    // Turns "pics/a.png" into "pics\a.png", so open() and the error texts derived from it use the
    // Windows form.
    std::replace(info.begin(), info.end(), L'/', L'\\');
    return info;
}

void pzReadFileWIN::setUpImageFormat(const std::wstring& extension) {
    const std::int16_t format = formatOfExtension(extension);
    // Text is chosen by the format ID, in which case open() skips this method. A text extension
    // arriving here therefore means a text file offered as a picture, and it is refused like an
    // unknown one.
    if (format == pzImageOLD::kUnknown || format == pzImageOLD::kTXT) {
        mImageFormat = pzImageOLD::kUnknown;
        close();
        setError(pzError::kFileFormatError, at(L"setUpImageFormat", 1), extension);
        return;
    }
    mImageFormat = format;
}

void pzReadFileWIN::open() {
    // A second call keeps the file and its position as they are.
    if (getIsOpen())
        return;
    const std::wstring path = getInfo();
    mExtension = extractExtension(path);
    const bool text = getFormatID() == pzImageOLD::kTXT;
    if (!text) {
        setUpImageFormat(mExtension);
        if (isError())
            return;
    }
    mFilePath = path;
    // Binary mode keeps a picture's bytes unaltered; text mode would translate line ends and stop
    // at a Ctrl+Z.
    mFile = _wfopen(mFilePath.c_str(), text ? L"rt" : L"rb");
    if (mFile == nullptr) {
        mFilePath.clear();
        setError(pzError::kFileOpenError, at(L"open", 1), path);
        return;
    }
    // Must come before the size check, because close() does nothing unless the file is marked
    // open.
    setIsOpen(true);
    if (text)
        return;
    // A picture's bytes go straight into their memory, without a buffer of the C library's
    // filled ahead of the read.
    std::setvbuf(mFile, nullptr, _IONBF, 0);
    mFileSize = openFileSize();
    // A size that could not be found arrives as -1 and is refused together with one over the
    // limit.
    if (mFileSize < 0 || mFileSize > kMaxPictureFileBytes) {
        close();
        setError(pzError::kFileSizeError, at(L"open", 2), path);
    }
}

// Finds the size by seeking to the end, then returns to the start. Each failing step yields -1, as
// _ftelli64 itself does on failure.
std::int64_t pzReadFileWIN::openFileSize() {
    if (_fseeki64(mFile, 0, SEEK_END) != 0)
        return -1;
    const std::int64_t size = _ftelli64(mFile);
    return _fseeki64(mFile, 0, SEEK_SET) == 0 ? size : -1;
}

// Read from the one open file, so that a file replaced or grown since its size was taken
// cannot bring more; one that shrank gives what it still holds.
pzReadFileWIN::PictureStream pzReadFileWIN::readPicture(std::int64_t most, const wchar_t* operation) {
    // Shared by the steps that run out of memory. It closes the file first, so no failure leaves
    // it open.
    const auto noMemory = [&] {
        close();
        setError(pzError::kOutOfMemory, at(operation, 4));
        return nullptr;
    };
    // Takes the smaller of file and limit: a 200,000 byte file with a limit of 65,536 gives
    // 65,536. A negative size becomes 0 before the cast could turn it into a huge one.
    const auto wanted = static_cast<std::size_t>(std::max<std::int64_t>(std::min(mFileSize, most), 0));
    IStream* stream = nullptr;
    if (wanted == 0)   // a stream of no bytes, which decodes as nothing does
        return FAILED(CreateStreamOnHGlobal(nullptr, 1, &stream)) ? noMemory() : PictureStream(stream);
    // CreateStreamOnHGlobal needs a moveable block, which is why it must be locked to get an
    // address for the read.
    std::unique_ptr<void, GlobalRelease> block(GlobalAlloc(GMEM_MOVEABLE, wanted));
    if (block == nullptr)
        return noMemory();
    std::size_t read = 0;
    // Seeks to the start each time, since measureBitmap may read the same open file twice.
    bool failed = mFile == nullptr || _fseeki64(mFile, 0, SEEK_SET) != 0;
    if (!failed) {
        read = std::fread(GlobalLock(block.get()), 1, wanted, mFile);
        GlobalUnlock(block.get());
        // A short read counts as a failure only with the error flag set; otherwise the file has
        // just ended earlier than expected.
        failed = read < wanted && std::ferror(mFile) != 0;
    }
    if (failed) {
        readFailed(operation, 5);
        return nullptr;
    }
    // Until this succeeds the unique_ptr still owns the block and frees it on the way out.
    if (FAILED(CreateStreamOnHGlobal(block.get(), 1, &stream)))
        return noMemory();
    block.release();   // the stream's now, freed with it
    PictureStream owned(stream);
    // Cuts off the part of the block that the read never filled, so no decoder sees its undefined
    // bytes.
    if (read < wanted)
        owned->SetSize(ULARGE_INTEGER{read});
    return owned;
}

// Returns at once when nothing is open, so error paths can call it without checking. It also
// clears mFilePath, so whoever needs the path for a later error must copy it first.
void pzReadFileWIN::close() {
    if (!getIsOpen())
        return;
    mFilePath.clear();
    setIsOpen(false);
    if (mFile != nullptr) {
        const int result = std::fclose(mFile);
        mFile = nullptr;   // a stream that failed to close is gone all the same
        if (result != 0)
            setError(pzError::kFileCloseError, at(L"close", 1));
    }
}

void pzReadFileWIN::readFailed(const wchar_t* operation, int step) {
    // The file is closed before the error is recorded, so after a failed read it must be opened
    // again.
    close();
    setError(pzError::kFileReadError, at(operation, step));
}

// Returns the bytes read, or -1 for a failure or a file that is not open. Fewer than kBlockSize
// means the end was reached, which is how the loops of the callers stop. The buffer must hold
// kBlockSize bytes.
std::int64_t pzReadFileWIN::readBlock(unsigned char* buffer) {
    if (mFile == nullptr)
        return -1;
    const std::size_t n = std::fread(buffer, 1, kBlockSize, mFile);
    if (n < kBlockSize && std::ferror(mFile))
        return -1;
    return static_cast<std::int64_t>(n);
}

// Counts from the current position to the end of the file and leaves the position there.
std::int32_t pzReadFileWIN::count(wchar_t c) {
    std::vector<unsigned char> block(kBlockSize);
    std::int64_t total = 0;
    for (;;) {
        const std::int64_t n = readBlock(block.data());
        if (n < 0) {
            readFailed(L"count", 1);
            return 0;
        }
        // The cast drops the high bits, so U+0141 would match the byte 0x41; the test after the
        // loop discards such a total.
        total += std::count(block.begin(), block.begin() + n, static_cast<unsigned char>(c));
        if (n < static_cast<std::int64_t>(kBlockSize))
            break;
    }
    // Bytes beyond U+00FF never match; counts beyond the 32-bit range are capped.
    if (static_cast<std::uint32_t>(c) > 0xFF)
        return 0;
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

// Gives the largest number of separators in one line, not the total: "a;b;c", "d;e" on two lines
// gives 2. A character above U+00FF matches no byte, and if both characters are equal the byte
// counts as a line end.
std::int32_t pzReadFileWIN::count(wchar_t lineEnd, wchar_t separator) {
    std::vector<unsigned char> block(kBlockSize);
    const bool endMatches = static_cast<std::uint32_t>(lineEnd) <= 0xFF;
    const bool separatorMatches = static_cast<std::uint32_t>(separator) <= 0xFF;
    // Kept outside the block loop, so a line that spans two blocks is counted as one.
    std::int64_t inLine = 0, most = 0;
    for (;;) {
        const std::int64_t n = readBlock(block.data());
        if (n < 0) {
            readFailed(L"count", 2);
            return 0;
        }
        for (std::int64_t i = 0; i < n; ++i) {
            const unsigned char b = block[static_cast<std::size_t>(i)];
            if (endMatches && b == static_cast<unsigned char>(lineEnd)) {
                most = std::max(most, inLine);
                inLine = 0;
            } else if (separatorMatches && b == static_cast<unsigned char>(separator)) {
                ++inLine;
            }
        }
        if (n < static_cast<std::int64_t>(kBlockSize))
            break;
    }
    most = std::max(most, inLine);   // the last line counts whether or not it is ended
    return static_cast<std::int32_t>(std::min<std::int64_t>(most, INT32_MAX));
}

void pzReadFileWIN::setFilePointer(std::int32_t offset, bool relative) {
    if (mFile == nullptr) {
        readFailed(L"setFilePointer", 1);
        return;
    }
    // The sum is formed in 64 bits and checked before seeking: position 10 with a relative offset
    // of -20 gives -10, which is reported as a failed read and closes the file.
    std::int64_t position = offset;
    if (relative) {
        const std::int64_t current = _ftelli64(mFile);
        if (current < 0) {
            readFailed(L"setFilePointer", 2);
            return;
        }
        position += current;
    }
    if (position < 0 || _fseeki64(mFile, position, SEEK_SET) != 0)
        readFailed(L"setFilePointer", 3);
}

// Returns the text up to lineEnd, without it, or the rest of the file if none follows. An empty
// result may be an empty line, the end of the file or a failure, and only isError() singles out
// the failure.
std::wstring pzReadFileWIN::readLine(wchar_t lineEnd) {
    if (mFile == nullptr) {
        readFailed(L"readLine", 1);
        return {};
    }
    const std::int64_t start = _ftelli64(mFile);
    if (start < 0) {
        readFailed(L"readLine", 2);
        return {};
    }
    std::wstring line;
    std::vector<unsigned char> block(kBlockSize);
    const bool endMatches = static_cast<std::uint32_t>(lineEnd) <= 0xFF;
    for (;;) {
        const std::int64_t n = readBlock(block.data());
        if (n < 0) {
            readFailed(L"readLine", 3);
            return {};
        }
        for (std::int64_t i = 0; i < n; ++i) {
            const unsigned char b = block[static_cast<std::size_t>(i)];
            if (!endMatches || b != static_cast<unsigned char>(lineEnd)) {
                line += static_cast<wchar_t>(b);   // bytes from 0x80 read as Latin-1
                continue;
            }
            std::int64_t next = start + static_cast<std::int64_t>(line.size()) + 1;
            if (lineEnd == L'\n') {
                unsigned char after = 0;
                // If the line feed is the last byte of its block, the byte after it is fetched
                // from the file instead.
                const bool haveNext = i + 1 < n ? (after = block[static_cast<std::size_t>(i + 1)], true)
                                                : (_fseeki64(mFile, next, SEEK_SET) == 0 &&
                                                   std::fread(&after, 1, 1, mFile) == 1);
                if (haveNext && after == '\r')
                    ++next;
            }
            setFilePointer(static_cast<std::int32_t>(std::min<std::int64_t>(next, INT32_MAX)), false);
            return isError() ? std::wstring() : line;
        }
        if (n < static_cast<std::int64_t>(kBlockSize))
            return line;
    }
}

// The picture's size from its header alone, so that a picture over the pixel budget is refused
// before anything decodes it. A header that does not read is left to the decoder, which
// reports it.
bool pzReadFileWIN::refusesOversizedPicture(const Image& header, const wchar_t* operation) {
    // A header that cannot be read counts as not refused, so a false result does not mean that the
    // picture is usable.
    if (header.GetLastStatus() != Ok || !exceedsPixelBudget(header.GetWidth(), header.GetHeight()))
        return false;
    // Copied because close() clears mFilePath, and the error should name the file.
    const std::wstring path = mFilePath;
    close();
    setError(pzError::kFileFormatError, at(operation, 3), path);
    return true;
}

// Measured, not decoded: drawing decodes the picture, once.
void pzReadFileWIN::measureBitmap(std::int32_t* size) {
    PictureStream bytes = readPicture(kHeaderBytes, L"calculateDimension");
    if (!bytes)
        return;
    auto header = std::make_unique<Image>(bytes.get());
    // A second, full read helps only if the first was cut short; a file of at most 65,536 bytes
    // was already read whole.
    if (header->GetLastStatus() != Ok && mFileSize > kHeaderBytes) {
        bytes = readPicture(kMaxPictureFileBytes, L"calculateDimension");
        if (!bytes)
            return;
        header = std::make_unique<Image>(bytes.get());
    }
    if (header->GetLastStatus() == OutOfMemory) {
        setError(pzError::kOutOfMemory, static_cast<std::int16_t>(OutOfMemory), at(L"calculateDimension", 6));
        return;
    }
    // An unreadable header leaves the size at zero without an error, which calculateDimension
    // turns into a format error. An oversized picture has had its error set by the call.
    if (header->GetLastStatus() != Ok || refusesOversizedPicture(*header, L"calculateDimension"))
        return;
    // Within the budget, each side fits.
    size[0] = static_cast<std::int32_t>(header->GetWidth());
    size[1] = static_cast<std::int32_t>(header->GetHeight());
}

void pzReadFileWIN::measureMetafile(std::int32_t* size) {
    // Reads the whole file, as the metafile handle is made from all the bytes and not from the
    // header alone.
    const PictureStream bytes = readPicture(kMaxPictureFileBytes, L"calculateDimension");
    if (!bytes)
        return;
    HENHMETAFILE file = metafileOf(bytes.get());
    if (!file && GetLastError() == ERROR_NOT_ENOUGH_MEMORY) {
        setError(pzError::kOutOfMemory, static_cast<std::int16_t>(OutOfMemory), at(L"calculateDimension", 6));
        return;
    }
    ENHMETAHEADER header;
    if (file && GetEnhMetaFileHeader(file, sizeof header, &header) == sizeof header) {
        // The bounds include both edges, so left 0 and right 99 make a width of 100.
        size[0] = header.rclBounds.right - header.rclBounds.left + 1;
        size[1] = header.rclBounds.bottom - header.rclBounds.top + 1;
    }
    DeleteEnhMetaFile(file);
}

void pzReadFileWIN::calculateDimension() {
    // The stored size is replaced only at the very end, so each failure leaves it undefined.
    setDimension(pzImageOLD::kUndefined, pzImageOLD::kUndefined);
    open();
    if (isError())
        return;
    // Zero stands for not measured: the helpers fill both entries on success and otherwise leave
    // them alone.
    std::int32_t size[2] = {0, 0};
    if (isMetafile())
        measureMetafile(size);
    else
        measureBitmap(size);
    const std::wstring path = mFilePath;
    close();
    if (isError())
        return;
    // A file without a size is an error the image and the device see, never a picture of no size.
    if (size[0] <= 0 || size[1] <= 0) {
        setError(pzError::kFileFormatError, at(L"calculateDimension", 1), path);
        return;
    }
    setDimension(size[0], size[1]);
}

std::int32_t pzReadFileWIN::getWidth() {
    // Measures at most once while it succeeds; after a failure the size is still undefined, so the
    // next call tries again.
    if (storedWidth() == pzImageOLD::kUndefined) {
        calculateDimension();
        if (isError())
            return pzImageOLD::kUndefined;
    }
    return storedWidth();
}

std::int32_t pzReadFileWIN::getHeight() {
    if (storedHeight() == pzImageOLD::kUndefined) {
        calculateDimension();
        if (isError())
            return pzImageOLD::kUndefined;
    }
    return storedHeight();
}

void pzReadFileWIN::getDimension(std::int32_t* size) {
    if (storedWidth() == pzImageOLD::kUndefined || storedHeight() == pzImageOLD::kUndefined) {
        calculateDimension();
        if (isError()) {
            // Fills both entries, so a failure cannot be taken for a real width or height.
            size[0] = size[1] = pzImageOLD::kUndefined;
            return;
        }
    }
    pzReadFile::getDimension(size);
}

void pzReadFileWIN::draw(Graphics* target, const float* rect) {
    // The anchor has the rectangle's size with its corner at the origin: {10, 20, 110, 70} gives
    // {0, 0, 100, 50}.
    const float anchor[4] = {0.0f, 0.0f, rect[2] - rect[0], rect[3] - rect[1]};
    draw(target, rect, anchor);
}

void pzReadFileWIN::draw(Graphics* target, const float* rect, const float* anchor) {
    if (target != nullptr)
        drawPicture(*target, rect, anchor);
}

void pzReadFileWIN::draw(Image* target, const float* rect, const float* anchor) {
    if (target == nullptr)
        return;
    Graphics context(target);
    // Lets the rectangles count in pixels of the target image, independent of its resolution.
    context.SetPageUnit(UnitPixel);
    drawPicture(context, rect, anchor);
}

void pzReadFileWIN::drawPicture(Graphics& target, const float* rect, const float* anchor) {
    open();
    if (isError())
        return;
    PictureStream bytes = readPicture(kMaxPictureFileBytes, L"draw");
    // The budget check comes before any full decoding and spares metafiles, whose size is not
    // given in pixels by such a header. Either failure has already closed the file and set its
    // error.
    if (!bytes || (!isMetafile() && refusesOversizedPicture(Image(bytes.get()), L"draw")))
        return;
    const std::wstring path = mFilePath;
    // All the bytes are in memory by now, so the file need not stay open during decoding and
    // drawing.
    close();
    if (isError())
        return;
    pzTiledPictureWIN tiles;
    tiles.width = anchor[2] - anchor[0];
    tiles.height = anchor[3] - anchor[1];
    prepareMapping(rect, anchor, tiles.origin, tiles.counts);
    std::unique_ptr<Bitmap> picture;
    Status decoded = Ok;
    if (mExtension == L"emf") {
        HENHMETAFILE file = metafileOf(bytes.get());
        // Turns the last error into a GDI+ status, so both branches report lack of memory through
        // the same test below.
        decoded = file != nullptr                             ? Ok
                  : GetLastError() == ERROR_NOT_ENOUGH_MEMORY ? OutOfMemory
                                                              : InvalidParameter;
        bytes.reset(); // the handle holds the picture now
        if (file)
            picture = BitmapFromHENHMETAFILE(file, decoded);
        DeleteEnhMetaFile(file);
    } else {
        // Reading the header for the budget check moved the stream's position, and decoding must
        // begin at the first byte.
        rewind(bytes.get());
        picture = std::make_unique<Bitmap>(bytes.get());
        decoded = picture->GetLastStatus();
        // A Bitmap object exists even when decoding failed, so it is dropped to let the null test
        // below cover both branches.
        if (decoded != Ok)
            picture.reset();
    }
    bytes.reset();   // the file's bytes go before the drawing takes its memory
    // A picture that found no memory to decode into is reported as such, not as one that does
    // not decode.
    if (decoded == OutOfMemory) {
        setError(pzError::kOutOfMemory, static_cast<std::int16_t>(decoded), at(L"draw", 6));
        return;
    }
    if (!picture) {
        setError(pzError::kFileFormatError, at(L"draw", 1), path);
        return;
    }
    // The picture decoded, so a failure here concerns the drawing and gets a step number of its
    // own.
    if (const Status drawn = tiles.draw(target, *picture); drawn != Ok)
        pzSetTilesError(*this, drawn, at(L"draw", 2));
}

void pzReadFileWIN::dump(std::int16_t level, const std::wstring& path) const {
    // Level 0 or debugging switched off writes nothing.
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzReadFileWIN");
    pzReadFile::dump(level, scope.getPath());
}
