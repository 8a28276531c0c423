// Debug text of the writer's objects: their constants and fields, through pzSerialize, each
// under its class's name.
#include "base/pzSerialize.h"
#include "base/pzString.h"
#include "pdf/pzPDFCatalog.h"
#include "pdf/pzPDFColorSpace.h"
#include "pdf/pzPDFDocumentInfo.h"
#include "pdf/pzPDFExtGState.h"
#include "pdf/pzPDFPage.h"
#include "pdf/pzPDFResources.h"
#include "pdf/pzPDFShadingPattern.h"
#include "pdf/pzPDFStream.h"
#include "pdf/pzPDFTilingPattern.h"
#include "pdf/pzPDFXObjectImage.h"
#include "pdf/pzPDFXObjectForm.h"
#include "pdf/pzPDFXObjectImageClipboard.h"
#include "pdf/pzPDFXObjectImageFile.h"

namespace Trelvin {

namespace {

// Two overloads let the field lists below wrap a string member in text() without caring whether it
// is narrow or wide: the member's own type picks the constructor of pzString. If a member changes
// from std::string to std::wstring, its line here still compiles unchanged.
pzString text(const std::string& value) {
    return pzString(value);
}
// The wide counterpart. Both overloads take the string by const reference and return a new
// pzString by value, so the result does not depend on how long the member lives.
pzString text(const std::wstring& value) {
    return pzString(value);
}
// A held object's own block one level deeper, or a null marker in its place when there is none.
template <class Held>
void addNested(const pzSerialize& out, pzStreamStringOut& s, const Held* held, const char* name,
               std::int32_t depth, const pzString& path, const char* file) {
    // The test has to come before the call below, which goes through the pointer. Callers with an
    // optional object pass the result of get() on their holder, which may be null; the form passes
    // the address of a member, so for it this branch is not taken.
    if (held == nullptr) {
        // The marker is an ordinary field line with the type label "pointer", written at the
        // parent's own level. It does not depend on depth, so an absent object shows up even where
        // a present one would be cut off by the depth limit. This is also the one place where name
        // is used.
        out.addVariable(s, pzString("pointer"), pzString(name), pzString("null"));
        return;
    }
    // Target and flags are handed on unchanged, while depth drops by one and the indent grows by
    // one. Starting at depth 2 and indent 0, a held object gets 1 and 1, and an object held by
    // that one gets 0 and 2. Depth is not tested here: it goes on to serializeClass with the
    // block, and a depth of 0 is what ends the nesting, with empty text. The path is extended by
    // file, which has to be the name of the enclosing class, not of the held one.
    s << held->serialize(out.getTarget(), out.getFlags(), depth - 1, out.getIndentLevel() + 1,
                         out.getNewPath(path, file));
}

// Turns the rectangle into text first, so that the field lists can pass it on like a string while
// the type label beside it still says pzRect2D.
pzString rectText(const pzRect2D& rect) {
    return rect.toString();
}

} // namespace

// This sets the pattern for the other methods: serializeClass gets the settings, the class name
// and two callbacks, the first for the class constants and the second for the fields of this
// object. The class name is a literal, so renaming a class means changing it here by hand.
pzString pzPDFStream::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFStream",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // The names carry trailing blanks so that they share one width, here 17 characters:
            // kFilterRunLength has 16 letters and gets one blank, kFilterNone has 11 and gets six.
            // The fields below use 17 as well, the length of mXReferenceOffset. A longer name
            // added to the list means padding the others again.
            const std::pair<const char*, std::int32_t> filters[] = {
                {"kFilterNone      ", kFilterNone},     {"kFilterASCIIHex  ", kFilterASCIIHex},
                {"kFilterASCII85   ", kFilterASCII85},  {"kFilterLZW       ", kFilterLZW},
                {"kFilterFlate     ", kFilterFlate},    {"kFilterRunLength ", kFilterRunLength},
                {"kFilterCCITTFax  ", kFilterCCITTFax}, {"kFilterJBIG2     ", kFilterJBIG2},
                {"kFilterDCT       ", kFilterDCT}};
            // Lines come out in the order of the table, so moving a row moves the line in the
            // text. The callback captures nothing, because the constants belong to the class and
            // not to an object.
            for (const auto& [name, value] : filters)
                out.addConstant(s, pzString("long"), pzString(name), value);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            // The type label is a plain literal that the compiler does not compare with the
            // member. Here the label says pzStreamStringOut, while the value goes through text()
            // and so is passed as a string. The buffer is handed over whole, so the debug text
            // grows with it.
            out.addVariable(s, pzString("pzStreamStringOut"), pzString("mBuffer          "), text(mBuffer));
            out.addVariable(s, pzString("unsigned long"), pzString("mXReferenceOffset"), mXReferenceOffset);
            // The vector is passed as it is, without conversion, so its element type must be one
            // that addVariable accepts. An empty vector is passed on in the same way; no case is
            // made for it here.
            out.addVariable(s, pzString("std::vector<unsigned long>"), pzString("mObjectOffsets   "),
                            mObjectOffsets);
        });
}

// A class that lists no constants passes writeNothing as the first callback. The argument cannot
// simply be dropped, since the position tells the constants callback from the fields callback.
pzString pzPDFPage::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                              std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFPage", pzSerialize::writeNothing,
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            // The padding is counted per list: mMediaBox gets two blanks to match the 11
            // characters of mFilterType.
            out.addVariable(s, pzString("pzRect2D"), pzString("mMediaBox  "), rectText(mMediaBox));
            out.addVariable(s, pzString("long"), pzString("mFilterType"), mFilterType);
        });
}

// The constants form two groups, three for the zoom and three for the layout. The fields print
// plain numbers, so a reader finds the meaning of mZoomMode in the first group and of mLayoutMode
// in the second.
pzString pzPDFCatalog::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                 std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFCatalog",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // Constants are padded to the 17 characters of kLayoutContinuous, the fields further
            // down to the 11 of mLayoutMode. In this block the two lists therefore line up within
            // themselves but not with each other.
            out.addConstant(s, pzString("long"), pzString("kZoomFullPage    "), kZoomFullPage);
            out.addConstant(s, pzString("long"), pzString("kZoomFullWidth   "), kZoomFullWidth);
            out.addConstant(s, pzString("long"), pzString("kZoomReal        "), kZoomReal);
            out.addConstant(s, pzString("long"), pzString("kLayoutSingle    "), kLayoutSingle);
            out.addConstant(s, pzString("long"), pzString("kLayoutContinuous"), kLayoutContinuous);
            out.addConstant(s, pzString("long"), pzString("kLayoutTwo       "), kLayoutTwo);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mObjectID  "), mObjectID);
            out.addVariable(s, pzString("long"), pzString("mZoomMode  "), mZoomMode);
            out.addVariable(s, pzString("long"), pzString("mLayoutMode"), mLayoutMode);
        });
}

// The descriptive entries, the two dates included, are strings and go through text() just as they
// are stored. Nothing is parsed or reformatted, so an unset entry reaches the output as whatever
// string the member holds.
pzString pzPDFDocumentInfo::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFDocumentInfo",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            out.addConstant(s, pzString("long"), pzString("kTrappedUnknown"), kTrappedUnknown);
            out.addConstant(s, pzString("long"), pzString("kTrappedFalse  "), kTrappedFalse);
            out.addConstant(s, pzString("long"), pzString("kTrappedTrue   "), kTrappedTrue);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            // The object number is a signed value labelled long and is printed as held, with no
            // check whether the object has been written yet.
            out.addVariable(s, pzString("long"), pzString("mObjectID        "), mObjectID);
            out.addVariable(s, pzString("pzString"), pzString("mAuthor          "), text(mAuthor));
            out.addVariable(s, pzString("pzString"), pzString("mCreator         "), text(mCreator));
            out.addVariable(s, pzString("pzString"), pzString("mProducer        "), text(mProducer));
            out.addVariable(s, pzString("pzString"), pzString("mTitle           "), text(mTitle));
            out.addVariable(s, pzString("pzString"), pzString("mSubject         "), text(mSubject));
            out.addVariable(s, pzString("pzString"), pzString("mKeywords        "), text(mKeywords));
            out.addVariable(s, pzString("pzString"), pzString("mCreationDate    "), text(mCreationDate));
            out.addVariable(s, pzString("pzString"), pzString("mModificationDate"), text(mModificationDate));
        });
}

// The state is kept as one key and one value, both strings, so the block shows a single pair
// beside the object number. It holds no further objects, which is why depth and path are used for
// the outer call alone and are not captured.
pzString pzPDFExtGState::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFExtGState", pzSerialize::writeNothing,
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mObjectID"), mObjectID);
            out.addVariable(s, pzString("pzString"), pzString("mKey     "), text(mKey));
            out.addVariable(s, pzString("pzString"), pzString("mValue   "), text(mValue));
        });
}

// The fields mix scalars, vectors and a rectangle. Vectors and scalars go straight to addVariable,
// the rectangle through rectText() and the name through text(); a new field has to take whichever
// of these routes fits its type.
pzString pzPDFShadingPattern::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFShadingPattern",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // These are the values to read mType against, since the field below prints the number
            // and not the name. The column is 25 characters wide, set by the two kTypeMeshWith
            // names.
            out.addConstant(s, pzString("long"), pzString("kTypeFunctionBased       "), kTypeFunctionBased);
            out.addConstant(s, pzString("long"), pzString("kTypeAxialShading        "), kTypeAxialShading);
            out.addConstant(s, pzString("long"), pzString("kTypeRadialShading       "), kTypeRadialShading);
            out.addConstant(s, pzString("long"), pzString("kTypeFreeFormGouraud     "), kTypeFreeFormGouraud);
            out.addConstant(s, pzString("long"), pzString("kTypeLatticeFormGouraud  "),
                            kTypeLatticeFormGouraud);
            out.addConstant(s, pzString("long"), pzString("kTypeMeshWith12CtrlPoints"),
                            kTypeMeshWith12CtrlPoints);
            out.addConstant(s, pzString("long"), pzString("kTypeMeshWith16CtrlPoints"),
                            kTypeMeshWith16CtrlPoints);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mObjectID          "), mObjectID);
            out.addVariable(s, pzString("long"), pzString("mType              "), mType);
            // The colour space appears here by name, as a string, and not as a nested block. The
            // fields callback therefore needs neither depth nor path, unlike the one in
            // pzPDFColorSpace.
            out.addVariable(s, pzString("pzString"), pzString("mColorSpaceName    "), text(mColorSpaceName));
            out.addVariable(s, pzString("std::vector<double>"), pzString("mGradientCoords    "),
                            mGradientCoords);
            // Coordinates and gradient data are separate vectors, each passed whole. The text does
            // not split them into points or colour stops, so a reader has to do the grouping.
            out.addVariable(s, pzString("std::vector<double>"), pzString("mGradientData      "),
                            mGradientData);
            out.addVariable(s, pzString("std::vector<double>"), pzString("mBackground        "), mBackground);
            out.addVariable(s, pzString("pzRect2D"), pzString("mBoundingBox       "), rectText(mBoundingBox));
            out.addVariable(s, pzString("bool"), pzString("mDoAntialiase      "), mDoAntialiase);
            out.addVariable(s, pzString("std::vector<double>"), pzString("mDomain            "), mDomain);
            out.addVariable(s, pzString("bool"), pzString("mDoExtendStartColor"), mDoExtendStartColor);
            out.addVariable(s, pzString("bool"), pzString("mDoExtendEndColor  "), mDoExtendEndColor);
        });
}

// Two families of constants share one list: kColored and kUncolored go with mPaintType, the
// remaining three with mTilingType. A number in the fields must be looked up in its own family,
// since the list itself does not mark where one ends and the other begins.
pzString pzPDFTilingPattern::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                       std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFTilingPattern",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // The padding runs to 32 characters, the length of kConstantSpacingWithFasterTiling.
            out.addConstant(s, pzString("long"), pzString("kColored                        "), kColored);
            out.addConstant(s, pzString("long"), pzString("kUncolored                      "), kUncolored);
            out.addConstant(s, pzString("long"), pzString("kConstantSpacing                "),
                            kConstantSpacing);
            out.addConstant(s, pzString("long"), pzString("kNoDistortion                   "), kNoDistortion);
            out.addConstant(s, pzString("long"), pzString("kConstantSpacingWithFasterTiling"),
                            kConstantSpacingWithFasterTiling);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mObjectID   "), mObjectID);
            out.addVariable(s, pzString("long"), pzString("mPaintType  "), mPaintType);
            out.addVariable(s, pzString("long"), pzString("mTilingType "), mTilingType);
            // The image is given by its name as text, so its own data is not repeated inside the
            // pattern's block.
            out.addVariable(s, pzString("pzString"), pzString("mImageName  "), text(mImageName));
            out.addVariable(s, pzString("pzRect2D"), pzString("mBoundingBox"), rectText(mBoundingBox));
            out.addVariable(s, pzString("double"), pzString("mXStep      "), mXStep);
            out.addVariable(s, pzString("double"), pzString("mYStep      "), mYStep);
            // Matrix and XUID are vectors of different element types, double and long. Their
            // labels are written by hand and need changing along with the members.
            out.addVariable(s, pzString("std::vector<double>"), pzString("mMatrix     "), mMatrix);
            out.addVariable(s, pzString("std::vector<long>"), pzString("mXUID       "), mXUID);
        });
}

// The block describes how the samples are laid out and coded rather than showing them: sizes, byte
// counts, offsets and types are listed, and the palette is the one run of bytes among the fields.
pzString pzPDFXObjectImage::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFXObjectImage",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // The first six rows are colour types and the last five are mask types. mColorType is
            // read against the first group and mMaskType against the second; both fields print
            // numbers.
            const std::pair<const char*, std::int32_t> constants[] = {
                {"kPDFColorTypeUndefined    ", kPDFColorTypeUndefined},
                {"kPDFColorTypeGray         ", kPDFColorTypeGray},
                {"kPDFColorTypeRGB          ", kPDFColorTypeRGB},
                {"kPDFColorTypeIndexed      ", kPDFColorTypeIndexed},
                {"kPDFColorTypeGrayWithAlpha", kPDFColorTypeGrayWithAlpha},
                {"kPDFColorTypeRGBWithAlpha ", kPDFColorTypeRGBWithAlpha},
                {"kPDFMaskNone              ", kPDFMaskNone},
                {"kPDFColorKeyMask          ", kPDFColorKeyMask},
                {"kPDFMaskImage             ", kPDFMaskImage},
                {"kPDFSoftMaskImage         ", kPDFSoftMaskImage},
                {"kPDFSoftMaskAlphaChannel  ", kPDFSoftMaskAlphaChannel}};
            for (const auto& [name, value] : constants)
                out.addConstant(s, pzString("long"), pzString(name), value);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mObjectID               "), mObjectID);
            // The mask has an object number of its own beside that of the image, so the two lines
            // may differ and should not be merged.
            out.addVariable(s, pzString("long"), pzString("mMaskObjectID           "), mMaskObjectID);
            out.addVariable(s, pzString("unsigned long"), pzString("mWidth                  "), mWidth);
            out.addVariable(s, pzString("unsigned long"), pzString("mHeight                 "), mHeight);
            out.addVariable(s, pzString("unsigned long"), pzString("mBitsPerComponent       "),
                            mBitsPerComponent);
            // Bytes per pixel and byte offset per pixel are printed separately for image and mask,
            // because both can lie in the same interleaved data. With RGBA samples of 8 bits, for
            // instance, the image part takes 3 bytes at offset 0 and the mask 1 byte at offset 3.
            out.addVariable(s, pzString("unsigned long"), pzString("mNumOfImageBytesPerPixel"),
                            mNumOfImageBytesPerPixel);
            out.addVariable(s, pzString("unsigned long"), pzString("mNumOfMaskBytesPerPixel "),
                            mNumOfMaskBytesPerPixel);
            out.addVariable(s, pzString("unsigned long"), pzString("mImageByteOffsetPerPixel"),
                            mImageByteOffsetPerPixel);
            out.addVariable(s, pzString("unsigned long"), pzString("mMaskByteOffsetPerPixel "),
                            mMaskByteOffsetPerPixel);
            out.addVariable(s, pzString("long"), pzString("mColorType              "), mColorType);
            out.addVariable(s, pzString("bool"), pzString("mIsImageDataCompressed  "),
                            mIsImageDataCompressed);
            out.addVariable(s, pzString("std::vector<unsigned char>"), pzString("mPaletteData            "),
                            mPaletteData);
            out.addVariable(s, pzString("long"), pzString("mMaskType               "), mMaskType);
            out.addVariable(s, pzString("std::vector<double>"), pzString("mMatteColor             "),
                            mMatteColor);
            out.addVariable(s, pzString("long"), pzString("mFilterType             "), mFilterType);
            out.addVariable(s, pzString("pzString"), pzString("mDecodeParms            "),
                            text(mDecodeParms));
            out.addVariable(s, pzString("bool"), pzString("mDoInterpolate          "), mDoInterpolate);
        });
}

// Unlike the flat classes above, this one holds another object, so its callback also captures
// depth and path for addNested(). The path is captured by reference, which is sound because the
// callback has to run during the serializeClass call to add to the text that call returns.
pzString pzPDFColorSpace::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                    std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFColorSpace", pzSerialize::writeNothing,
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            // The string starts empty for this call, so what is printed below comes from this one
            // getData() call alone.
            std::string data;
            getData(data);
            out.addVariable(s, pzString("long"), pzString("mObjectID  "), mObjectID);
            // This value is obtained by calling getClassID() and not read from a member, although
            // it is labelled like one.
            out.addVariable(s, pzString("long"), pzString("mClassID   "), getClassID());
            // The name mColorSpace occurs twice in the block: here for the text that getData()
            // supplied, and once more as a "pointer" line when the held space is null. The type
            // label tells the two apart.
            out.addVariable(s, pzString("pzString"), pzString("mColorSpace"), text(data));
            addNested(out, s, mColorSpace.get(), "mColorSpace", depth, path, "pzPDFColorSpace");
        });
}

// Held resources are listed by name and not written out as nested blocks. The text therefore stays
// short for large documents, and the depth limit does not affect the lists.
pzString pzPDFResources::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFResources",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // These are running numbers from 1 to 8, not bits, and must not be combined: 1 | 2
            // gives 3, which is kTypeXObjectForm and not a procset together with an image.
            const std::pair<const char*, std::int32_t> kinds[] = {
                {"kTypeProcSet          ", kTypeProcSet},
                {"kTypeXObjectImage     ", kTypeXObjectImage},
                {"kTypeXObjectForm      ", kTypeXObjectForm},
                {"kTypeXObjectPostScript", kTypeXObjectPostScript},
                {"kTypeTilingPattern    ", kTypeTilingPattern},
                {"kTypeShadingPattern   ", kTypeShadingPattern},
                {"kTypeColorSpace       ", kTypeColorSpace},
                {"kTypeExtGState        ", kTypeExtGState}};
            for (const auto& [name, value] : kinds)
                out.addConstant(s, pzString("long"), pzString(name), value);
            // These, by contrast, are single bits (1, 2, 4, 8, 16), so several fit into the one
            // number that setProcSets() takes: PDF, text and grey images together make 1 + 2 + 4 =
            // 7.
            out.addConstant(s, pzString("long"), pzString("kProcSetPDF   "), kProcSetPDF);
            out.addConstant(s, pzString("long"), pzString("kProcSetText  "), kProcSetText);
            out.addConstant(s, pzString("long"), pzString("kProcSetImageB"), kProcSetImageB);
            out.addConstant(s, pzString("long"), pzString("kProcSetImageC"), kProcSetImageC);
            out.addConstant(s, pzString("long"), pzString("kProcSetImageI"), kProcSetImageI);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            // The procsets are held as std::string, so a vector of pzString is built from them
            // first. The order is kept, and with none set the list is simply empty.
            std::vector<pzString> procSets(mProcSets.begin(), mProcSets.end());
            out.addVariable(s, pzString("std::vector<pzString>"), pzString("mProcSets"), procSets);
            // The names held of each kind, in the order they are written.
            const auto names = [](const auto& held) {
                // The lambda is generic because the eight maps differ in their value types; it
                // touches just the key of an entry, so it fits any map with string keys. The list
                // is returned by value and lives until the end of the addVariable call it is
                // passed to.
                std::vector<pzString> list;
                // Walking a std::map gives the keys in string order, not in the order of adding:
                // fonts /F1 to /F10 are listed as /F1, /F10, /F2 and so on up to /F9.
                for (const auto& entry : held)
                    list.emplace_back(entry.first);
                return list;
            };
            // The label names the member's container, while the value passed is the vector of its
            // keys. The length of the list equals the number of entries in the map.
            out.addVariable(s, pzString("std::map"), pzString("mColorSpaces       "), names(mColorSpaces));
            out.addVariable(s, pzString("std::map"), pzString("mExtGStates        "), names(mExtGStates));
            out.addVariable(s, pzString("std::map"), pzString("mFonts             "), names(mFonts));
            out.addVariable(s, pzString("std::map"), pzString("mXObjectImages     "), names(mXObjectImages));
            out.addVariable(s, pzString("std::map"), pzString("mXObjectForms      "), names(mXObjectForms));
            out.addVariable(s, pzString("std::map"), pzString("mXObjectPostScripts"),
                            names(mXObjectPostScripts));
            out.addVariable(s, pzString("std::map"), pzString("mTilingPatterns    "), names(mTilingPatterns));
            out.addVariable(s, pzString("std::map"), pzString("mShadingPatterns   "),
                            names(mShadingPatterns));
        });
}

// Besides the image properties this block gives where the picture came from, its path and length.
// Palette and mask bytes are passed whole; for the image samples there is just the flag that tells
// whether they are compressed.
pzString pzPDFXObjectImageFile::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                          std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFXObjectImageFile", pzSerialize::writeNothing,
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("pzString"), pzString("mFilePath              "), text(mFilePath));
            out.addVariable(s, pzString("unsigned long"), pzString("mFileLength            "), mFileLength);
            // The format is printed as a number, with no constants listed in this block to read it
            // against.
            out.addVariable(s, pzString("long"), pzString("mFormatID              "), mFormatID);
            out.addVariable(s, pzString("unsigned long"), pzString("mImageWidth            "), mImageWidth);
            out.addVariable(s, pzString("unsigned long"), pzString("mImageHeight           "), mImageHeight);
            out.addVariable(s, pzString("unsigned long"), pzString("mBitsPerComponent      "),
                            mBitsPerComponent);
            out.addVariable(s, pzString("long"), pzString("mColorType             "), mColorType);
            out.addVariable(s, pzString("long"), pzString("mFilterType            "), mFilterType);
            out.addVariable(s, pzString("bool"), pzString("mIsImageDataCompressed "), mIsImageDataCompressed);
            out.addVariable(s, pzString("std::vector<unsigned char>"), pzString("mPaletteData           "),
                            mPaletteData);
            out.addVariable(s, pzString("std::vector<unsigned char>"), pzString("mMaskData              "),
                            mMaskData);
        });
}

} // namespace Trelvin

// Colour spaces, placeholders and the clipboard picture ---------------------------------------

namespace Trelvin {

namespace {

// Shared by the three device colour spaces, whose blocks differ in the class name alone. It takes
// the flag and not the object, so the classes need no common base for it. The unnamed namespace is
// the same one as at the top, so text(), rectText() and addNested() remain usable from here on.
pzString serializeHasAlpha(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                           const pzString& path, const char* file, bool hasAlpha) {
    // The file argument serves as the class name of the block, so each caller has to pass the name
    // of its own class.
    return pzSerialize::serializeClass(target, flags, depth, indentLevel, path, file, pzSerialize::writeNothing,
                                       [hasAlpha](const pzSerialize& out, pzStreamStringOut& s) {
                                           out.addVariable(s, pzString("bool"), pzString("mHasAlpha"), hasAlpha);
                                       });
}

// The dictionaries the writer keeps only to copy and compare: their object number alone.
pzString serializeObjectID(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                           const pzString& path, const char* file, std::int32_t objectID) {
    // The number is captured by value and the label is fixed as mObjectID, so this suits just
    // those classes whose member has that name. A class that gains a second field to show needs a
    // field list of its own.
    return pzSerialize::serializeClass(target, flags, depth, indentLevel, path, file, pzSerialize::writeNothing,
                                       [objectID](const pzSerialize& out, pzStreamStringOut& s) {
                                           out.addVariable(s, pzString("long"), pzString("mObjectID"), objectID);
                                       });
}

} // namespace

// Here the roles are reversed: constants are listed and writeNothing stands in for the fields. The
// blocks of the device, indexed and pattern spaces pass no constants, so the ids are not repeated
// with them.
pzString pzPDFColorSpaceABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                       std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFColorSpaceABC",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // The table is laid out several pairs to a row, but it is one flat list: output runs
            // left to right and then down, from kUndefined to kPattern.
            const std::pair<const char*, std::int32_t> ids[] = {
                {"kUndefined  ", kUndefined}, {"kDeviceGray ", kDeviceGray}, {"kDeviceRGB  ", kDeviceRGB},
                {"kDeviceCMYK ", kDeviceCMYK}, {"kCalGray    ", kCalGray},  {"kCalRGB     ", kCalRGB},
                {"kLab        ", kLab},        {"kICCBased   ", kICCBased}, {"kSeparation ", kSeparation},
                {"kDeviceN    ", kDeviceN},    {"kIndexed    ", kIndexed},  {"kPattern    ", kPattern}};
            for (const auto& [name, value] : ids)
                out.addConstant(s, pzString("long"), pzString(name), value);
        },
        pzSerialize::writeNothing);
}

// The three device spaces go through the same helper and keep separate methods so that each can
// supply its own class name and flag.
pzString pzPDFColorSpaceDeviceGray::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                              std::int32_t indentLevel, const pzString& path) const {
    return serializeHasAlpha(target, flags, depth, indentLevel, path, "pzPDFColorSpaceDeviceGray", mHasAlpha);
}

pzString pzPDFColorSpaceDeviceRGB::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                             std::int32_t indentLevel, const pzString& path) const {
    return serializeHasAlpha(target, flags, depth, indentLevel, path, "pzPDFColorSpaceDeviceRGB", mHasAlpha);
}

pzString pzPDFColorSpaceDeviceCMYK::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                              std::int32_t indentLevel, const pzString& path) const {
    return serializeHasAlpha(target, flags, depth, indentLevel, path, "pzPDFColorSpaceDeviceCMYK", mHasAlpha);
}

// The block has two parts: the table as raw bytes, and the base space as a block of its own, one
// level deeper. The base is needed to read the table, since it decides how many bytes make one
// entry: with an RGB base, three.
pzString pzPDFColorSpaceIndexed::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                           std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFColorSpaceIndexed", pzSerialize::writeNothing,
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("std::vector<unsigned char>"), pzString("mColorTableData"),
                            mColorTableData);
            // The last argument repeats the class name given to serializeClass above, so that the
            // base's path shows it was reached through this class. The two literals should be
            // changed together.
            addNested(out, s, mBaseColorSpace.get(), "mBaseColorSpace", depth, path, "pzPDFColorSpaceIndexed");
        });
}

// Built like the indexed space, but with a flag in place of the table. A null base is an ordinary
// state for a pattern space: PDF needs an underlying space there just for uncoloured tiling
// patterns, and without one the block ends with the null marker.
pzString pzPDFColorSpacePattern::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                           std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFColorSpacePattern", pzSerialize::writeNothing,
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("bool"), pzString("mHasAlpha"), mHasAlpha);
            addNested(out, s, mBaseColorSpace.get(), "mBaseColorSpace", depth, path, "pzPDFColorSpacePattern");
        });
}

// The intent is printed as a number and read against the four constants. They are padded to 21
// characters, the length of both Colorimetric names, which therefore carry no blanks.
pzString pzPDFColorRenderingIntent::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                              std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFColorRenderingIntent",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            out.addConstant(s, pzString("long"), pzString("kAbsoluteColorimetric"), kAbsoluteColorimetric);
            out.addConstant(s, pzString("long"), pzString("kRelativeColorimetric"), kRelativeColorimetric);
            out.addConstant(s, pzString("long"), pzString("kPerceptual          "), kPerceptual);
            out.addConstant(s, pzString("long"), pzString("kSaturation          "), kSaturation);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mObjectID"), mObjectID);
            out.addVariable(s, pzString("long"), pzString("mIntent  "), mIntent);
        });
}

pzString pzPDFPieceInfo::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const {
    return serializeObjectID(target, flags, depth, indentLevel, path, "pzPDFPieceInfo", mObjectID);
}

pzString pzPDFOpenPrepressInterface::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                               std::int32_t indentLevel, const pzString& path) const {
    return serializeObjectID(target, flags, depth, indentLevel, path, "pzPDFOpenPrepressInterface", mObjectID);
}

// A form shows its own fields first and then two nested blocks. These are cut off at a depth of 1,
// where they receive 0, while the fields themselves still appear.
pzString pzPDFXObjectForm::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFXObjectForm", pzSerialize::writeNothing,
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mObjectID    "), mObjectID);
            out.addVariable(s, pzString("pzRect2D"), pzString("mBoundingBox "), rectText(mBoundingBox));
            out.addVariable(s, pzString("pzString"), pzString("mName        "), text(mName));
            // The resources of a form are held as finished text and printed as such; this is a
            // string member and not a nested pzPDFResources block.
            out.addVariable(s, pzString("pzString"), pzString("mResources   "), text(mResources));
            out.addVariable(s, pzString("pzString"), pzString("mLastModified"), text(mLastModified));
            out.addVariable(s, pzString("std::vector<double>"), pzString("mMatrix      "), mMatrix);
            out.addVariable(s, pzString("std::vector<long>"), pzString("mXUID        "), mXUID);
            // Both objects are members held by value, so their addresses cannot be null and the
            // names passed here do not reach the output. Each block is headed by the class name of
            // the object instead. The order of the two calls is the order of the blocks.
            addNested(out, s, &mOPI, "mOPI", depth, path, "pzPDFXObjectForm");
            addNested(out, s, &mPieceInfo, "mPieceInfo", depth, path, "pzPDFXObjectForm");
        });
}

// The contents are passed on as a string in full, so a long program makes an equally long field.
pzString pzPDFXObjectPostScript::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                           std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFXObjectPostScript", pzSerialize::writeNothing,
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("long"), pzString("mObjectID"), mObjectID);
            out.addVariable(s, pzString("pzString"), pzString("mContents"), text(mContents));
        });
}

// With nineteen fields of a few types, three small lambdas take over the type label and the
// conversion of the name. They capture by reference the out and s of this callback, and so must
// not be used after it returns.
pzString pzPDFXObjectImageClipboard::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                               std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFXObjectImageClipboard", pzSerialize::writeNothing,
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            // The parameter is unsigned and 32 bits wide, so signed fields must not go through it:
            // -1 would be printed as 4294967295. That is why the format, colour type and filter
            // type call addVariable directly with the label long.
            const auto count = [&](const char* name, std::uint32_t value) {
                out.addVariable(s, pzString("unsigned long"), pzString(name), value);
            };
            // A number passed here would convert to bool without an error and print as a mere
            // flag, so choose this helper by the member's type.
            const auto flag = [&](const char* name, bool value) {
                out.addVariable(s, pzString("bool"), pzString(name), value);
            };
            // The bytes are taken by const reference, so the helper itself makes no copy of a
            // large buffer.
            const auto bytes = [&](const char* name, const Bytes& value) {
                out.addVariable(s, pzString("std::vector<unsigned char>"), pzString(name), value);
            };
            out.addVariable(s, pzString("long"), pzString("mFormatID               "), mFormatID);
            flag("mDoSwitchEndians        ", mDoSwitchEndians);
            count("mImageWidth             ", mImageWidth);
            count("mImageHeight            ", mImageHeight);
            count("mNumOfComponents        ", mNumOfComponents);
            count("mBitsPerComponent       ", mBitsPerComponent);
            count("mNumOfImageBytesPerPixel", mNumOfImageBytesPerPixel);
            count("mNumOfMaskBytesPerPixel ", mNumOfMaskBytesPerPixel);
            count("mImageByteOffsetPerPixel", mImageByteOffsetPerPixel);
            count("mMaskByteOffsetPerPixel ", mMaskByteOffsetPerPixel);
            out.addVariable(s, pzString("long"), pzString("mColorType              "), mColorType);
            out.addVariable(s, pzString("long"), pzString("mFilterType             "), mFilterType);
            // Palette, image and mask have a flag each, because any of them may be compressed
            // without the others. The byte lists below show the data as held, so each has to be
            // read together with its flag.
            flag("mIsPaletteDataCompressed", mIsPaletteDataCompressed);
            flag("mIsImageDataCompressed  ", mIsImageDataCompressed);
            flag("mIsMaskDataCompressed   ", mIsMaskDataCompressed);
            bytes("mPaletteData            ", mPaletteData);
            // The samples are handed over whole. An uncompressed picture of 100 by 100 pixels with
            // 4 bytes each already comes to 40000 values, so this field can outweigh the rest of
            // the block by far.
            bytes("mImageData              ", mImageData);
            bytes("mMaskData               ", mMaskData);
            out.addVariable(s, pzString("std::vector<double>"), pzString("mMatteData              "), mMatteData);
        });
}

} // namespace Trelvin
