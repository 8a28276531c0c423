// Debug text of an encoding: its ids, the Macintosh glyph names, and its three maps as
// "key | value" lines.
#include "base/pzSerialize.h"
#include "pdf/encodings/pzPDFMapLines.h"
#include "pdf/encodings/pzPDFFontEncoding.h"

#include <vector>

namespace Trelvin {

// Hands two callbacks to serializeClass(), one for the class-wide constants and one for the fields
// of this object. The remaining arguments pass through unchanged. A new constant or field shows up
// in the debug text only when it is added here by hand.
pzString pzPDFFontEncoding::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontEncoding",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // This callback captures nothing, since it reads static members only. The names are
            // plain text beside the values, so renaming a constant means changing its string as
            // well.
            const std::pair<const char*, std::int32_t> constants[] = {
                {"kImplicitBaseEncoding", kImplicitBaseEncoding}, {"kStandardEncoding", kStandardEncoding},
                {"kWinAnsiEncoding", kWinAnsiEncoding},           {"kMacRomanEncoding", kMacRomanEncoding},
                {"kMacExpertEncoding", kMacExpertEncoding},       {"kEncoding_CP874", kEncoding_CP874},
                {"kEncoding_CP1250", kEncoding_CP1250},           {"kEncoding_CP1251", kEncoding_CP1251},
                {"kEncoding_CP1252", kEncoding_CP1252},           {"kEncoding_CP1253", kEncoding_CP1253},
                {"kEncoding_CP1254", kEncoding_CP1254},           {"kEncoding_CP1255", kEncoding_CP1255},
                {"kEncoding_CP1257", kEncoding_CP1257},           {"kEncoding_CP1258", kEncoding_CP1258},
                {"kEncoding_ISO_8859_1", kEncoding_ISO_8859_1},   {"kEncoding_ISO_8859_2", kEncoding_ISO_8859_2},
                {"kEncoding_ISO_8859_4", kEncoding_ISO_8859_4},   {"kEncoding_ISO_8859_5", kEncoding_ISO_8859_5},
                {"kEncoding_ISO_8859_7", kEncoding_ISO_8859_7},   {"kEncoding_ISO_8859_9", kEncoding_ISO_8859_9},
                {"kEncoding_ISO_8859_11", kEncoding_ISO_8859_11}, {"kEncoding_ISO_8859_15", kEncoding_ISO_8859_15},
                {"kEncoding_ISO_8859_16", kEncoding_ISO_8859_16}, {"kEncoding_KOI8_R", kEncoding_KOI8_R},
                {"kEncoding_KOI8_U", kEncoding_KOI8_U},
            };
            for (const auto& [name, value] : constants)
                out.addConstant(s, pzString("long"), pzString(name), value);
            // Kept out of the table above because it is unsigned and is reported under another
            // type name.
            out.addConstant(s, pzString("unsigned long"), pzString("kNumOfMacGlyphNames"), kNumOfMacGlyphNames);
            // Copies the raw array into a vector of pzString; the end pointer relies on the array
            // having exactly kNumOfMacGlyphNames entries.
            std::vector<pzString> names(kMacGlyphNames, kMacGlyphNames + kNumOfMacGlyphNames);
            out.addVariable(s, pzString("char const*"), pzString("kMacGlyphNames"), names);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mObjectID"), mObjectID);
            out.addVariable(s, pzString("long"), pzString("mBaseEncoding"), mBaseEncoding);
            out.addVariable(s, pzString("long"), pzString("mEncodingMapID"), mEncodingMapID);
            // Maps go out as lists of lines. Code 65 becomes "65 | A" here, while a difference
            // shows its slash, as in "65 | /A".
            out.addVariable(s, pzString("std::map<long,pzString>"), pzString("mEncodingMap"), pzPDFMapLines(mEncodingMap));
            out.addVariable(s, pzString("std::map<long,pzString>"), pzString("mDifferences"), pzPDFMapLines(mDifferences));
            // The keys are strings here, giving lines such as "Edot | Edotaccent". The pointer can
            // be dereferenced unchecked because each constructor sets it, and the class declares
            // only copy operations, so a move copies it instead of emptying it.
            out.addVariable(s, pzString("std::map<pzString,pzString>"), pzString("mGlyphNameCorrections"),
                            pzPDFMapLines(*mGlyphNameCorrections));
        });
}

} // namespace Trelvin
