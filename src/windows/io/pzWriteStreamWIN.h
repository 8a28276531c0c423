#pragma once

#include "io/mac/pzWriteStreamMAC.h"

#include <cstdint>

class IStream;

// The Windows in-memory picture for the host glue: it reads an encoded picture back whole
// from the OLE stream it was written into. It keeps its bytes as every picture stream of
// this system does, so the host glue reads it like any other.
class pzWriteStreamWIN : public pzWriteStreamMAC {
public:
    static constexpr const wchar_t* kClassName = L"pzWriteStreamWIN";
    // Larger streams are refused rather than cut to 32 bits.
    static constexpr std::uint64_t kMaxNumOfBytes = std::uint64_t{1} << 31;

    pzWriteStreamWIN();
    ~pzWriteStreamWIN() override;

    // Replaces the bytes by the whole content of the stream, which stays the caller's; on
    // failure the writer holds no bytes and an error (kUnknownError with the stream's result
    // code, or kOutOfMemory for a stream beyond kMaxNumOfBytes).
    void storeData(IStream* stream);
    using pzWriteStreamMAC::storeData;

    void dump(std::int16_t level, const std::wstring& path) const override;

private:
    void failed(std::int32_t result, const wchar_t* step);
};
