#pragma once

#include "io/pzWriteStream.h"

#include <cstddef>
#include <memory>
#include <vector>

// A picture stream holding its own immutable copy of the encoded bytes. Devices fill it
// once (storeData, setWidth, setHeight, setFormatID); the host glue and the clipboard
// sink read it any number of times.
class pzWriteStreamMAC : public pzWriteStream {
public:
    static constexpr const wchar_t* kClassName = L"pzWriteStreamMAC";
    using Bytes = std::vector<unsigned char>;

    pzWriteStreamMAC();
    ~pzWriteStreamMAC() override;

    void dump(std::int16_t level, const std::wstring& path) const override;

    // Replaces the held bytes by a copy of the given ones; the caller keeps its buffer.
    void storeData(const Bytes& data);
    // Replaces the held bytes by the given buffer itself, with no copy.
    void storeData(Bytes&& data);
    void storeData(const unsigned char* bytes, std::size_t count);
    // The held bytes, or none when nothing is stored.
    const Bytes* getDataRef() const { return mData.get(); }
    // Pointer to the first byte (null when nothing is stored); valid until the next
    // storeData, deleteDataRef or the end of the stream.
    const unsigned char* getBytePointer() const;
    // The number of bytes held; 0 when nothing is stored.
    long getNumOfBytes() const;
    void deleteDataRef();

private:
    std::unique_ptr<const Bytes> mData;
};
