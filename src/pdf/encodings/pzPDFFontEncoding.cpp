#include "pdf/encodings/pzPDFFontEncoding.h"

#include "pdf/encodings/pzPDFGlyphTables.h"

namespace Trelvin {

pzPDFFontEncoding::pzPDFFontEncoding() {
    setUpEncodingMap();
}

pzPDFFontEncoding::pzPDFFontEncoding(std::int32_t baseEncoding) : mBaseEncoding(baseEncoding) {
    setUpEncodingMap();
}

pzPDFFontEncoding::pzPDFFontEncoding(std::int32_t baseEncoding, std::int32_t encodingMapID)
    : mBaseEncoding(baseEncoding), mEncodingMapID(encodingMapID) {
    setUpEncodingMap();
}

void pzPDFFontEncoding::setEncodingMap(std::int32_t encodingMapID) {
    mEncodingMapID = encodingMapID;
    setUpEncodingMap();
}

void pzPDFFontEncoding::setEncodingMap(std::int32_t encodingMapID, const EncodingMap& encodingMap) {
    mEncodingMapID = encodingMapID;
    mEncodingMap = encodingMap;
}

void pzPDFFontEncoding::setUpEncodingMap() {
    const pzPDFGlyphRow* upper = pzPDFUpperHalfFor(mEncodingMapID);
    auto write = [this](std::int32_t code, const char* name) {
        if (name != nullptr) {
            mEncodingMap.insert_or_assign(code, pzString(name));
        }
    };
    for (std::int32_t code = 0; code < 0x80; ++code) {
        write(code, kLowerHalf[code].mName);
    }
    for (std::int32_t code = 0x80; code < 0x100; ++code) {
        write(code, upper[code - 0x80].mName);
    }
}

} // namespace Trelvin
