// Debug text of the fonts: their constants and fields through pzSerialize, each under its
// class's name, with owned parts (encodings, descriptors, names) as nested classes.
#include "base/pzSerialize.h"
#include "pdf/encodings/pzPDFMapLines.h"
#include "pdf/fonts/pzPDFFontABC.h"
#include "pdf/fonts/pzPDFFontAttributes.h"
#include "pdf/fonts/pzPDFFontCIDSystemInfo.h"
#include "pdf/fonts/pzPDFFontComposite.h"
#include "pdf/fonts/pzPDFFontData.h"
#include "pdf/fonts/pzPDFFontDescriptor.h"
#include "pdf/fonts/pzPDFFontFile.h"
#include "pdf/fonts/pzPDFFontHandle.h"
#include "pdf/fonts/pzPDFFontName.h"
#include "pdf/fonts/pzPDFFontTrueType.h"
#include "pdf/fonts/pzPDFFontType0.h"
#include "pdf/fonts/pzPDFFontType1.h"
#include "pdf/fonts/pzPDFFontType3.h"
#include "pdf/fonts/pzPDFTrueTypeFile.h"

#include <vector>

namespace Trelvin {

namespace {

// Turns a std::string field into the pzString that addVariable is given here. Fields handed to
// addVariable without this step, such as mFontFamily, must already have a type it accepts.
pzString text(const std::string& value) {
    return pzString(value);
}

// A part written as a nested class, one level deeper.
template <typename Part>
void addChild(const pzSerialize& out, pzStreamStringOut& s, const Part& part, std::int32_t depth,
              const pzString& path, const char* file) {
    // The depth is the caller's own and drops by one, while the indent is read from out and grows
    // by one: with depth 3 and out at indent 0, the part gets depth 2 and indent 1. The depth
    // isn't tested here, only passed on. Callers fill the file argument with the class name they
    // are writing, and getNewPath builds the part's path from it.
    s << part.serialize(out.getTarget(), out.getFlags(), depth - 1, out.getIndentLevel() + 1,
                        out.getNewPath(path, file));
}

// Writes a run of std::string fields in list order, so the list order is the dump order. The list
// holds addresses rather than copies, and each one is dereferenced, so none may be null. The type
// label is fixed: {"mStyle", &mStyle} is written as a pzString called mStyle, although the member
// is a std::string.
void addStrings(const pzSerialize& out, pzStreamStringOut& s,
                std::initializer_list<std::pair<const char*, const std::string*>> fields) {
    for (const auto& [name, value] : fields)
        out.addVariable(s, pzString("pzString"), pzString(name), text(*value));
}

} // namespace

// Sets the pattern for the serialize methods below: serializeClass gets the class name and two
// callbacks, the first for constants and the second for fields. Type and member names are string
// literals, so renaming a member or changing its type leaves the dump as it was until the literal
// is edited too.
pzString pzPDFFontName::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                  std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontName",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // Both values are typed out as text instead of being read from the constants, so a
            // change to kStyleKeysRegular or kStyleKeysBold has to be repeated here.
            out.addConstant(s, pzString("char const*"), pzString("kStyleKeysRegular"), L"(\"\", \"\")");
            out.addConstant(s, pzString("char const*"), pzString("kStyleKeysBold"), L"(\"B\", \"BD\")");
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            // The family and the three keys are written as stored; nothing is rebuilt from the
            // family or the style flags, so the dump shows the state the object really holds.
            out.addVariable(s, pzString("pzString"), pzString("mFontFamily"), mFontFamily);
            out.addVariable(s, pzString("pzString"), pzString("mFontKeyBase"), mFontKeyBase);
            out.addVariable(s, pzString("pzString"), pzString("mFontKey"), mFontKey);
            out.addVariable(s, pzString("pzString"), pzString("mFontKey2"), mFontKey2);
            out.addVariable(s, pzString("bool"), pzString("mIsBold"), mIsBold);
            out.addVariable(s, pzString("bool"), pzString("mIsItalic"), mIsItalic);
        });
}

// Writes only what the base class holds. pzPDFFontTrueType and pzPDFFontStandard replace this
// method and don't call it, so mSubtype and the base's underline values are not in their dumps.
pzString pzPDFFontABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                 std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontABC",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // Two separate numberings share this table. The kPDFFont values are class ids, as
            // returned by getClassID, while kType1, kTrueType and their like are subtypes given to
            // the constructor. A standard font shows the difference: its class id is
            // kPDFFontStandard but its subtype is kType1.
            const std::pair<const char*, std::int32_t> constants[] = {
                {"kPDFFontStub", kPDFFontStub},         {"kPDFFontType0", kPDFFontType0},
                {"kPDFFontType1", kPDFFontType1},       {"kPDFFontType3", kPDFFontType3},
                {"kPDFFontTrueType", kPDFFontTrueType}, {"kPDFFontStandard", kPDFFontStandard},
                {"kPDFFontComposite", kPDFFontComposite}, {"kType0", kType0},
                {"kType1", kType1},                     {"kMMType1", kMMType1},
                {"kType3", kType3},                     {"kTrueType", kTrueType},
                {"kCIDFontType0", kCIDFontType0},       {"kCIDFontType2", kCIDFontType2},
            };
            // The values come from the constants themselves, so only the quoted names need care. A
            // constant added to the class stays out of the dump until it gets a row in the table.
            for (const auto& [name, value] : constants)
                out.addConstant(s, pzString("long"), pzString(name), value);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mSubtype"), mSubtype);
            out.addVariable(s, pzString("double"), pzString("mUnderlinePosition"), mUnderlinePosition);
            out.addVariable(s, pzString("double"), pzString("mUnderlineThickness"), mUnderlineThickness);
        });
}

// The field callback holds path by reference and depth by value, as do the later methods that
// write nested parts. It therefore has to run before serialize returns, which it does as long as
// serializeClass calls it directly and doesn't keep it.
pzString pzPDFFontAttributes::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontAttributes",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // Unsigned, like mFontFlags below, because these are bits to be combined in one word.
            // In PDF's own /Flags, for example, fixed pitch is 1 and italic is 64, so a font with
            // both has 65.
            const std::pair<const char*, std::uint32_t> bits[] = {
                {"kFixedPitch", kFixedPitch}, {"kSerif", kSerif},       {"kSymbolic", kSymbolic},
                {"kScript", kScript},         {"kNonsymbolic", kNonsymbolic}, {"kItalic", kItalic},
                {"kAllCap", kAllCap},         {"kSmallCap", kSmallCap}, {"kForceBold", kForceBold},
            };
            for (const auto& [name, value] : bits)
                out.addConstant(s, pzString("unsigned long"), pzString(name), value);
        },
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            // The encoding is part of this same object, not a member, so addChild can't be used.
            // The class name in front of serialize matters: without it the call would come back to
            // this method and recurse. Depth and indent change by one just as in addChild.
            s << pzPDFFontEncoding::serialize(out.getTarget(), out.getFlags(), depth - 1, out.getIndentLevel() + 1,
                                              out.getNewPath(path, "pzPDFFontAttributes"));
            out.addVariable(s, pzString("pzString"), pzString("mFontName"), text(mFontName));
            // The flag word is written as one number and not split into names; it has to be read
            // against the constants above.
            out.addVariable(s, pzString("unsigned long"), pzString("mFontFlags"), mFontFlags);
            out.addVariable(s, pzString("pzString"), pzString("mFontBBox"), text(mFontBBox));
            out.addVariable(s, pzString("double"), pzString("mItalicAngle"), mItalicAngle);
            out.addVariable(s, pzString("double"), pzString("mAscent"), mAscent);
            out.addVariable(s, pzString("double"), pzString("mDescent"), mDescent);
            out.addVariable(s, pzString("double"), pzString("mCapHeight"), mCapHeight);
            out.addVariable(s, pzString("double"), pzString("mStemV"), mStemV);
            out.addVariable(s, pzString("std::vector<long>"), pzString("mCharWidths"), mCharWidths);
            // mGlyphNames is held through a pointer and dereferenced without a test, so it must
            // point to a map before the attributes are dumped. An empty map is fine, a null
            // pointer is not.
            out.addVariable(s, pzString("std::map<pzString,tUInt>"), pzString("mGlyphNames"),
                            pzPDFMapLines(*mGlyphNames, "std::map<pzString,tUInt> mGlyphNames "));
            out.addVariable(s, pzString("double"), pzString("mLeading"), mLeading);
            out.addVariable(s, pzString("double"), pzString("mXHeight"), mXHeight);
            out.addVariable(s, pzString("double"), pzString("mStemH"), mStemH);
            out.addVariable(s, pzString("long"), pzString("mAvgCharWidth"), mAvgCharWidth);
            out.addVariable(s, pzString("long"), pzString("mMaxCharWidth"), mMaxCharWidth);
            out.addVariable(s, pzString("long"), pzString("mMissingCharWidth"), mMissingCharWidth);
            out.addVariable(s, pzString("unsigned long"), pzString("mWeightClass"), mWeightClass);
            out.addVariable(s, pzString("unsigned long"), pzString("mWidthClass"), mWidthClass);
            out.addVariable(s, pzString("unsigned long"), pzString("mFirstCharIndex"), mFirstCharIndex);
            out.addVariable(s, pzString("unsigned long"), pzString("mLastCharIndex"), mLastCharIndex);
            out.addVariable(s, pzString("unsigned long"), pzString("mDefaultChar"), mDefaultChar);
            out.addVariable(s, pzString("unsigned long"), pzString("mBreakChar"), mBreakChar);
            out.addVariable(s, pzString("bool"), pzString("mIsFixedPitch"), mIsFixedPitch);
            out.addVariable(s, pzString("bool"), pzString("mIsSymbolic"), mIsSymbolic);
            // The underline values are labelled long here but double in pzPDFFontABC. A TrueType
            // font copies them from its attributes into the base in setUp, so this is where its
            // dump shows them.
            out.addVariable(s, pzString("long"), pzString("mUnderlinePosition"), mUnderlinePosition);
            out.addVariable(s, pzString("long"), pzString("mUnderlineThickness"), mUnderlineThickness);
            // These five are std::string members, which lets them share one call. The numeric and
            // bool fields need their own addVariable calls, since addStrings accepts nothing but
            // std::string addresses.
            addStrings(out, s, {{"mCharSet", &mCharSet}, {"mStyle", &mStyle}, {"mLanguage", &mLanguage},
                                {"mFD", &mFD}, {"mCIDSet", &mCIDSet}});
            out.addVariable(s, pzString("bool"), pzString("mDoRecalcFontFlags"), mDoRecalcFontFlags);
            out.addVariable(s, pzString("bool"), pzString("mDoReorderCharWidths"), mDoReorderCharWidths);
        });
}

pzString pzPDFFontData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                  std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontData",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // Unlike the style keys of pzPDFFontName, these constants are passed by value from the
            // class, so the dump follows when one of them changes.
            out.addConstant(s, pzString("bool"), pzString("kDoFavorHardcodedFontData"), kDoFavorHardcodedFontData);
            out.addConstant(s, pzString("pzString"), pzString("kVerdanaFontKey"), kVerdanaFontKey);
            out.addConstant(s, pzString("pzString"), pzString("kVerdanaBoldFontKey"), kVerdanaBoldFontKey);
            out.addConstant(s, pzString("pzString"), pzString("kVerdanaItalicFontKey"), kVerdanaItalicFontKey);
            out.addConstant(s, pzString("pzString"), pzString("kVerdanaBoldItalicFontKey"), kVerdanaBoldItalicFontKey);
        },
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            // The data, the file and the descriptor each hold an mFontType of their own. All three
            // are written, so a dump shows at once if they disagree.
            out.addVariable(s, pzString("long"), pzString("mFontType"), mFontType);
            // Here mFontName is a pzPDFFontName object and becomes a nested class. The member of
            // the same name in pzPDFFontAttributes is a plain string and is written as a variable.
            addChild(out, s, mFontName, depth, path, "pzPDFFontData");
            out.addVariable(s, pzString("std::map<pzString,pzString>"), pzString("mAvailableFonts"),
                            pzPDFMapLines(mAvailableFonts));
        });
}

pzString pzPDFFontFile::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                  std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontFile",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            out.addConstant(s, pzString("long"), pzString("kAddStyleFlagNone"), kAddStyleFlagNone);
            out.addConstant(s, pzString("long"), pzString("kAddStyleFlagBold"), kAddStyleFlagBold);
            out.addConstant(s, pzString("long"), pzString("kAddStyleFlagItalic"), kAddStyleFlagItalic);
            out.addConstant(s, pzString("long"), pzString("kAddStyleFlagBoldItalic"), kAddStyleFlagBoldItalic);
        },
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mFontType"), mFontType);
            // This is the file's own pzPDFFontName, so below a descriptor the name appears twice,
            // once under the data and once under the file.
            addChild(out, s, mFontName, depth, path, "pzPDFFontFile");
            out.addVariable(s, pzString("pzString"), pzString("mFilePath"), text(mFilePath));
            out.addVariable(s, pzString("bool"), pzString("mIsFileCompressed"), mIsFileCompressed);
            out.addVariable(s, pzString("long"), pzString("mFilterType"), mFilterType);
            out.addVariable(s, pzString("pzString"), pzString("mDecodeParms"), text(mDecodeParms));
            out.addVariable(s, pzString("double"), pzString("mFontScalingFactor"), mFontScalingFactor);
            // The table offsets belong to the parsed file, not to this object, although they are
            // labelled like a member. With no file read, an empty map stands in, so the entry is
            // still written and mFile is not dereferenced.
            const auto offsets = mFile != nullptr ? mFile->getTableOffsets() : std::map<std::string, std::uint32_t>();
            out.addVariable(s, pzString("std::map<pzString,tUInt>"), pzString("mTableOffsets"), pzPDFMapLines(offsets));
            out.addVariable(s, pzString("std::map<pzString,tUInt>"), pzString("mFontDataLengths"),
                            pzPDFMapLines(mFontDataLengths));
            // A number to be read against the four kAddStyleFlag constants above. By the TrueType
            // constructor's convention 1 means the file lacks bold and 2 that it lacks italic.
            out.addVariable(s, pzString("long"), pzString("mAddStyleFlag"), mAddStyleFlag);
            out.addVariable(s, pzString("unsigned long"), pzString("mMinCharIndex"), mMinCharIndex);
            out.addVariable(s, pzString("unsigned long"), pzString("mMaxCharIndex"), mMaxCharIndex);
            out.addVariable(s, pzString("unsigned long"), pzString("mNumberOfGlyphs"), mNumberOfGlyphs);
            out.addVariable(s, pzString("unsigned long"), pzString("mNumberOfHMetrics"), mNumberOfHMetrics);
            out.addVariable(s, pzString("unsigned long"), pzString("mIndexToLocFormat"), mIndexToLocFormat);
            // Written without a test, so the entry is there even when the message is empty.
            out.addVariable(s, pzString("pzString"), pzString("mErrorMsg"), text(mErrorMsg));
        });
}

// The middle of the tree for described fonts. If a TrueType font is dumped with depth 4, its
// descriptor gets 3, the data, file and attributes below get 2, and the name and encoding inside
// those get 1. The class has no constants to show, so writeNothing fills the first callback's
// place.
pzString pzPDFFontDescriptor::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontDescriptor", pzSerialize::writeNothing,
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mObjectID"), mObjectID);
            out.addVariable(s, pzString("long"), pzString("mFontType"), mFontType);
            // Data, file and attributes are siblings: each gets the same depth and indent, and the
            // path is extended with the descriptor's name for all three.
            addChild(out, s, mFontData, depth, path, "pzPDFFontDescriptor");
            addChild(out, s, mFontFile, depth, path, "pzPDFFontDescriptor");
            addChild(out, s, mFontAttributes, depth, path, "pzPDFFontDescriptor");
        });
}

pzString pzPDFFontTrueType::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontTrueType", pzSerialize::writeNothing,
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            addChild(out, s, mFontDescriptor, depth, path, "pzPDFFontTrueType");
            // The attributes under the descriptor write an encoding too. This one is the font's
            // own copy, whose base encoding setUp changes after the descriptor has been built, so
            // the two entries need not match.
            addChild(out, s, mEncoding, depth, path, "pzPDFFontTrueType");
            out.addVariable(s, pzString("pzString"), pzString("mMapToUnicode"), text(mMapToUnicode));
        });
}

pzString pzPDFFontType0::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontType0", pzSerialize::writeNothing,
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            // The strings are split over two addStrings calls because the encoding is written
            // between them. Merging the calls would change the order of the dump. The descendant
            // fonts are a stored string here, not nested font objects.
            addStrings(out, s, {{"mBaseFontName", &mBaseFontName}, {"mDescendantFonts", &mDescendantFonts}});
            addChild(out, s, mEncoding, depth, path, "pzPDFFontType0");
            addStrings(out, s, {{"mMapToUnicode", &mMapToUnicode}});
        });
}

pzString pzPDFFontType1::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontType1", pzSerialize::writeNothing,
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            addStrings(out, s, {{"mBaseFontName", &mBaseFontName}});
            // In a PDF simple font the first width belongs to the first character and the last
            // width to the last one, so a range of 32 to 126 goes with 95 widths. The dump writes
            // the three members as they are and doesn't compare them.
            out.addVariable(s, pzString("unsigned long"), pzString("mFirstChar"), mFirstChar);
            out.addVariable(s, pzString("unsigned long"), pzString("mLastChar"), mLastChar);
            out.addVariable(s, pzString("std::vector<unsigned long>"), pzString("mWidths"), mWidths);
            addChild(out, s, mEncoding, depth, path, "pzPDFFontType1");
            addStrings(out, s, {{"mMapToUnicode", &mMapToUnicode}});
        });
}

pzString pzPDFFontType3::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontType3", pzSerialize::writeNothing,
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            // The glyph procedures, like the resources further down, are kept as ready text, so
            // they are written as strings and not as nested classes.
            addStrings(out, s, {{"mFontBBox", &mFontBBox}, {"mCharProcs", &mCharProcs}});
            out.addVariable(s, pzString("unsigned long"), pzString("mFirstChar"), mFirstChar);
            out.addVariable(s, pzString("unsigned long"), pzString("mLastChar"), mLastChar);
            // Doubles, unlike the integer widths, because a font matrix usually scales by
            // fractions: with a factor of 0.001, a width of 500 in glyph space becomes 0.5 in text
            // space.
            out.addVariable(s, pzString("std::vector<double>"), pzString("mFontMatrix"), mFontMatrix);
            out.addVariable(s, pzString("std::vector<unsigned long>"), pzString("mWidths"), mWidths);
            addChild(out, s, mEncoding, depth, path, "pzPDFFontType3");
            addStrings(out, s, {{"mResources", &mResources}, {"mMapToUnicode", &mMapToUnicode}});
        });
}

pzString pzPDFFontComposite::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                       std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontComposite", pzSerialize::writeNothing,
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            addStrings(out, s, {{"mBaseFontName", &mBaseFontName}});
            addChild(out, s, mCIDSystemInfo, depth, path, "pzPDFFontComposite");
            // Brings in the whole descriptor tree, as for a TrueType font. The CID system info
            // written before it is a small class with no nested parts.
            addChild(out, s, mFontDescriptor, depth, path, "pzPDFFontComposite");
            // The width and metrics entries are strings even where the name suggests a number,
            // mDefaultGlyphWidth among them. They are written as stored, with no parsing.
            addStrings(out, s, {{"mDefaultGlyphWidth", &mDefaultGlyphWidth}, {"mGlyphWidths", &mGlyphWidths},
                                {"mVerticalDefaultGlyphMetrics", &mVerticalDefaultGlyphMetrics},
                                {"mVerticalGlyphMetrics", &mVerticalGlyphMetrics}, {"mCIDToGIDMap", &mCIDToGIDMap}});
        });
}

pzString pzPDFFontCIDSystemInfo::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                           std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontCIDSystemInfo", pzSerialize::writeNothing,
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            // Registry and ordering go to addVariable directly and not through addStrings, which
            // takes only std::string addresses. The supplement is a number and is labelled long.
            out.addVariable(s, pzString("pzString"), pzString("mRegistry"), mRegistry);
            out.addVariable(s, pzString("pzString"), pzString("mOrdering"), mOrdering);
            out.addVariable(s, pzString("long"), pzString("mSupplement"), mSupplement);
        });
}

// The dump calls this class pzPDFFont, not by its C++ name. The same literal is given to
// serializeClass and to both addChild calls, so the three must be changed together to keep names
// and paths in step.
pzString pzPDFFontHandle::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                    std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFont", pzSerialize::writeNothing,
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mObjectID"), mObjectID);
            addChild(out, s, mFontName, depth, path, "pzPDFFont");
            // A handle may have no font. The return leaves only the callback, so serializeClass
            // still finishes the class, and the dump then holds just the object id and the name.
            if (mFont == nullptr)
                return;
            // The label is an expression and not a member name, because the id is asked from the
            // font. It tells which concrete class follows, for example kPDFFontTrueType.
            out.addVariable(s, pzString("long"), pzString("mFont->getClassID()"), mFont->getClassID());
            // serialize is virtual, so the concrete font's override runs and writes its own class
            // name. A handle dumped with depth 5 gives the font 4, which for a TrueType font
            // leaves 1 for the name inside its descriptor's data.
            addChild(out, s, *mFont, depth, path, "pzPDFFont");
        });
}

} // namespace Trelvin
