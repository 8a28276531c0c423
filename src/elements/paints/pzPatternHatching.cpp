/*
 * Answers what a line hatching looks like, either from a fixed catalogue of nine or from a stored
 * list of line families. Each getter first passes its index to checkIndex, then reads mItems for
 * the user-defined index or turns to a static getPredefined function for a catalogue one. The
 * table holds only counts and angles, because width, origin, offsets and dashing are the same
 * constants for all nine entries. The layout record and the serialize methods hand names and
 * values to the shared element code.
 */
#include "elements/paints/pzPatternHatching.h"

#include "base/pzMath.h"

#include <array>

namespace Trelvin {

namespace {
// Goes to the index checks as well as to the serializer, so changing the string affects both.
constexpr const char* kDataFile = "pzPatternHatchingData";
constexpr const char* kItemFile = "pzPatternHatchingDataItem";

// The rise of one over a run of two, to the precision the catalogue has always carried.
constexpr double kHalfSlope = 0.4636476;

// Angles are in radians. angle1 counts only when numOfItems is 2; the rows with fewer families
// leave it at 0.0 as a filler, not as a horizontal line.
struct Entry {
    std::uint32_t numOfItems;
    double angle0;
    double angle1;
};
// The pattern index is used directly as the row number, so the rows must stay in the order of the
// class constants. Adding a constant without a row still compiles: the array fills the missing row
// with zeros, which reads as a pattern of no lines. Positive angles rise to the right, negative
// ones fall.
constexpr std::array<Entry, pzPatternHatching::kNumOfPredefinedPatterns> kEntries = {{
    {0, 0.0, 0.0},                             // kTransparent
    {1, pzMath::kPi050, 0.0},                  // kVertical
    {1, 0.0, 0.0},                             // kHorizontal
    {1, pzMath::kPi025, 0.0},                  // kBottomLeftToTopRight
    {1, kHalfSlope, 0.0},                      // kBottomLeftToMiddleRight
    {1, -pzMath::kPi025, 0.0},                 // kTopLeftToBottomRight
    {1, -kHalfSlope, 0.0},                     // kTopLeftToMiddleRight
    {2, 0.0, pzMath::kPi050},                  // kHatch
    {2, -pzMath::kPi025, pzMath::kPi025},      // kDiagonalHatch
}};

// The trailing blanks are part of the names and bring each to 24 characters, the length of
// kNumOfPredefinedPatterns.
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedPatterns", pzPatternHatching::kNumOfPredefinedPatterns},
    {L"kUserDefined            ", pzPatternHatching::kUserDefined},
    {L"kTransparent            ", pzPatternHatching::kTransparent},
    {L"kVertical               ", pzPatternHatching::kVertical},
    {L"kHorizontal             ", pzPatternHatching::kHorizontal},
    {L"kBottomLeftToTopRight   ", pzPatternHatching::kBottomLeftToTopRight},
    {L"kBottomLeftToMiddleRight", pzPatternHatching::kBottomLeftToMiddleRight},
    {L"kTopLeftToBottomRight   ", pzPatternHatching::kTopLeftToBottomRight},
    {L"kTopLeftToMiddleRight   ", pzPatternHatching::kTopLeftToMiddleRight},
    {L"kHatch                  ", pzPatternHatching::kHatch},
    {L"kDiagonalHatch          ", pzPatternHatching::kDiagonalHatch},
};

// The test that does not throw, for the static functions, which answer a foreign index with zero
// instead of an error.
bool isPredefined(std::int32_t index)
{
    return pzElementIndex::isPredefined(index, pzPatternHatching::kNumOfPredefinedPatterns);
}

// The getter passes its own name and line, so that a report points to the getter and not to this
// helper.
void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzPatternHatching::kNumOfPredefinedPatterns, operation, kDataFile, line);
}

bool isUser(std::int32_t index) { return index == pzElementIndex::kUserDefined; }
} // namespace

// Keeps a pointer to kConstants, which must therefore have static lifetime. std::size counts the
// rows, so a new constant needs no change here.
const pzElementLayout pzPatternHatchingTraits::kLayout = {
    "pzPatternHatching", "pzPatternHatching", "pzPatternHatchingInfo", L"mPatternIndex",
    pzPatternHatching::kNumOfPredefinedPatterns, kConstants, std::size(kConstants), nullptr, nullptr};

// ---- pzPatternHatchingDataItem ----------------------------------------------------------

pzPatternHatchingDataItem::pzPatternHatchingDataItem()
    : pzPatternHatchingDataItem(1.0, pzMath::kPi050, pzPoint2D(0.0, 0.0), pzPoint2D(0.5, 0.5),
                                pzStrokeDashing(pzStrokeDashing::kSolid))
{
}

pzPatternHatchingDataItem::pzPatternHatchingDataItem(double lineWidth, double angle, const pzPoint2D& origin,
                                                     const pzPoint2D& offsets, const pzStrokeDashing& dashing)
    : mLineWidth(lineWidth), mAngle(angle), mOrigin(origin), mOffsets(offsets), mDashing(dashing)
{
}

// Angles are compared as plain numbers, so 0 and pi differ although lines at both run the same
// way. With the tolerance equality is not transitive: widths 1.0, 1.00008 and 1.00016 match
// pairwise in sequence, but the first and last do not.
bool pzPatternHatchingDataItem::operator==(const pzPatternHatchingDataItem& other) const
{
    return pzMath::isEqual0001(mLineWidth, other.mLineWidth) && pzMath::isEqual0001(mAngle, other.mAngle) &&
           mOrigin == other.mOrigin && mOffsets == other.mOffsets && mDashing == other.mDashing;
}

pzString pzPatternHatchingDataItem::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                              std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kItemFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.variable(L"tReal    ", L"mLineWidth", mLineWidth);
        w.variable(L"tReal    ", L"mAngle    ", mAngle);
        w.variable(L"pzPoint2D", L"mOrigin   ", mOrigin);
        w.variable(L"pzPoint2D", L"mOffsets  ", mOffsets);
        // The dashing is an element with its own serialize, so it is nested after the plain values
        // instead of being written as a variable.
        w.nest(mDashing);
    });
}

// ---- pzPatternHatchingData --------------------------------------------------------------

pzPatternHatchingData::pzPatternHatchingData(const pzPatternHatchingDataItem& item)
    : pzPatternHatchingData(std::vector<pzPatternHatchingDataItem>{item})
{
}

// The list is copied inside the lambda, so that storing runs the copy under this constructor's
// name, file and line. An empty list is accepted and gives a hatching of no families.
pzPatternHatchingData::pzPatternHatchingData(const std::vector<pzPatternHatchingDataItem>& items)
    : mItems(pzElementIndex::storing("pzPatternHatchingData", kDataFile, __LINE__, [&items] { return items; }))
{
}

const pzPatternHatchingDataItem& pzPatternHatchingData::item(std::uint32_t n, const char* operation,
                                                             std::uint32_t line) const
{
    // The check must come first because the vector's operator[] does not test its bound. With an
    // empty list no n passes. The returned reference lives only as long as mItems is unchanged, so
    // the getters return copies.
    pzElementIndex::checkPosition(mItems.size(), n, operation, kDataFile, line);
    return mItems[n];
}

std::uint32_t pzPatternHatchingData::getNumOfHatchings(std::int32_t index) const
{
    checkIndex(index, "getNumOfHatchings", __LINE__);
    return isUser(index) ? static_cast<std::uint32_t>(mItems.size()) : getPredefinedNumOfHatchings(index);
}

double pzPatternHatchingData::getLineWidth(std::int32_t index, std::uint32_t n) const
{
    checkIndex(index, "getLineWidth", __LINE__);
    // Only the user branch looks at n, through item; the outer checkIndex has already ruled out an
    // index that belongs to neither branch.
    return isUser(index) ? item(n, "getLineWidth", __LINE__).getLineWidth() : getPredefinedLineWidth(index, n);
}

double pzPatternHatchingData::getAngle(std::int32_t index, std::uint32_t n) const
{
    checkIndex(index, "getAngle", __LINE__);
    return isUser(index) ? item(n, "getAngle", __LINE__).getAngle() : getPredefinedAngle(index, n);
}

pzPoint2D pzPatternHatchingData::getOrigin(std::int32_t index, std::uint32_t n) const
{
    checkIndex(index, "getOrigin", __LINE__);
    return isUser(index) ? item(n, "getOrigin", __LINE__).getOrigin() : getPredefinedOrigin(index, n);
}

pzPoint2D pzPatternHatchingData::getOffsets(std::int32_t index, std::uint32_t n) const
{
    checkIndex(index, "getOffsets", __LINE__);
    return isUser(index) ? item(n, "getOffsets", __LINE__).getOffsets() : getPredefinedOffsets(index, n);
}

pzStrokeDashing pzPatternHatchingData::getDashing(std::int32_t index, std::uint32_t n) const
{
    checkIndex(index, "getDashing", __LINE__);
    return isUser(index) ? item(n, "getDashing", __LINE__).getDashing() : getPredefinedDashing(index, n);
}

bool pzPatternHatchingData::hasPaint(std::int32_t index) const
{
    // The answer does not depend on the index, but the check keeps a wrong one from passing
    // unnoticed, as in the getters.
    checkIndex(index, "hasPaint", __LINE__);
    return true;
}

std::uint32_t pzPatternHatchingData::getPredefinedNumOfHatchings(std::int32_t index)
{
    // The range test has to precede the cast, since a negative index would become a huge unsigned
    // position.
    return isPredefined(index) ? kEntries[static_cast<std::size_t>(index)].numOfItems : 0u;
}

double pzPatternHatchingData::getPredefinedAngle(std::int32_t index, std::uint32_t n)
{
    if (!isPredefined(index))
        return 0.0;
    const Entry& entry = kEntries[static_cast<std::size_t>(index)];
    // For kHatch, n 0 gives 0.0, n 1 gives pi/2 and n 2 falls back to 0.0. For kVertical, n 1
    // still gives pi/2, because the count of 1 keeps the filler angle1 out.
    return n == 1 && entry.numOfItems == 2 ? entry.angle1 : entry.angle0;
}

pzString pzPatternHatchingData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                          std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        // Families are written in list order, which also matters to operator==: the same families
        // in another order are a different hatching.
        for (const pzPatternHatchingDataItem& entry : mItems)
            w.nest(entry);
    });
}

} // namespace Trelvin
