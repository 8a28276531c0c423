/*
 * Answers queries on a stroke made of text, choosing by index between the stored members and the
 * built-in character sets. Each index-taking getter of pzStrokeTextData first runs checkIndex and
 * then branches on isUser: kUserDefined reads the members, and what remains goes to the
 * getPredefined functions. Of those, getPredefinedText reads the kEntries table, while the others
 * return fixed values. kLayout hands the names, constants and predefinedName to the shared element
 * code, and serialize writes the stored members, not the table.
 */
#include "elements/paints/pzStrokeText.h"

#include "base/pzMath.h"

#include <array>
#include <string>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzStrokeTextData";

struct Entry {
    const wchar_t* name;
    const wchar_t* text;
};
// Rows are subscripted by index, so their order must match kAsciiChars to kDigits: getText(3)
// reads the fourth row and gives 0123456789. A missing row would still compile and leave null
// pointers in the last entry.
constexpr std::array<Entry, pzStrokeText::kNumOfPredefinedStrokes> kEntries = {{
    {L"Ascii Chars",
     L" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"},
    {L"Uppercase Chars", L"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {L"Lowercase Chars", L"abcdefghijklmnopqrstuvwxyz"},
    {L"Digits", L"0123456789"},
}};

// Guards both subscripts into kEntries, because operator[] of std::array does not check its range.
bool isPredefined(std::int32_t index)
{
    return pzElementIndex::isPredefined(index, pzStrokeText::kNumOfPredefinedStrokes);
}

// Falls back to kDefaultName for an index outside the table instead of failing.
pzString predefinedName(std::int32_t index)
{
    return isPredefined(index) ? pzString(kEntries[static_cast<std::size_t>(index)].name)
                               : pzString(pzElementInfo::kDefaultName);
}

// Trailing blanks pad the last five names to 15 characters and are part of the strings.
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedStrokes", pzStrokeText::kNumOfPredefinedStrokes},
    {L"kUserDefined   ", pzStrokeText::kUserDefined},
    {L"kAsciiChars    ", pzStrokeText::kAsciiChars},
    {L"kUpperCaseChars", pzStrokeText::kUpperCaseChars},
    {L"kLowerCaseChars", pzStrokeText::kLowerCaseChars},
    {L"kDigits        ", pzStrokeText::kDigits},
};

void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzStrokeText::kNumOfPredefinedStrokes, operation, kDataFile, line);
}

bool isUser(std::int32_t index) { return index == pzElementIndex::kUserDefined; }
} // namespace

const pzElementLayout pzStrokeTextTraits::kLayout = {
    "pzStrokeText", "pzStrokeText", "pzStrokeTextInfo", L"mStrokeIndex",
    pzStrokeText::kNumOfPredefinedStrokes, kConstants, std::size(kConstants), predefinedName, nullptr};

pzStrokeTextData::pzStrokeTextData() : pzStrokeTextData(pzStrokeEssentials::ordinary(), pzString(), pzFont()) {}

pzStrokeTextData::pzStrokeTextData(const pzStrokeEssentials& essentials, const pzString& text, const pzFont& font)
    : pzStrokeTextData(essentials, text, font, true, 0.0, pzOrientation2D())
{
}

// The text is copied inside the lambda, so that the copy runs under pzElementIndex::storing along
// with the name, file and line given there; the other members are copied directly.
pzStrokeTextData::pzStrokeTextData(const pzStrokeEssentials& essentials, const pzString& text, const pzFont& font,
                                   bool doRepeat, double gap, const pzOrientation2D& orientation)
    : mEssentials(essentials),
      mText(pzElementIndex::storing("pzStrokeTextData", kDataFile, __LINE__, [&text] { return text; })), mFont(font),
      mDoRepeat(doRepeat), mGap(gap), mOrientation(orientation)
{
}

pzStrokeEssentials pzStrokeTextData::getEssentials(std::int32_t index) const
{
    // __LINE__ is passed from the getter, since inside checkIndex it would name the helper's own
    // line. The check must come first: the branch below treats whatever is not kUserDefined as a
    // catalogue index.
    checkIndex(index, "getEssentials", __LINE__);
    return isUser(index) ? mEssentials : getPredefinedEssentials(index);
}

pzString pzStrokeTextData::getText(std::int32_t index) const
{
    checkIndex(index, "getText", __LINE__);
    return isUser(index) ? mText : getPredefinedText(index);
}

pzFont pzStrokeTextData::getFont(std::int32_t index) const
{
    checkIndex(index, "getFont", __LINE__);
    return isUser(index) ? mFont : getPredefinedFont(index);
}

bool pzStrokeTextData::getDoRepeat(std::int32_t index) const
{
    checkIndex(index, "getDoRepeat", __LINE__);
    return isUser(index) ? mDoRepeat : getPredefinedDoRepeat(index);
}

double pzStrokeTextData::getGap(std::int32_t index) const
{
    checkIndex(index, "getGap", __LINE__);
    return isUser(index) ? mGap : getPredefinedGap(index);
}

pzOrientation2D pzStrokeTextData::getOrientation(std::int32_t index) const
{
    checkIndex(index, "getOrientation", __LINE__);
    return isUser(index) ? mOrientation : getPredefinedOrientation(index);
}

// Catalogue strokes answer true without asking their essentials; a user stroke depends on
// mEssentials.
bool pzStrokeTextData::hasStroke(std::int32_t index) const
{
    checkIndex(index, "hasStroke", __LINE__);
    return isUser(index) ? mEssentials.hasStroke() : true;
}

// Does not run checkIndex, so an index outside the table yields a plain pzString() where getText
// would report it.
pzString pzStrokeTextData::getPredefinedText(std::int32_t index)
{
    return isPredefined(index) ? pzString(kEntries[static_cast<std::size_t>(index)].text) : pzString();
}

// The gap is compared through pzMath::isEqual0001, the other members through their own ==.
bool pzStrokeTextData::operator==(const pzStrokeTextData& other) const
{
    return mEssentials == other.mEssentials && mText == other.mText && mFont == other.mFont &&
           mDoRepeat == other.mDoRepeat && mOrientation == other.mOrientation &&
           pzMath::isEqual0001(mGap, other.mGap);
}

pzString pzStrokeTextData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        // The order of these calls is the order of the output, and it differs from the declaration
        // order: the font follows the gap.
        w.nest(mEssentials);
        w.variable(L"pzString", L"mText    ", mText);
        w.variable(L"tBool   ", L"mDoRepeat", mDoRepeat);
        w.variable(L"tReal   ", L"mGap     ", mGap);
        w.nest(mFont);
        w.nest(mOrientation);
    });
}

} // namespace Trelvin
