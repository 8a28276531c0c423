/*
 * Models a stroke drawn as text by splitting it into an index-aware data class and a thin element
 * class. The accessors of pzStrokeText pass index() to the getter of the same name on data(), and
 * that getter decides between stored and built-in values. The stored members therefore count just
 * for a user-defined stroke. The traits type links the info and element templates to one shared
 * kLayout.
 */
#pragma once

#include "base/pzFont.h"
#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzStrokeABC.h"
#include "elements/paints/pzStrokeEssentials.h"
#include "geometry/pzOrientation2D.h"

#include <cstdint>

namespace Trelvin {

// Passed as a type to pzKindInfo and pzElementKind, which gives both templates the same layout;
// kLayout itself is defined in the .cpp file.
struct pzStrokeTextTraits {
    static const pzElementLayout kLayout;
};

class pzStrokeTextInfo : public pzKindInfo<pzStrokeTextTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The essentials of a line written as text: the text, its font, whether it repeats, the
// gap between repetitions and its orientation, stored unchecked.
class pzStrokeTextData {
public:
    pzStrokeTextData();
    // Sets repeat to true, the gap to 0.0 and a default orientation, the same values the
    // predefined getters below return.
    pzStrokeTextData(const pzStrokeEssentials& essentials, const pzString& text, const pzFont& font);
    pzStrokeTextData(const pzStrokeEssentials& essentials, const pzString& text, const pzFont& font, bool doRepeat,
                     double gap, const pzOrientation2D& orientation);

    pzStrokeEssentials getEssentials(std::int32_t index) const;
    pzString getText(std::int32_t index) const;
    pzFont getFont(std::int32_t index) const;
    bool getDoRepeat(std::int32_t index) const;
    double getGap(std::int32_t index) const;
    pzOrientation2D getOrientation(std::int32_t index) const;
    bool hasStroke(std::int32_t index) const;

    static pzString getPredefinedText(std::int32_t index);   // empty outside the catalogue
    // This and the four getters after getPredefinedText ignore the index: the built-in strokes
    // differ in their text alone. No range check happens here, unlike in the member getters.
    static pzStrokeEssentials getPredefinedEssentials(std::int32_t) { return pzStrokeEssentials::ordinary(); }
    static pzFont getPredefinedFont(std::int32_t) { return pzFont(); }
    static bool getPredefinedDoRepeat(std::int32_t) { return true; }
    static double getPredefinedGap(std::int32_t) { return 0.0; }
    static pzOrientation2D getPredefinedOrientation(std::int32_t) { return pzOrientation2D(); }

    bool operator==(const pzStrokeTextData& other) const;
    bool operator!=(const pzStrokeTextData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzStrokeEssentials mEssentials;
    pzString mText;
    pzFont mFont;
    bool mDoRepeat;
    double mGap;
    pzOrientation2D mOrientation;
};

// A line written as text: four catalogue character sets or a user-defined text.
class pzStrokeText : public pzElementKind<pzStrokeTextTraits, pzStrokeABC, pzStrokeTextInfo, pzStrokeTextData> {
public:
    // These four values are row numbers in kEntries, so they must stay consecutive from 0.
    static constexpr std::int32_t kAsciiChars = 0;
    static constexpr std::int32_t kUpperCaseChars = 1;
    static constexpr std::int32_t kLowerCaseChars = 2;
    static constexpr std::int32_t kDigits = 3;
    // Sets both the size of kEntries and the limit used by the index check; change it together
    // with the rows and the constants above.
    static constexpr std::int32_t kNumOfPredefinedStrokes = 4;

    explicit pzStrokeText(std::int32_t index) : pzElementKind(index) {}
    pzStrokeText(const pzStrokeTextData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzStrokeText(const pzStrokeTextData& data, const pzStrokeTextInfo& info) : pzElementKind(data, info) {}

    std::int32_t getClassID() const override { return pzStrokeConstants::kText; }
    // The qualified call matters: a plain getName() would call this override again without end.
    // The same holds for getDescription.
    pzString getName() const override { return pzElementKind::getName(); }
    pzString getDescription() const override { return pzElementKind::getDescription(); }
    pzStrokeEssentials getEssentials() const override { return data().getEssentials(index()); }
    bool hasStroke() const override { return data().hasStroke(index()); }
    pzString getText() const { return data().getText(index()); }
    pzFont getFont() const { return data().getFont(index()); }
    bool getDoRepeat() const { return data().getDoRepeat(index()); }
    double getGap() const { return data().getGap(index()); }
    pzOrientation2D getOrientation() const { return data().getOrientation(index()); }
};

} // namespace Trelvin
