/*
 * Writes texts, streams and pictures to a file whose bytes gather in a ReplacingFile and take the
 * final name only at the end. Texts and streams pass through writeBytes, which opens on demand,
 * and close commits them. A picture saved by the drawing interface runs from beginSave, which
 * lends out a stream, to finishSave, which must follow it. Enhanced metafiles bypass this and are
 * written by GDI straight under the name. The file flag decides whether a taken name is replaced,
 * numbered or refused, and failures are left as an error on the sink.
 */
#include "windows/io/pzWriteFileWIN.h"

#include "base/pzLogFile.h"
#include "base/pzStreamString.h"
#include "errors/pzError.h"
#include "io/pzImageOLD.h"
#include "values/pzStringOLD.h"
#include "windows/io/pzGDIPlusErrorWIN.h"

#include "linux/ReplacingFile.h"
#include "linux/Requests.h"
#include "windows/crt/WStdio.h"
#include "windows/gdi/WinGdi.h"
#include "windows/ole/ObjIdl.h"
#include "windows/user/WinBase.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

// What the drawing interface writes into it goes to the end of the sink's new file. It lives
// with its sink: the references it counts never free it.
class pzWriteFileWIN::SaveStream final : public IStream {
public:
    explicit SaveStream(ReplacingFile& file) : mFile(file) {}

    HRESULT Write(const void* bytes, ULONG count, ULONG* written) override {
        // Zeroed before the checks, so a caller reads 0 after any failure. There are no partial
        // counts: written and mSize move only once the whole block has gone into the file.
        if (written != nullptr)
            *written = 0;
        if (bytes == nullptr && count > 0)
            return STG_E_INVALIDPOINTER;
        if (!mFile.write(bytes, count))
            return resultOf(mFile.error());
        mSize += count;
        if (written != nullptr)
            *written = count;
        return S_OK;
    }
    // Only where it stands: the file is written from its start to its end, once.
    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
        // A zero move from the current position or from the end is a question for the position.
        // Both have the same answer, as bytes are only ever appended: the size so far.
        if (move.QuadPart != 0 || origin == STREAM_SEEK_SET)
            return STG_E_INVALIDFUNCTION;
        if (position != nullptr)
            position->QuadPart = mSize;
        return S_OK;
    }
    HRESULT Stat(STATSTG* statistics, DWORD) override {
        if (statistics == nullptr)
            return STG_E_INVALIDPOINTER;
        *statistics = STATSTG{};
        // Only the size is filled in; the other fields stay zero.
        statistics->cbSize.QuadPart = mSize;
        return S_OK;
    }
    HRESULT Read(void*, ULONG, ULONG*) override { return STG_E_INVALIDFUNCTION; }
    HRESULT SetSize(ULARGE_INTEGER) override { return STG_E_INVALIDFUNCTION; }
    ULONG AddRef() override { return ++mReferences; }
    ULONG Release() override { return --mReferences; }

private:
    static HRESULT resultOf(int error) {
        if (error == ENOMEM)
            return E_OUTOFMEMORY;
        // A full disk, a used-up quota and a file over the size limit all count as a full medium;
        // what remains is a plain write fault.
        return error == ENOSPC || error == EDQUOT || error == EFBIG ? STG_E_MEDIUMFULL : STG_E_WRITEFAULT;
    }

    ReplacingFile& mFile;   // not owned: the sink's
    std::uint64_t mSize = 0;
    // Starts at one for the sink's own hold, so matched AddRef and Release calls never bring it to
    // zero.
    ULONG mReferences = 1;
};

namespace {

// As the drawing interface answers a file it could not write: out of memory, or the system's
// failure.
Gdiplus::Status statusOfFileError(int error) {
    if (error == 0)
        return Gdiplus::Ok;
    return error == ENOMEM ? Gdiplus::OutOfMemory : Gdiplus::Win32Error;
}

} // namespace

pzWriteFileWIN::pzWriteFileWIN() { init(); }

pzWriteFileWIN::pzWriteFileWIN(const std::wstring& fileName, std::int16_t fileFlag, std::int16_t formatID) {
    init();
    setFileName(fileName);
    setFileFlag(fileFlag);
    setFormatID(formatID);
}

pzWriteFileWIN::~pzWriteFileWIN() { close(); }

void pzWriteFileWIN::init() {
    setFileName(L"");
    // Until told otherwise, a taken name gets a number instead of being overwritten.
    setFileFlag(kAddCounter);
    setFormatID(pzImageOLD::kUnknown);
    mFile.reset();
}

std::wstring pzWriteFileWIN::at(const wchar_t* operation, int step) const {
    return std::wstring(kClassName) + L"/" + operation + L"/" + std::to_wstring(step);
}

std::wstring pzWriteFileWIN::getFileName() const {
    std::wstring name = pzWriteFile::getFileName();
    // The change is made on a copy; the stored name keeps its form.
    std::replace(name.begin(), name.end(), L'/', L'\\');
    return name;
}

bool pzWriteFileWIN::isEMFFile() const { return getFormatID() == pzImageOLD::kEMF; }

std::size_t pzWriteFileWIN::utf16Length(const std::wstring& text) {
    std::size_t units = 0;
    // Counts as UTF-16 would: where wchar_t has 32 bits, a character above 0xFFFF needs a
    // surrogate pair, so "a" followed by one such character counts 3.
    for (const wchar_t c : text)
        units += static_cast<std::uint32_t>(c) > 0xFFFF ? 2 : 1;
    return units;
}

bool pzWriteFileWIN::doesFileAlreadyExist(const std::wstring& name) {
    // A name counts as existing when a file opens under it for reading, so the probe neither
    // creates nor changes anything.
    std::FILE* probe = _wfopen(name.c_str(), L"rb");
    if (probe == nullptr)
        probe = _wfopen(name.c_str(), L"rt");
    if (probe == nullptr)
        return false;
    std::fclose(probe);
    return true;
}

bool pzWriteFileWIN::isUsableName(const std::wstring& name) {
    // The name is passed on through c_str, where an embedded null would cut it short and address
    // another file.
    return utf16Length(name) < kMaxPathUnits && name.find(L'\0') == std::wstring::npos;
}

std::int16_t pzWriteFileWIN::verifyFileName(const std::wstring& path) {
    if (!isUsableName(path))
        return pzError::kFileNameError;
    doesFileAlreadyExist(path);   // the probe's answer does not matter: both are accepted
    return 0;
}

bool pzWriteFileWIN::isNameTaken(const std::wstring& name) const {
    if (doesFileAlreadyExist(name))
        return true;
    // A name not found on disk can still be spoken for, so the kept names are asked too, by their
    // system form.
    return keepsFiles() && isNameKept(crt::host::SystemNameOf(name.c_str()));
}

// The counter goes before the last "." of the file's own name; a "." in a folder name
// is no extension.
std::wstring pzWriteFileWIN::findUniqueFileName(const std::wstring& name) {
    const std::size_t separator = name.find_last_of(L"\\/");
    const std::size_t dot = name.rfind(kExtensionSeparator);
    // In "C:\a.b\plot.svg" the last dot follows the last separator, so the first candidate is
    // "C:\a.b\plot-1.svg". In "C:\a.b\plot" it comes earlier and belongs to the folder, which
    // gives "C:\a.b\plot-1".
    const bool hasExtension = dot != std::wstring::npos && (separator == std::wstring::npos || dot > separator);
    const std::wstring base = hasExtension ? name.substr(0, dot) : name;
    const std::wstring extension = hasExtension ? name.substr(dot) : std::wstring();
    // The lowest free number wins: with -1 and -2 taken the result ends in -3.
    for (std::int32_t n = 1; n <= kMaxCounter; ++n) {
        std::wstring candidate = base + L"-" + std::to_wstring(n) + extension;
        if (utf16Length(candidate) > kMaxPathUnits)
            break;
        if (!isNameTaken(candidate))
            return candidate;
    }
    // Reached when the numbers run out or the candidates grow too long. The caller gets an empty
    // name and has to look at isError before using it.
    setError(pzError::kFileNameError, at(L"findUniqueFileName", 1), name);
    return {};
}

void pzWriteFileWIN::prepareFileName() {
    // A drawing that drew on without what memory denied it is written nowhere.
    if (RequestRanOutOfMemory()) {
        setError(pzError::kOutOfMemory, at(L"prepareFileName", 3));
        return;
    }
    const std::wstring name = getFileName();
    if (!isUsableName(name)) {
        setError(pzError::kFileNameError, at(L"prepareFileName", 1), name);
        return;
    }
    // With kReplace the name stands without a look at the disk; with the other flags it stands
    // only while free.
    if (getFileFlag() == kReplace || !isNameTaken(name))
        return;
    if (getFileFlag() != kAddCounter) {
        setError(pzError::kFileExistError, at(L"prepareFileName", 2), name);
        return;
    }
    const std::wstring numbered = findUniqueFileName(name);
    // An error leaves the stored name alone, so the empty result never replaces it.
    if (!isError())
        setFileName(numbered);
}

// The final name is settled here; the file takes it when the sink closes.
void pzWriteFileWIN::createFile() {
    const std::wstring name = getFileName();
    if (!isUsableName(name)) {
        setError(pzError::kFileNameError, at(L"open", 1), name);
        return;
    }
    if (!doesFileAlreadyExist(name)) {
        startFile(name, pzError::kFileCreateError, 2);
        return;
    }
    if (getFileFlag() == kAddCounter) {
        const std::wstring numbered = findUniqueFileName(name);
        // The numbered name is stored only once its file has been started; a failure keeps the
        // former one.
        if (!isError() && startFile(numbered, pzError::kFileOpenError, 3))
            setFileName(numbered);
        return;
    }
    if (getFileFlag() == kReplace) {
        startFile(name, pzError::kFileOpenError, 4);
        return;
    }
    setError(pzError::kFileExistError, at(L"open", 5), name);
}

// Only kReplace lets the file take the name of one that exists by then.
bool pzWriteFileWIN::startFile(const std::wstring& name, std::int16_t failure, int step) {
    auto file = std::make_unique<ReplacingFile>(crt::host::SystemNameOf(name.c_str()));
    // The new file stays local until it proves usable, so a failed start does not disturb mFile.
    if (file->error() != 0) {
        setError(failure, at(L"open", step), name);
        return false;
    }
    mFile = std::move(file);
    // Fixed at this point: changing the flag while the sink is open no longer affects what close
    // does.
    mMayReplace = getFileFlag() == kReplace;
    return true;
}

void pzWriteFileWIN::open() {
    if (getIsOpen())
        return;
    createFile();
    if (!isError())
        setIsOpen(true);
}

void pzWriteFileWIN::close() {
    if (!getIsOpen())
        return;
    // The sink counts as closed and gives up its file before anything can fail. A second close
    // therefore does nothing, and the file object ends with this call on every path.
    setIsOpen(false);
    const std::unique_ptr<ReplacingFile> file = std::move(mFile);
    if (RequestRanOutOfMemory()) { // as in prepareFileName
        setError(pzError::kOutOfMemory, at(L"close", 2));
        // Leaving without commit drops the new file, and one already under that name stays as it
        // was.
        return;
    }
    if (file == nullptr || file->commit(mMayReplace))
        return;
    // Without kReplace another file may have appeared under the name since open; that is told
    // apart from other failures to commit.
    const bool taken = file->error() == EEXIST;
    setError(taken ? pzError::kFileExistError : pzError::kFileCloseError, at(L"close", 1));
}

IStream* pzWriteFileWIN::beginSave() {
    // The stream refers to the file in mFile, so it has to go before that file is replaced;
    // finishSave keeps the same order.
    mSave.reset();
    // Takes the name as it stands. Settling a taken one is the work of prepareFileName, which has
    // to run earlier.
    mFile = std::make_unique<ReplacingFile>(crt::host::SystemNameOf(getFileName().c_str()));
    if (mFile->error() != 0)
        return nullptr;
    mSave = std::make_unique<SaveStream>(*mFile);
    return mSave.get();
}

Gdiplus::Status pzWriteFileWIN::finishSave(Gdiplus::Status saved) {
    mSave.reset();
    const std::unique_ptr<ReplacingFile> file = std::move(mFile);
    // A failed save keeps its own status and its file is dropped unfinished. With no file at all
    // the answer is Win32Error, even if the save reported Ok.
    if (saved != Gdiplus::Ok || file == nullptr)
        return file == nullptr ? Gdiplus::Win32Error : saved;
    if (!file->finish(getFileFlag() == kReplace))
        return statusOfFileError(file->error());
    // Ownership of the finished file passes to keepFile; the 0 it returns on success becomes Ok.
    return statusOfFileError(keepFile(std::move(*file)));
}

void pzWriteFileWIN::setCommitError(int error) {
    // The error number first becomes a drawing status, then the sink's error code, and the status
    // itself is recorded along with it. ENOMEM thus arrives as OutOfMemory.
    const Gdiplus::Status status = statusOfFileError(error);
    setError(pzErrorOfGDIPlusStatus(status, pzError::kFileWriteError), static_cast<std::int16_t>(status),
             at(L"commit", 1));
}

void pzWriteFileWIN::writeBytes(const char* bytes, std::size_t count, const wchar_t* operation) {
    // Callers need not open first: the first write does it, and a failed open shows in the isError
    // check below.
    if (!getIsOpen())
        open();
    if (isError())
        return;
    if (mFile == nullptr) {
        setError(pzError::kFileWriteError, at(operation, 1));
        return;
    }
    if (!mFile->write(bytes, count)) {
        mFile.reset();   // removes what was written: the former file stays as it was
        // Marked closed here, so a later close returns at once and has nothing to commit.
        setIsOpen(false);
        setError(pzError::kFileWriteError, at(operation, 2));
    }
}

// Texts are written as UTF-8, as they are: never as a format.
void pzWriteFileWIN::writeString(const std::wstring& text) {
    // Returns before the sink is opened, so writing only empty texts creates no file.
    if (text.empty())
        return;
    std::vector<unsigned char> bytes;
    pzStringOLD::convertUTF16ToUTF8(text, bytes, pzStringOLD::kUnicodeLenientConversion);
    writeBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size(), L"writeString");
}

// A null pointer counts as an empty text and writes nothing.
void pzWriteFileWIN::writeString(const wchar_t* text) { writeString(std::wstring(text ? text : L"")); }

void pzWriteFileWIN::writeString(wchar_t character) { writeString(std::wstring(1, character)); }

void pzWriteFileWIN::writeStream(const Trelvin::pzStreamString& stream) {
    try {
        const std::string bytes = stream.getBuffer() != nullptr ? stream.getBuffer()->str() : std::string();
        // The size runs one ahead of the bytes written: a size of 6 stands for 5 bytes, even if
        // the buffer holds 10 from earlier. A size of 0 is kept apart because the unsigned
        // subtraction would wrap round.
        const std::size_t held = stream.getSize() > 0 ? stream.getSize() - 1U : 0U;   // the write position
        // The smaller of the two counts keeps the write inside the copied buffer. Unlike an empty
        // text, a count of 0 still opens the file.
        writeBytes(bytes.data(), std::min(held, bytes.size()), L"writeStream");
    } catch (const std::bad_alloc&) {
        // Copying out the buffer can exhaust memory; that becomes an error on the sink and does
        // not reach the caller as an exception.
        setError(pzError::kOutOfMemory, at(L"writeStream", 3));
    }
}

// Old-style metafiles are not written to files; the call leaves the sink and its error state
// unchanged.
void pzWriteFileWIN::writeMetaFile(bool, float, float, HDC, GdiMetaFile*) {}

void pzWriteFileWIN::setUpDC(HDC dc) {
    const int mmX = GetDeviceCaps(dc, HORZSIZE), mmY = GetDeviceCaps(dc, VERTSIZE);
    const int pixelsX = GetDeviceCaps(dc, HORZRES), pixelsY = GetDeviceCaps(dc, VERTRES);
    // The mode has to come first, since the extents set below are ignored in a mode with fixed
    // units such as MM_TEXT.
    SetMapMode(dc, MM_ANISOTROPIC);
    // Turns millimetres into points, 72 to the inch of 25.4 mm, in whole numbers: a width of 320
    // mm gives 230400 / 254 = 907 units across the device's full pixel width.
    SetWindowExtEx(dc, mmX * 720 / 254, mmY * 720 / 254, nullptr);
    SetViewportExtEx(dc, pixelsX, pixelsY, nullptr);
}

void pzWriteFileWIN::convertToHiMetric(HDC dc, RECTL& rect) {
    const auto mmX = static_cast<std::int16_t>(GetDeviceCaps(dc, HORZSIZE));
    const auto mmY = static_cast<std::int16_t>(GetDeviceCaps(dc, VERTSIZE));
    const auto pixelsX = static_cast<std::int16_t>(GetDeviceCaps(dc, HORZRES));
    const auto pixelsY = static_cast<std::int16_t>(GetDeviceCaps(dc, VERTRES));
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    // Depends on the mapping of dc, so setUpDC has to run on it beforehand.
    DPtoLP(dc, corners, 2);
    // A device that reports no pixels would mean a division by zero; rect then keeps its former
    // values.
    if (pixelsX <= 0 || pixelsY <= 0)
        return;
    // Adding half the divisor rounds to the nearest: for v = 10, 320 mm and 1920 pixels, 320960 /
    // 1920 gives 167, where plain division would give 166.
    const auto x = [&](std::int32_t v) { return (v * mmX * 100 + pixelsX / 2) / pixelsX; };
    const auto y = [&](std::int32_t v) { return (v * mmY * 100 + pixelsY / 2) / pixelsY; };
    rect = RECTL{x(corners[0].x), y(corners[0].y), x(corners[1].x), y(corners[1].y)};
}

void pzWriteFileWIN::writeEnhMetaFile(bool fromContext, float width, float height, HDC source, HENHMETAFILE file) {
    const std::wstring name = getFileName();
    if (!fromContext) {
        HENHMETAFILE copy = CopyEnhMetaFileW(file, name.c_str());
        if (copy == nullptr) {
            metafileNotWritten(1, name);
            return;
        }
        // Copying to a name has already written the file; this only lets go of the handle and
        // leaves the file on disk.
        DeleteEnhMetaFile(copy);
        return;
    }
    HDC reference = GetDC(nullptr);
    setUpDC(reference);
    RECTL frame{0, 0, static_cast<std::int32_t>(std::lround(width)), static_cast<std::int32_t>(std::lround(height))};
    convertToHiMetric(reference, frame);
    // With no name the recording is kept in memory; it reaches the disk through the copy made
    // further down.
    HDC recording = CreateEnhMetaFileW(reference, nullptr, &frame, kMetafileDescription);
    // Given back before the result is checked, so that the failure path does not keep the screen's
    // context.
    ReleaseDC(nullptr, reference);
    if (recording == nullptr) {
        close();
        setError(pzError::kNewHDCError, at(L"writeEnhMetaFile", 2));
        return;
    }
    setUpDC(recording);
    BitBlt(recording, 0, 0, static_cast<int>(width), static_cast<int>(height), source, 0, 0, SRCCOPY);
    // Ends the recording context and yields the metafile, so recording must not be used after this
    // line.
    HENHMETAFILE recorded = CloseEnhMetaFile(recording);
    if (recorded == nullptr) {
        close();
        setError(pzError::kCloseEnhMetaFileError, at(L"writeEnhMetaFile", 3));
        return;
    }
    HENHMETAFILE copy = CopyEnhMetaFileW(recorded, name.c_str());
    if (copy == nullptr)
        metafileNotWritten(4, name); // before another call can set the last error
    DeleteEnhMetaFile(recorded);
    DeleteEnhMetaFile(copy);
}

void pzWriteFileWIN::metafileNotWritten(int step, const std::wstring& name) {
    const bool noMemory = GetLastError() == ERROR_NOT_ENOUGH_MEMORY; // the copy's, before closing
    close();
    if (noMemory)
        setError(pzError::kOutOfMemory, at(L"writeEnhMetaFile", step));
    else
        setError(pzError::kFileWriteError, at(L"writeEnhMetaFile", step), name);
}

void pzWriteFileWIN::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteFileWIN");
    pzWriteFile::dump(level, scope.getPath());
}
