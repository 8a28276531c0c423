/*
 * Holds the table of predefined dash patterns and answers questions about a pattern by index. A
 * query on the data object checks the index, then reads the user's own segments for kUserDefined
 * or turns to the static getPredefined functions, which look into the table. Those static
 * functions can also be called directly, so they test the index themselves before touching the
 * table. The table is built on first use and shared by all callers as a constant.
 */
#include "elements/paints/pzStrokeDashing.h"

#include <array>
#include <vector>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzStrokeDashingData";

// A dot is 2 long, a dash 5, a long dash 10, every gap 2.
struct Pattern {
    const wchar_t* name;
    std::vector<double> segments;
};
// Position is the key: row n must describe the pattern whose constant is n, because callers
// subscript with the index directly. Reordering rows would silently change both names and lengths.
const std::array<Pattern, pzStrokeDashing::kNumOfPredefinedPatterns>& catalogue()
{
    // A function-local static is built once, on the first call, which avoids depending on the
    // order in which globals of different files are initialized. The longer stroke comes first
    // whatever the name says: DotDash is 5 drawn, 2 gap, 2 drawn, 2 gap, a cycle of 11.
    static const std::array<Pattern, pzStrokeDashing::kNumOfPredefinedPatterns> kPatterns = {{
        {L"Solid", {}},
        {L"Dot", {2, 2}},
        {L"Dash", {5, 2}},
        {L"LongDash", {10, 2}},
        {L"DotDash", {5, 2, 2, 2}},
        {L"DotLongDash", {10, 2, 2, 2}},
        {L"DashLongDash", {10, 2, 5, 2}},
        {L"DotDotDash", {5, 2, 2, 2, 2, 2}},
        {L"DotDotLongDash", {10, 2, 2, 2, 2, 2}},
    }};
    return kPatterns;
}

// Guards each subscript into the table; the array operator itself does no range check.
bool isPredefined(std::int32_t index)
{
    return pzElementIndex::isPredefined(index, pzStrokeDashing::kNumOfPredefinedPatterns);
}

pzString predefinedName(std::int32_t index)
{
    return isPredefined(index) ? pzString(catalogue()[static_cast<std::size_t>(index)].name)
                               : pzString(pzElementInfo::kDefaultName);
}

// Names are padded with blanks to the 15 characters of kDotDotLongDash, except the count in the
// first row, which is longer.
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedPatterns", pzStrokeDashing::kNumOfPredefinedPatterns},
    {L"kUserDefined   ", pzStrokeDashing::kUserDefined},
    {L"kSolid         ", pzStrokeDashing::kSolid},
    {L"kDot           ", pzStrokeDashing::kDot},
    {L"kDash          ", pzStrokeDashing::kDash},
    {L"kLongDash      ", pzStrokeDashing::kLongDash},
    {L"kDotDash       ", pzStrokeDashing::kDotDash},
    {L"kDotLongDash   ", pzStrokeDashing::kDotLongDash},
    {L"kDashLongDash  ", pzStrokeDashing::kDashLongDash},
    {L"kDotDotDash    ", pzStrokeDashing::kDotDotDash},
    {L"kDotDotLongDash", pzStrokeDashing::kDotDotLongDash},
};
} // namespace

const pzElementLayout pzStrokeDashingTraits::kLayout = {
    "pzStrokeDashing", "pzStrokeDashing", "pzStrokeDashingInfo", L"mDashPatternIndex",
    pzStrokeDashing::kNumOfPredefinedPatterns, kConstants, std::size(kConstants), predefinedName, nullptr};

// ---- pzStrokeDashingData ----------------------------------------------------------------

pzStrokeDashingData::pzStrokeDashingData(const std::vector<double>& segments, std::int32_t dashCap)
    : mSegments(pzElementIndex::storing("pzStrokeDashingData", kDataFile, __LINE__, [&segments] { return segments; })),
      mDashCap(dashCap)
{
}

// Unlike the static variant, which answers 0 outside the catalogue, this one passes the index
// through the check first.
std::uint32_t pzStrokeDashingData::getNumOfSegments(std::int32_t index) const
{
    pzElementIndex::check(index, pzStrokeDashing::kNumOfPredefinedPatterns, "getNumOfSegments", kDataFile, __LINE__);
    return index == pzElementIndex::kUserDefined ? static_cast<std::uint32_t>(mSegments.size())
                                                 : getPredefinedNumOfSegments(index);
}

double pzStrokeDashingData::getSegment(std::int32_t index, std::uint32_t n) const
{
    pzElementIndex::check(index, pzStrokeDashing::kNumOfPredefinedPatterns, "getSegment", kDataFile, __LINE__);
    // The two branches report a bad n differently: the catalogue branch raises its error under the
    // name getPredefinedSegment, while the user-defined branch hands copyAt the name getSegment.
    if (index != pzElementIndex::kUserDefined)
        return getPredefinedSegment(index, n);
    return pzElementIndex::copyAt(mSegments, n, "getSegment", kDataFile, __LINE__);
}

std::int32_t pzStrokeDashingData::getDashCap(std::int32_t index) const
{
    pzElementIndex::check(index, pzStrokeDashing::kNumOfPredefinedPatterns, "getDashCap", kDataFile, __LINE__);
    return index == pzElementIndex::kUserDefined ? mDashCap : getPredefinedDashCap(index);
}

std::uint32_t pzStrokeDashingData::getPredefinedNumOfSegments(std::int32_t index)
{
    return isPredefined(index) ? static_cast<std::uint32_t>(catalogue()[static_cast<std::size_t>(index)].segments.size())
                               : 0u;
}

double pzStrokeDashingData::getPredefinedSegment(std::int32_t index, std::uint32_t n)
{
    // Solid has 0 segments, so n >= 0 holds for every n and the call throws. For DotDotDash, with
    // 6 segments, n = 5 gives the last gap of 2 and n = 6 throws. The error detail carries n even
    // when the index is the cause.
    if (!isPredefined(index) || n >= getPredefinedNumOfSegments(index))
        pzElementIndex::throwOutOfRange("getPredefinedSegment", kDataFile, __LINE__,
                                        pzElementIndex::detail(std::int64_t{n}));
    return catalogue()[static_cast<std::size_t>(index)].segments[n];
}

bool pzStrokeDashingData::operator==(const pzStrokeDashingData& other) const
{
    return mSegments == other.mSegments && mDashCap == other.mDashCap;
}

pzString pzStrokeDashingData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const
{
    // Writes the stored segments and cap only; the lengths of a catalogue pattern do not appear,
    // as no index is known here.
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.variable(L"std::vector<tReal>", L"mSegments", mSegments);
        w.variable(L"tSInt", L"mDashCap", mDashCap);
    });
}

// ---- pzStrokeDashing --------------------------------------------------------------------

double pzStrokeDashing::calculatePhase(const std::vector<pzPoint2D>&, bool, std::uint32_t, std::uint32_t) const
{
    return 0.0;
}

} // namespace Trelvin
