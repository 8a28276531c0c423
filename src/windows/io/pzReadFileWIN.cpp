#include "windows/io/pzReadFileWIN.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/pzImageOLD.h"
#include "windows/io/pzTiledPictureWIN.h"

#include "windows/crt/WStdio.h"
#include "windows/gdi/WinGdi.h"
#include "windows/gdiplus/GdiPlusGraphics.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace Gdiplus;

pzReadFileWIN::pzReadFileWIN() { init(); }

pzReadFileWIN::pzReadFileWIN(const std::wstring& path, std::int16_t formatID) {
    init();
    setInfo(path);
    setFormatID(formatID);
}

pzReadFileWIN::~pzReadFileWIN() { close(); }

void pzReadFileWIN::init() {
    mFile = nullptr;
    mFilePath.clear();
    mImageFormat = pzImageOLD::kUnknown;
    mExtension.clear();
}

std::wstring pzReadFileWIN::at(const wchar_t* operation, int step) const {
    return std::wstring(kClassName) + L"/" + operation + L"/" + std::to_wstring(step);
}

std::wstring pzReadFileWIN::getInfo() const {
    std::wstring info = pzReadFile::getInfo();
    std::replace(info.begin(), info.end(), L'/', L'\\');
    return info;
}

void pzReadFileWIN::setUpImageFormat(const std::wstring& extension) {
    const std::int16_t format = formatOfExtension(extension);
    if (format == pzImageOLD::kUnknown || format == pzImageOLD::kTXT) {
        mImageFormat = pzImageOLD::kUnknown;
        close();
        setError(pzError::kFileFormatError, at(L"setUpImageFormat", 1), extension);
        return;
    }
    mImageFormat = format;
}

void pzReadFileWIN::open() {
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
    mFile = _wfopen(mFilePath.c_str(), text ? L"rt" : L"rb");
    if (mFile == nullptr) {
        mFilePath.clear();
        setError(pzError::kFileOpenError, at(L"open", 1), path);
        return;
    }
    setIsOpen(true);
    if (!text && exceedsPictureFileCeiling()) {
        close();
        setError(pzError::kFileSizeError, at(L"open", 2), path);
    }
}

// Measured on the open file, which is positioned at its start again.
bool pzReadFileWIN::exceedsPictureFileCeiling() {
    if (_fseeki64(mFile, 0, SEEK_END) != 0)
        return true;
    const std::int64_t size = _ftelli64(mFile);
    return size < 0 || size > kMaxPictureFileBytes || _fseeki64(mFile, 0, SEEK_SET) != 0;
}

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
    close();
    setError(pzError::kFileReadError, at(operation, step));
}

std::int64_t pzReadFileWIN::readBlock(unsigned char* buffer) {
    if (mFile == nullptr)
        return -1;
    const std::size_t n = std::fread(buffer, 1, kBlockSize, mFile);
    if (n < kBlockSize && std::ferror(mFile))
        return -1;
    return static_cast<std::int64_t>(n);
}

std::int32_t pzReadFileWIN::count(wchar_t c) {
    std::vector<unsigned char> block(kBlockSize);
    std::int64_t total = 0;
    for (;;) {
        const std::int64_t n = readBlock(block.data());
        if (n < 0) {
            readFailed(L"count", 1);
            return 0;
        }
        total += std::count(block.begin(), block.begin() + n, static_cast<unsigned char>(c));
        if (n < static_cast<std::int64_t>(kBlockSize))
            break;
    }
    // Bytes beyond U+00FF never match; counts beyond the 32-bit range are capped.
    if (static_cast<std::uint32_t>(c) > 0xFF)
        return 0;
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

std::int32_t pzReadFileWIN::count(wchar_t lineEnd, wchar_t separator) {
    std::vector<unsigned char> block(kBlockSize);
    const bool endMatches = static_cast<std::uint32_t>(lineEnd) <= 0xFF;
    const bool separatorMatches = static_cast<std::uint32_t>(separator) <= 0xFF;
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
// before anything decodes it. Enhanced metafiles are measured from their header anyway; a
// header that does not read is left to the decoder, which reports it.
bool pzReadFileWIN::refusesOversizedPicture(const wchar_t* operation) {
    if (mExtension == L"emf" || mExtension == L"wmf")
        return false;
    const Image header(mFilePath.c_str(), 0);
    if (header.GetLastStatus() != Ok || !exceedsPixelBudget(header.GetWidth(), header.GetHeight()))
        return false;
    const std::wstring path = mFilePath;
    close();
    setError(pzError::kFileFormatError, at(operation, 3), path);
    return true;
}

void pzReadFileWIN::calculateDimension() {
    setDimension(pzImageOLD::kUndefined, pzImageOLD::kUndefined);
    open();
    if (isError() || refusesOversizedPicture(L"calculateDimension"))
        return;
    std::int32_t width = 0, height = 0;
    if (mExtension == L"emf" || mExtension == L"wmf") {
        HENHMETAFILE file = GetEnhMetaFileW(mFilePath.c_str());
        ENHMETAHEADER header;
        if (file && GetEnhMetaFileHeader(file, sizeof header, &header) == sizeof header) {
            width = header.rclBounds.right - header.rclBounds.left + 1;
            height = header.rclBounds.bottom - header.rclBounds.top + 1;
        }
        DeleteEnhMetaFile(file);
    } else {
        const Bitmap picture(mFilePath.c_str(), 0);
        if (picture.GetLastStatus() == Ok) {
            width = static_cast<std::int32_t>(picture.GetWidth());
            height = static_cast<std::int32_t>(picture.GetHeight());
        }
    }
    const std::wstring path = mFilePath;
    close();
    if (isError())
        return;
    // A file that does not decode is an error the image and the device see, never a
    // picture of no size.
    if (width <= 0 || height <= 0) {
        setError(pzError::kFileFormatError, at(L"calculateDimension", 1), path);
        return;
    }
    setDimension(width, height);
}

std::int32_t pzReadFileWIN::getWidth() {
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
            size[0] = size[1] = pzImageOLD::kUndefined;
            return;
        }
    }
    pzReadFile::getDimension(size);
}

void pzReadFileWIN::draw(Graphics* target, const float* rect) {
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
    context.SetPageUnit(UnitPixel);
    drawPicture(context, rect, anchor);
}

void pzReadFileWIN::drawPicture(Graphics& target, const float* rect, const float* anchor) {
    open();
    if (isError() || refusesOversizedPicture(L"draw"))
        return;
    pzTiledPictureWIN tiles;
    tiles.width = anchor[2] - anchor[0];
    tiles.height = anchor[3] - anchor[1];
    prepareMapping(rect, anchor, tiles.origin, tiles.counts);
    std::unique_ptr<Bitmap> picture;
    if (mExtension == L"emf") {
        HENHMETAFILE file = GetEnhMetaFileW(mFilePath.c_str());
        picture = BitmapFromHENHMETAFILE(file);
        DeleteEnhMetaFile(file);
    } else {
        picture = std::make_unique<Bitmap>(mFilePath.c_str(), 0);
        if (picture->GetLastStatus() != Ok)
            picture.reset();
    }
    const std::wstring path = mFilePath;
    close();
    if (isError())
        return;
    if (!picture) {
        setError(pzError::kFileFormatError, at(L"draw", 1), path);
        return;
    }
    if (!tiles.draw(target, *picture))
        setError(pzError::kResourceError, at(L"draw", 2));
}

void pzReadFileWIN::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzReadFileWIN");
    pzReadFile::dump(level, scope.getPath());
}
