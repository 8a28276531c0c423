#pragma once

#include "io/pzWriteStream.h"

#include "macos/MacMemory.h"

#include <cstddef>
#include <memory>
#include <vector>

// A picture stream holding its own immutable copy of the encoded bytes, or the exporter's handle
// that holds them. Devices fill it once (storeData or storeHandle, setWidth, setHeight,
// setFormatID); the host glue and the clipboard sink read it any number of times.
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
    // Replaces the held bytes by the first `count` of the handle's, taking the handle over
    // (disposed with the stream): an exporter's file becomes the stream without a copy, so that
    // the host's own copy of it is the only one.
    void storeHandle(Handle handle, std::size_t count);
    // The held bytes; none when nothing is stored or a handle holds them.
    const Bytes* getDataRef() const { return mData.get(); }
    // Pointer to the first byte (null when nothing is stored); valid until the next
    // storeData, storeHandle, deleteDataRef or the end of the stream.
    const unsigned char* getBytePointer() const;
    // The number of bytes held; 0 when nothing is stored.
    long getNumOfBytes() const;
    void deleteDataRef();

private:
    std::unique_ptr<const Bytes> mData;
    Handle mHandle = nullptr;       // owned; null where mData or nothing holds the bytes
    std::size_t mHandleBytes = 0;
};
