#include "io/mac/pzWriteStreamMAC.h"

#include "base/pzLogFile.h"

#include <utility>

pzWriteStreamMAC::pzWriteStreamMAC() = default;

pzWriteStreamMAC::~pzWriteStreamMAC() = default;

void pzWriteStreamMAC::storeData(const Bytes& data) {
    mData = std::make_unique<const Bytes>(data);
}

void pzWriteStreamMAC::storeData(Bytes&& data) {
    mData = std::make_unique<const Bytes>(std::move(data));
}

void pzWriteStreamMAC::storeData(const unsigned char* bytes, std::size_t count) {
    if (bytes == nullptr)
        count = 0;
    mData = std::make_unique<const Bytes>(bytes, bytes + count);
}

const unsigned char* pzWriteStreamMAC::getBytePointer() const {
    return mData != nullptr ? mData->data() : nullptr;
}

long pzWriteStreamMAC::getNumOfBytes() const {
    return mData != nullptr ? static_cast<long>(mData->size()) : 0;
}

void pzWriteStreamMAC::deleteDataRef() {
    mData.reset();
}

void pzWriteStreamMAC::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteStreamMAC");
    pzLogFile::write("CFIndex numOfBytes: ", static_cast<std::int32_t>(getNumOfBytes()));
    pzWriteStream::dump(level, scope.getPath());
}
