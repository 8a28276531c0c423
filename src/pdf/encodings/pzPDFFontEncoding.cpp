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

pzPDFFontEncoding::pzPDFFontEncoding(std::int32_t baseEncoding, std::int32_t encodingMapID,
                                     const Differences& differences)
    : mBaseEncoding(baseEncoding), mEncodingMapID(encodingMapID), mDifferences(differences) {
    setUpEncodingMap();
}

pzString pzPDFFontEncoding::getBaseEncodingName() const {
    switch (mBaseEncoding) {
    case kWinAnsiEncoding:
        return pzString("/WinAnsiEncoding");
    case kMacRomanEncoding:
        return pzString("/MacRomanEncoding");
    case kMacExpertEncoding:
        return pzString("/MacExpertEncoding");
    default:
        return pzString("/StandardEncoding");
    }
}

std::string pzPDFFontEncoding::getData() const {
    if (!hasDifferences())
        return getBaseEncodingName().getString();
    std::string out = "<< /Type /Encoding";
    if (hasBaseEncoding())
        out += " /BaseEncoding " + getBaseEncodingName().getString();
    out += " /Differences [";
    bool first = true;
    for (const auto& [code, name] : mDifferences) {
        if (!first)
            out += ' ';
        first = false;
        out += std::to_string(code) + ' ' + name.getString();
    }
    out += "] >>";
    return out;
}

bool pzPDFFontEncoding::operator==(const pzPDFFontEncoding& other) const {
    return mBaseEncoding == other.mBaseEncoding && mEncodingMapID == other.mEncodingMapID &&
           mEncodingMap == other.mEncodingMap && mDifferences == other.mDifferences;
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
