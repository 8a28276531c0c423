#pragma once

#include "pdf/encodings/pzPDFFontEncoding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pztest {

// Every code-page map id that has a table of its own, with the codec that decodes it in
// Python (the independent oracle of the reader test).
struct CodePage {
    std::int32_t id;
    const char* codec;
    bool iso;
};

inline const std::vector<CodePage>& codePages() {
    using E = Trelvin::pzPDFFontEncoding;
    static const std::vector<CodePage> pages = {
        {E::kEncoding_CP874, "cp874", false},        {E::kEncoding_CP1250, "cp1250", false},
        {E::kEncoding_CP1251, "cp1251", false},      {E::kEncoding_CP1252, "cp1252", false},
        {E::kEncoding_CP1253, "cp1253", false},      {E::kEncoding_CP1254, "cp1254", false},
        {E::kEncoding_CP1255, "cp1255", false},      {E::kEncoding_CP1257, "cp1257", false},
        {E::kEncoding_CP1258, "cp1258", false},      {E::kEncoding_ISO_8859_1, "iso8859_1", true},
        {E::kEncoding_ISO_8859_2, "iso8859_2", true}, {E::kEncoding_ISO_8859_4, "iso8859_4", true},
        {E::kEncoding_ISO_8859_5, "iso8859_5", true}, {E::kEncoding_ISO_8859_7, "iso8859_7", true},
        {E::kEncoding_ISO_8859_9, "iso8859_9", true}, {E::kEncoding_ISO_8859_11, "iso8859_11", true},
        {E::kEncoding_ISO_8859_15, "iso8859_15", true},
        {E::kEncoding_ISO_8859_16, "iso8859_16", true},
        {E::kEncoding_KOI8_R, "koi8_r", false},      {E::kEncoding_KOI8_U, "koi8_u", false},
    };
    return pages;
}

// An encoding fresh from the constructor with a map id.
inline Trelvin::pzPDFFontEncoding fresh(std::int32_t id) {
    return Trelvin::pzPDFFontEncoding(Trelvin::pzPDFFontEncoding::kImplicitBaseEncoding, id);
}

// The name at a code, or "" where the map has no entry.
inline std::string glyphAt(const Trelvin::pzPDFFontEncoding& encoding, std::int32_t code) {
    const auto& map = encoding.getEncodingMap();
    auto found = map.find(code);
    return found == map.end() ? std::string() : found->second.getString();
}

} // namespace pztest
