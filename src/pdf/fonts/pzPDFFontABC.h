#pragma once

#include "base/pzString.h"

#include "macos/FontSynthesis.h"

#include <cstdint>
#include <string>

namespace Trelvin {

// What the font handle needs of every concrete PDF font: its class id (for deep copies and
// comparisons), widths by single-byte code, its dictionary, and the hooks through which the
// resources write a descriptor and an embedded program. Dictionaries are appended to a byte
// string without object header.
class pzPDFFontABC {
public:
    // Class ids; the handle copies a font by constructing the class its id names.
    static constexpr std::int32_t kPDFFontStub = 0;
    static constexpr std::int32_t kPDFFontType0 = 1;
    static constexpr std::int32_t kPDFFontType1 = 2;
    static constexpr std::int32_t kPDFFontType3 = 3;
    static constexpr std::int32_t kPDFFontTrueType = 4;
    static constexpr std::int32_t kPDFFontStandard = 5;
    static constexpr std::int32_t kPDFFontComposite = 6;

    // Font subtypes.
    static constexpr std::int32_t kType0 = 0;
    static constexpr std::int32_t kType1 = 1;
    static constexpr std::int32_t kMMType1 = 2;
    static constexpr std::int32_t kType3 = 3;
    static constexpr std::int32_t kTrueType = 4;
    static constexpr std::int32_t kCIDFontType0 = 5;
    static constexpr std::int32_t kCIDFontType2 = 6;

    explicit pzPDFFontABC(std::int32_t subtype);
    pzPDFFontABC(const pzPDFFontABC&) = default;
    pzPDFFontABC& operator=(const pzPDFFontABC&) = default;
    virtual ~pzPDFFontABC() = default;

    virtual std::int32_t getClassID() const = 0;
    virtual std::int32_t getCharacterWidth(std::uint32_t code) const = 0;
    virtual void getData(std::string& out) const = 0;
    virtual bool doAttachFontDescriptor() const { return false; }
    virtual void setFontDescriptorObjectID(std::int32_t) {}
    virtual bool hasFontDescriptorData() const { return false; }
    virtual void getFontDescriptorData(std::string&) const {}
    virtual bool hasFontFileData() const { return false; }
    virtual void getFontFileData(std::string&) const {}
    // What fontconfig's match makes up of the font's face (nothing for a font of no file).
    virtual FontSynthesis getMadeUp() const { return {}; }

    // Debug text: the base part here, each concrete font its own fields.
    virtual pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                               const pzString& path) const;

    std::int32_t getSubtype() const { return mSubtype; }
    double getUnderlinePosition() const { return mUnderlinePosition; }
    void setUnderlinePosition(double position) { mUnderlinePosition = position; }
    double getUnderlineThickness() const { return mUnderlineThickness; }
    void setUnderlineThickness(double thickness) { mUnderlineThickness = thickness; }

    bool operator==(const pzPDFFontABC& other) const;
    bool operator!=(const pzPDFFontABC& other) const { return !(*this == other); }

private:
    std::int32_t mSubtype;
    double mUnderlinePosition;
    double mUnderlineThickness;
};

} // namespace Trelvin
