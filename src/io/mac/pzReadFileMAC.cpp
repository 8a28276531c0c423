/*
 * Reads a file through a File Manager fork: counts characters, reads lines or raw bytes and asks
 * for the size. open turns the path into a fork reference, which the reading calls use without
 * checking that the file is open. They go through readBlock and move the same fork mark, so each
 * starts where the last one stopped, and setFilePointer is needed for a second pass. A failed
 * block read, or a block buffer that cannot be allocated, closes the file and sets an error.
 */
#include "io/mac/pzReadFileMAC.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/mac/pzQuickTimeChecks.h"
#include "io/pzFile.h"
#include "io/pzImageOLD.h"
#include "values/pzStringOLD.h"

#include "macos/FileForks.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

std::wstring at(const wchar_t* location) {
    return std::wstring(pzReadFileMAC::kClassName) + location;
}

// A line's bytes as text: UTF-8 as the sinks write it, else one character per byte.
std::wstring textOfBytes(const std::vector<unsigned char>& bytes) {
    std::wstring text;
    if (pzStringOLD::convertUTF8ToUTF16(bytes.data(), static_cast<std::int32_t>(bytes.size()), text,
                                        pzStringOLD::kUnicodeStrictConversion) == pzStringOLD::kUnicodeConversionOK)
        return text;
    // Strict conversion refuses malformed UTF-8, so a lone byte 0xE9 ends up here and becomes the
    // character 0xE9.
    return std::wstring(bytes.begin(), bytes.end());
}

} // namespace

pzReadFileMAC::pzReadFileMAC() = default;

pzReadFileMAC::pzReadFileMAC(const std::wstring& path, std::int16_t formatID) {
    setInfo(path);
    setFormatID(formatID);
}

pzReadFileMAC::~pzReadFileMAC() {
    // Runs this class's own close, as the part of any derived class is already gone by now.
    pzReadFileMAC::close();
    keepMeasuredDocument(nullptr);
}

void pzReadFileMAC::setInfo(const std::wstring& path) {
    keepMeasuredDocument(nullptr);
    pzReadFile::setInfo(path);
}

std::wstring pzReadFileMAC::getInfo() const {
    return pzFile::toPlatformPath(pzReadFile::getInfo());
}

std::string pzReadFileMAC::systemPath() const {
    return pzFile::toSystemPath(getInfo());
}

void pzReadFileMAC::open() {
    // Opening an open file changes nothing, so the reference of the open fork is not overwritten.
    if (getIsOpen())
        return;
    const std::string path = systemPath();
    if (path.empty()) {
        setError(pzError::kFileNotFound, at(L"/open/1"));
        return;
    }
    FSRef reference{};
    Boolean isFolder = 0;
    // The path must name something that exists; a folder is reported as not found as well.
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &reference, &isFolder) != noErr ||
        isFolder != 0) {
        setError(pzError::kFileNotFound, at(L"/open/3"));
        return;
    }
    SInt16 fork = 0;
    // An empty fork name stands for the data fork.
    if (const OSErr result = FSOpenFork(&reference, 0, nullptr, fsRdPerm, &fork); result != noErr) {
        setError(pzError::kFileOpenError, result, at(L"/open/4"));
        return;
    }
    mForkRefNum = fork;
    setIsOpen(true);
}

void pzReadFileMAC::close() {
    if (!getIsOpen())
        return;
    const OSErr result = FSCloseFork(mForkRefNum);
    // Cleared even when closing failed, so the destructor does not close the same reference again.
    setIsOpen(false);
    if (result != noErr)
        setError(pzError::kFileCloseError, result, at(L"/close/1"));
}

void pzReadFileMAC::setFilePointer(std::int32_t offset, bool relative) {
    if (FSSetForkPosition(mForkRefNum, relative ? fsFromMark : fsFromStart, offset) != noErr)
        setError(pzError::kFileReadError, at(L"/setFilePointer/1"));
}

bool pzReadFileMAC::readBlock(unsigned char* buffer, std::size_t* count, bool* atEnd) {
    // eofErr can come together with the last bytes, so callers must use the counted bytes before
    // they stop at atEnd. The buffer must hold kBlockSize bytes.
    ByteCount actual = 0;
    const OSErr result = FSReadFork(mForkRefNum, fsAtMark, 0, kBlockSize, buffer, &actual);
    *count = actual;
    *atEnd = result == eofErr;
    return result == noErr || result == eofErr;
}

std::int32_t pzReadFileMAC::count(wchar_t c) {
    std::vector<unsigned char> buffer;
    try {
        buffer.resize(kBlockSize);
    } catch (const std::bad_alloc&) {
        close();
        setError(pzError::kMacOSHandleError, at(L"/count/1"));
        return 0;
    }
    std::int32_t sum = 0;
    for (bool atEnd = false; !atEnd;) {
        std::size_t got = 0;
        if (!readBlock(buffer.data(), &got, &atEnd)) {
            close();
            setError(pzError::kFileReadError, at(L"/count/2"));
            return 0;
        }
        // Compares bytes, not decoded characters. Without the range test 0x10A would be cut to
        // 0x0A and count line feeds.
        for (std::size_t i = 0; i < got; ++i)
            sum += buffer[i] == static_cast<unsigned char>(c) && static_cast<unsigned>(c) < 256U ? 1 : 0;
    }
    return sum;
}

std::int32_t pzReadFileMAC::count(wchar_t a, wchar_t b) {
    std::vector<unsigned char> buffer;
    try {
        buffer.resize(kBlockSize);
    } catch (const std::bad_alloc&) {
        close();
        setError(pzError::kMacOSHandleError, at(L"/count/3"));
        return 0;
    }
    // Kept outside the block loop, as a segment may span blocks. With a newline as a and a tab as
    // b, two tabs, a newline and one tab give 2: the newline stores 2, and the last segment's 1 is
    // not greater.
    std::int32_t running = 0;
    std::int32_t maximum = 0;
    bool segmentHasB = false;
    for (bool atEnd = false; !atEnd;) {
        std::size_t got = 0;
        if (!readBlock(buffer.data(), &got, &atEnd)) {
            close();
            setError(pzError::kFileReadError, at(L"/count/4"));
            return 0;
        }
        for (std::size_t i = 0; i < got; ++i) {
            const auto byte = static_cast<wchar_t>(buffer[i]);
            // b is tested first, so if a and b are the same character the result is its total
            // count.
            if (byte == b) {
                ++running;
                segmentHasB = true;
            } else if (byte == a) {
                maximum = running > maximum ? running : maximum;
                running = 0;
                segmentHasB = false;
            }
        }
    }
    // No a closes the last segment, so it is compared here.
    if (segmentHasB && running > maximum)
        maximum = running;
    return maximum;
}

std::wstring pzReadFileMAC::readLine(wchar_t separator) {
    std::vector<unsigned char> line;
    // An empty text can mean a failure, an empty line or the end of the file; only the failure
    // sets an error.
    if (!readBytesUntil(separator, line))
        return {};
    return pzStringOLD::dropWhiteSpacesEnding(textOfBytes(line));
}

// No byte equals a character beyond one byte, so the read runs to the end of the file.
std::string pzReadFileMAC::readBytes(std::size_t most) {
    std::string bytes;
    // The result may be longer than the limit, by one block at the most, which shows the caller
    // that the limit was passed.
    if (!readBytesUntil(static_cast<wchar_t>(0x100), bytes, most))
        return {};
    return bytes;
}

std::int64_t pzReadFileMAC::getFileSize() {
    SInt64 size = 0;
    // Unlike a failed block read, a failure here leaves the file open.
    if (FSGetForkSize(mForkRefNum, &size) != noErr) {
        setError(pzError::kFileReadError, at(L"/getFileSize/1"));
        return -1;
    }
    return size;
}

template <class Bytes>
bool pzReadFileMAC::readBytesUntil(wchar_t separator, Bytes& line, std::size_t most) {
    std::vector<unsigned char> buffer;
    try {
        buffer.resize(kBlockSize);
    } catch (const std::bad_alloc&) {
        close();
        setError(pzError::kMacOSHandleError, at(L"/readLine/1"));
        return false;
    }
    for (bool atEnd = false; !atEnd;) {
        std::size_t got = 0;
        if (!readBlock(buffer.data(), &got, &atEnd)) {
            close();
            setError(pzError::kFileReadError, at(L"/readLine/2"));
            return false;
        }
        // Bytes is a vector of unsigned char or a string, so the block is viewed as its element
        // type.
        const auto* block = reinterpret_cast<const typename Bytes::value_type*>(buffer.data());
        // The number of bytes before the separator, or got when the block has none.
        const std::size_t i = static_cast<std::size_t>(
            std::find_if(buffer.data(), buffer.data() + got,
                         [&](unsigned char byte) { return static_cast<wchar_t>(byte) == separator; }) -
            buffer.data());
        line.insert(line.end(), block, block + i);
        // Checked before the mark is moved back, so after a stop here the mark stands behind the
        // whole block, not behind the separator.
        if (line.size() > most)
            return true;
        // With 512 bytes read and the separator at index 99, the mark moves by 100 - 512 = -412.
        if (i < got) {
            // Back to just after the separator, for the next line.
            setFilePointer(static_cast<std::int32_t>(i + 1) - static_cast<std::int32_t>(got), true);
            return !isError();
        }
    }
    // The end of the file ends the last line as a separator would, even with nothing collected.
    return true;
}

void pzReadFileMAC::verifyQuickTimeComponents() {
    pzVerifyQuickTimeComponents(*this, kClassName);
}

bool pzReadFileMAC::isQuickTimeVersion64orHigher() const {
    return pzIsQuickTimeVersion64orHigher();
}

void pzReadFileMAC::copy(const pzBitmap*) {}

void pzReadFileMAC::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzReadFileMAC");
    pzLogFile::write("short fRefNum: ", mForkRefNum);
    pzReadFile::dump(level, scope.getPath());
}
