/*
 * Supplies the values behind a plain line, taken either from a catalogue entry chosen by index or
 * from what the user stored. getEssentials and getDashing check the index first, then return the
 * stored member for kUserDefined and the matching static getPredefined function for the rest.
 * kLayout ties the class names, the constants table and the naming function together for the
 * shared element code. Comparison and serialization take no index and look only at the stored
 * members.
 */
#include "elements/paints/pzStrokeBasic.h"

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzStrokeBasicData";

// A new catalogue stroke needs a case here, a row in kConstants and a higher
// kNumOfPredefinedStrokes; without the case it would carry the default name.
pzString predefinedName(std::int32_t index)
{
    switch (index) {
    case pzStrokeBasic::kNone: return pzString(L"None");
    case pzStrokeBasic::kBasic: return pzString(L"Basic");
    default: return pzString(pzElementInfo::kDefaultName);
    }
}

// The trailing blanks belong to the names: they pad kNone and kBasic to the 12 characters of
// kUserDefined.
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedStrokes", pzStrokeBasic::kNumOfPredefinedStrokes},
    {L"kUserDefined", pzStrokeBasic::kUserDefined},
    {L"kNone       ", pzStrokeBasic::kNone},
    {L"kBasic      ", pzStrokeBasic::kBasic},
};

// The line comes in as a parameter because __LINE__ written in here would name this helper instead
// of the getter that was called.
void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzStrokeBasic::kNumOfPredefinedStrokes, operation, kDataFile, line);
}
} // namespace

const pzElementLayout pzStrokeBasicTraits::kLayout = {
    "pzStrokeBasic", "pzStrokeBasic", "pzStrokeBasicInfo", L"mStrokeIndex",
    pzStrokeBasic::kNumOfPredefinedStrokes, kConstants, std::size(kConstants), predefinedName, nullptr};

pzStrokeBasicData::pzStrokeBasicData()
    : mEssentials(pzStrokeEssentials::ordinary()), mDashing(pzStrokeDashing::kSolid)
{
}

pzStrokeBasicData::pzStrokeBasicData(const pzStrokeEssentials& essentials)
    : mEssentials(essentials), mDashing(pzStrokeDashing::kSolid)
{
}

pzStrokeBasicData::pzStrokeBasicData(const pzStrokeEssentials& essentials, const pzStrokeDashing& dashing)
    : mEssentials(essentials), mDashing(dashing)
{
}

pzStrokeEssentials pzStrokeBasicData::getEssentials(std::int32_t index) const
{
    checkIndex(index, "getEssentials", __LINE__);
    return index == pzElementIndex::kUserDefined ? mEssentials : getPredefinedEssentials(index);
}

pzStrokeDashing pzStrokeBasicData::getDashing(std::int32_t index) const
{
    checkIndex(index, "getDashing", __LINE__);
    return index == pzElementIndex::kUserDefined ? mDashing : getPredefinedDashing(index);
}

bool pzStrokeBasicData::hasStroke(std::int32_t index) const
{
    checkIndex(index, "hasStroke", __LINE__);
    // The catalogue answer is fixed and not derived from the essentials: kNone has thickness 0.0,
    // so asking its essentials would give false.
    return index == pzElementIndex::kUserDefined ? mEssentials.hasStroke() : true;
}

pzStrokeEssentials pzStrokeBasicData::getPredefinedEssentials(std::int32_t index)
{
    // The index is not checked here. Only kNone departs from the ordinary line, so any other
    // value, even one outside the catalogue, yields thickness 1.0.
    pzStrokeEssentials essentials = pzStrokeEssentials::ordinary();
    if (index == pzStrokeBasic::kNone)
        essentials.setLineThickness(0.0);
    return essentials;
}

pzStrokeDashing pzStrokeBasicData::getPredefinedDashing(std::int32_t) { return pzStrokeDashing(pzStrokeDashing::kSolid); }

bool pzStrokeBasicData::operator==(const pzStrokeBasicData& other) const
{
    return mEssentials == other.mEssentials && mDashing == other.mDashing;
}

pzString pzStrokeBasicData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.nest(mEssentials);
        w.nest(mDashing);
    });
}

} // namespace Trelvin
