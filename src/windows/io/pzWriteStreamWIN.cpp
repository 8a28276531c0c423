/*
 * Copies an encoded picture from an OLE stream into memory: it asks the size, checks it against
 * the limit, rewinds, reads, then hands the bytes to the base class. They gather in a local
 * buffer, so the base receives them only after a complete read. Each failing step instead drops
 * the bytes held before and sets an error whose location ends in a step number.
 */
#include "windows/io/pzWriteStreamWIN.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"

#include "windows/ole/ObjIdl.h"

#include <new>
#include <vector>

pzWriteStreamWIN::pzWriteStreamWIN() = default;

pzWriteStreamWIN::~pzWriteStreamWIN() = default;

void pzWriteStreamWIN::failed(std::int32_t result, const wchar_t* step) {
    deleteDataRef();
    // The result code's low 16 bits are what the error object keeps of a system code.
    const auto system = static_cast<std::int16_t>(static_cast<std::uint32_t>(result) & 0xFFFFu);
    // E_INVALIDARG, 0x80070057, is thus kept as 0x0057, or 87.
    setError(pzError::kUnknownError, system, std::wstring(kClassName) + L"/storeData/" + step);
}

void pzWriteStreamWIN::storeData(IStream* stream) {
    if (stream == nullptr) {
        failed(E_INVALIDARG, L"1");
        return;
    }
    STATSTG statistics;
    // Without the name, Stat allocates no string that would have to be freed here.
    HRESULT result = stream->Stat(&statistics, STATFLAG_NONAME);
    if (FAILED(result)) {
        failed(result, L"1");
        return;
    }
    if (statistics.cbSize.QuadPart > kMaxNumOfBytes) {
        deleteDataRef();
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/storeData/2");
        return;
    }
    // The limit above, 2^31, fits the 32-bit ULONG, so the cast loses nothing.
    const auto count = static_cast<ULONG>(statistics.cbSize.QuadPart);
    std::vector<unsigned char> bytes;
    try {
        bytes.resize(count);
    } catch (const std::bad_alloc&) {
        deleteDataRef();
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/storeData/2");
        return;
    }
    // Read starts at the current position, which is at the end if the stream was just written.
    LARGE_INTEGER start{};
    result = stream->Seek(start, STREAM_SEEK_SET, nullptr);
    if (FAILED(result)) {
        failed(result, L"3");
        return;
    }
    ULONG read = 0;
    result = stream->Read(bytes.data(), count, &read);
    // A short read counts as a failure even when the call succeeds, so no truncated picture is
    // stored.
    if (FAILED(result) || read != count) {
        failed(FAILED(result) ? result : STG_E_MEDIUMFULL, L"4");
        return;
    }
    pzWriteStreamMAC::storeData(bytes);
}

void pzWriteStreamWIN::dump(std::int16_t level, const std::wstring& path) const {
    // This also skips the base class's part of the dump.
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteStreamWIN");
    pzLogFile::write("unsigned long numOfBytes: ", static_cast<std::int32_t>(getNumOfBytes()));
    pzWriteStream::dump(level, scope.getPath());
}
