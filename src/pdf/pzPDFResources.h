#pragma once

#include "pdf/pzPDFColorSpace.h"
#include "pdf/pzPDFExtGState.h"
#include "pdf/pzPDFFont.h"
#include "pdf/pzPDFShadingPattern.h"
#include "pdf/pzPDFTilingPattern.h"
#include "pdf/pzPDFXObjectForm.h"
#include "pdf/pzPDFXObjectImage.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Trelvin {

class pzString;

// Everything the page's operators name, each distinct value held once under its running
// name ("/Cs1", "/Gs2", "/F1", "/Im1", "/Fm1", "/Ps1", "/Pa1", "/Sh1"). At close the resources
// write their objects into the document, kind after kind and in name order within a kind
// ("/Cs1" < "/Cs10" < "/Cs2"), numbering them as they go, and then the dictionary lines that
// refer to those numbers.
class pzPDFResources {
public:
    static constexpr std::int32_t kProcSetPDF = 1;
    static constexpr std::int32_t kProcSetText = 2;
    static constexpr std::int32_t kProcSetImageB = 4;
    static constexpr std::int32_t kProcSetImageC = 8;
    static constexpr std::int32_t kProcSetImageI = 16;
    // The kinds of resource held, as the debug text names them.
    static constexpr std::int32_t kTypeProcSet = 1;
    static constexpr std::int32_t kTypeXObjectImage = 2;
    static constexpr std::int32_t kTypeXObjectForm = 3;
    static constexpr std::int32_t kTypeXObjectPostScript = 4;
    static constexpr std::int32_t kTypeTilingPattern = 5;
    static constexpr std::int32_t kTypeShadingPattern = 6;
    static constexpr std::int32_t kTypeColorSpace = 7;
    static constexpr std::int32_t kTypeExtGState = 8;

    // The document being written and the byte offset of every object in it (entry i is the
    // offset of object i + 1; the last entry is where the next object begins).
    using Offsets = std::vector<std::uint32_t>;

    std::string add(const pzPDFColorSpace& object);
    std::string add(const pzPDFExtGState& object);
    std::string add(const pzPDFFont& object);
    std::string add(const pzPDFXObjectImage& object);
    std::string add(const pzPDFXObjectForm& object);
    std::string add(const pzPDFXObjectPostScript& object);
    std::string add(const pzPDFTilingPattern& object);
    std::string add(const pzPDFShadingPattern& object);

    // The font held under a name add() returned; none for any other name.
    const pzPDFFont* getFont(const std::string& name) const;

    void setProcSets(std::int32_t flags);
    std::string getProcSetArray() const;
    std::string getColorSpaceDictionary() const;
    std::string getExtGStateDictionary() const;
    std::string getFontDictionary() const;
    std::string getXObjectDictionary() const;
    std::string getPatternDictionary() const;
    std::string getShadingDictionary() const;

    void getColorSpaceData(std::string& out, Offsets& offsets);
    void getExtGStateData(std::string& out, Offsets& offsets);
    void getFontData(std::string& out, Offsets& offsets);
    void getXObjectImageData(std::string& out, Offsets& offsets);
    void getXObjectFormData(std::string& out, Offsets& offsets);
    void getXObjectPostScriptData(std::string& out, Offsets& offsets);
    void getTilingPatternData(std::string& out, Offsets& offsets);
    void getShadingPatternData(std::string& out, Offsets& offsets);

    std::size_t getNumOfColorSpaces() const { return mColorSpaces.size(); }
    std::size_t getNumOfExtGStates() const { return mExtGStates.size(); }
    std::size_t getNumOfFonts() const { return mFonts.size(); }
    std::size_t getNumOfImages() const { return mXObjectImages.size(); }
    std::size_t getNumOfTilingPatterns() const { return mTilingPatterns.size(); }
    std::size_t getNumOfShadings() const { return mShadingPatterns.size(); }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::vector<std::string> mProcSets;
    std::map<std::string, pzPDFColorSpace> mColorSpaces;
    std::map<std::string, pzPDFExtGState> mExtGStates;
    std::map<std::string, pzPDFFont> mFonts;
    std::map<std::string, pzPDFXObjectImage> mXObjectImages;
    std::map<std::string, pzPDFXObjectForm> mXObjectForms;
    std::map<std::string, pzPDFXObjectPostScript> mXObjectPostScripts;
    std::map<std::string, pzPDFTilingPattern> mTilingPatterns;
    std::map<std::string, pzPDFShadingPattern> mShadingPatterns;
};

} // namespace Trelvin
