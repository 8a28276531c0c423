/*
 * Describes bitmap patterns as small cells of one bit per pixel, one byte per row, taken from a
 * constant table or from a stored mask. pzPatternBitmap holds the index and passes it to its info
 * and data parts with every query; the parts do not know the index themselves. The user-defined
 * index selects the stored name, description and mask, a predefined index selects generated texts
 * and table rows, and any other index throws. User-defined masks come in ready-made or are built
 * by cellMask from a list of cells or a string.
 */
#include "elements/paints/pzPatternBitmap.h"

#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

#include <array>
#include <string>

namespace Trelvin {

namespace {
using Rows = std::array<std::uint8_t, 8>;

// The 64 predefined cells, rows 0 to 7; a 0 bit is painted.
constexpr std::array<Rows, 64> kPredefinedRows = {{
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}, {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},
    {0x00, 0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44}, {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22},
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}, {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD},
    {0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF}, {0x55, 0xFF, 0xBB, 0xFF, 0x55, 0xFF, 0xEE, 0xFF},
    {0x77, 0xFF, 0x55, 0xFF, 0x77, 0xFF, 0x55, 0xFF}, {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF},
    {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}, {0xFF, 0xFF, 0xFF, 0xEE, 0xFF, 0xFF, 0xFF, 0xEE},
    {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE},
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88}, {0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66},
    {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77}, {0x7C, 0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E},
    {0xFC, 0xF9, 0xF3, 0xE7, 0xCF, 0x9F, 0x3F, 0x7E}, {0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F},
    {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}, {0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC},
    {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE}, {0x1F, 0x8F, 0xC7, 0xE3, 0xF1, 0xF8, 0x7C, 0x3E},
    {0x3F, 0x9F, 0xCF, 0xE7, 0xF3, 0xF9, 0xFC, 0x7E}, {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE},
    {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F}, {0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F},
    {0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55}, {0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B},
    {0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF}, {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55},
    {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF},
    {0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77}, {0x00, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F},
    {0xB1, 0x30, 0x03, 0x1B, 0xB8, 0xC0, 0x0C, 0x8D}, {0x9F, 0xF9, 0xC9, 0x4E, 0x7E, 0xE7, 0xE4, 0x9C},
    {0xDF, 0xFB, 0xBF, 0xFD, 0xEF, 0x7F, 0xF7, 0xFE}, {0x6F, 0x9F, 0xF9, 0xF6, 0x6F, 0x9F, 0xF9, 0xF6},
    {0x77, 0xEB, 0xDD, 0xBE, 0x77, 0xFF, 0x55, 0xFF}, {0xDF, 0xAF, 0x77, 0x77, 0x77, 0x77, 0xFA, 0xFD},
    {0x55, 0xFF, 0x7F, 0xFF, 0x77, 0xFF, 0x7F, 0xFF}, {0xDF, 0xBF, 0x7F, 0xFF, 0xF7, 0xFB, 0xFD, 0xFF},
    {0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0, 0xF0, 0xF0}, {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0x00, 0x77, 0x77, 0x77, 0x00, 0x77, 0x77, 0x77}, {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE},
    {0x7D, 0xBB, 0xD7, 0xEF, 0xD7, 0xBB, 0x7D, 0xFE}, {0x7F, 0x7F, 0xBE, 0xC1, 0xF7, 0xF7, 0xEB, 0x1C},
    {0x7E, 0xBD, 0xDB, 0xE7, 0xEF, 0xDF, 0xBF, 0x7F}, {0xBF, 0x5F, 0xFF, 0xFF, 0xFB, 0xF5, 0xFF, 0xFF},
    {0x88, 0x76, 0x70, 0x70, 0x88, 0x67, 0x07, 0x07}, {0x0E, 0x07, 0x93, 0x39, 0x70, 0xE0, 0xC9, 0x9C},
    {0x40, 0xFF, 0x40, 0x40, 0x4F, 0x4F, 0x4F, 0x4F}, {0x00, 0x7F, 0x7F, 0x7F, 0x00, 0xF7, 0xF7, 0xF7},
    {0xEF, 0xDF, 0xAB, 0x55, 0x00, 0xFD, 0xFB, 0xF7}, {0xFF, 0xF7, 0xEB, 0xD5, 0xAA, 0xD5, 0xEB, 0xF7},
    {0xAA, 0x5F, 0xBF, 0xBF, 0xAA, 0xF5, 0xFB, 0xFB}, {0x7D, 0xBB, 0xC6, 0xBB, 0x7D, 0xFE, 0xFE, 0xFE},
}};

constexpr std::int32_t kCellSize = 8;

// An index that passes goes straight into kPredefinedRows, so kNumOfPredefinedPatterns must not
// exceed the 64 cells of that table.
bool isPredefined(std::int32_t index) { return index >= 0 && index < pzPatternBitmap::kNumOfPredefinedPatterns; }

// Being noreturn, it lets callers go on after a failed test without a dummy return value. The line
// is passed in so that the error points at the caller's check and not at this helper.
[[noreturn]] void throwIndex(std::uint32_t line, const char* operation, const pzString& detail)
{
    throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, line, operation, __FILE__, detail);
}

// Lets through the catalogue indices and kUserDefined. Callers can therefore treat every index
// that is not kUserDefined as a valid table position afterwards.
void checkIndex(std::int32_t index, std::uint32_t line, const char* operation)
{
    if (index != pzPatternBitmap::kUserDefined && !isPredefined(index))
        throwIndex(line, operation, pzString(std::to_wstring(index)));
}

// Bits of one 8 x 8 cell from a repeated list: a "0" cell is left unpainted (bit set).
template <class IsUnpainted>
std::vector<std::uint8_t> cellMask(std::size_t length, IsUnpainted isUnpainted)
{
    std::vector<std::uint8_t> mask(kCellSize, 0);
    // An empty list leaves every bit 0, a fully painted cell. Returning here also keeps the
    // remainder below from dividing by zero.
    if (length == 0)
        return mask;
    // Cells are counted row by row and the list starts over when it runs out, without restarting
    // at each row; column 0 is the highest bit. For the string "011" the unpainted positions are
    // 0, 3, 6, 9, 12 and so on, so row 0 sets columns 0, 3 and 6 (0x92) and row 1 sets columns 1,
    // 4 and 7 (0x49). A list longer than 64 entries is read only up to the 64th.
    for (std::size_t r = 0; r < kCellSize; ++r)
        for (std::size_t c = 0; c < kCellSize; ++c)
            if (isUnpainted((kCellSize * r + c) % length))
                mask[r] = static_cast<std::uint8_t>(mask[r] | (0x80u >> c));
    return mask;
}
} // namespace

// ---- pzPatternBitmapInfo --------------------------------------------------------------

pzString pzPatternBitmapInfo::getName(std::int32_t index) const
{
    // The check runs first, so a bad index throws here, although getPredefinedName would answer it
    // with the default name.
    checkIndex(index, __LINE__, "getName");
    return index == pzPatternBitmap::kUserDefined ? getStoredName() : getPredefinedName(index);
}

pzString pzPatternBitmapInfo::getDescription(std::int32_t index) const
{
    checkIndex(index, __LINE__, "getDescription");
    return index == pzPatternBitmap::kUserDefined ? getStoredDescription() : getPredefinedDescription(index);
}

pzString pzPatternBitmapInfo::getPredefinedName(std::int32_t index)
{
    // The two special names are tested before the general case, which would otherwise give these
    // patterns a numbered name.
    if (index == pzPatternBitmap::kTransparent)
        return pzString(L"Transparent");
    if (index == pzPatternBitmap::kBlack)
        return pzString(L"Black");
    if (!isPredefined(index))
        return pzString(kDefaultName);
    // The number is the index itself, counted from zero: index 63 becomes "Pattern 63".
    return pzString(L"Pattern " + std::to_wstring(index));
}

// The index is ignored: all patterns share one default description, and none is rejected.
pzString pzPatternBitmapInfo::getPredefinedDescription(std::int32_t) { return pzString(kDefaultDescription); }

pzString pzPatternBitmapInfo::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                              std::int32_t indentLevel, const pzString& path) const
{
    return serializeInfo(target, flags, depth, indentLevel, path, __FILE__);
}

// ---- pzPatternBitmapData --------------------------------------------------------------

pzPatternBitmapData::pzPatternBitmapData() = default;

// The mask is kept at the length given, and that length is what the size queries report for a
// user-defined pattern.
pzPatternBitmapData::pzPatternBitmapData(const std::vector<std::uint8_t>& mask) : mMask(mask) {}

// Only 0 leaves a cell unpainted; any other value, negative ones included, paints it. The list {0,
// 1} sets every even column and gives eight rows of 0xAA.
pzPatternBitmapData::pzPatternBitmapData(const std::vector<std::int32_t>& cells)
    : mMask(cellMask(cells.size(), [&cells](std::size_t i) { return cells[i] == 0; }))
{
}

pzPatternBitmapData::pzPatternBitmapData(const pzString& cells)
{
    const std::wstring text = cells.getWString();
    // Every character takes up a cell, and all but '0' paint it, so a space or a separator in the
    // string counts as a painted cell and shifts the ones after it.
    mMask = cellMask(text.size(), [&text](std::size_t i) { return text[i] == L'0'; });
}

pzPatternBitmapData::~pzPatternBitmapData() = default;

std::int32_t pzPatternBitmapData::getWidth(std::int32_t index) const
{
    checkIndex(index, __LINE__, "getWidth");
    // The number of mask bytes serves as the width, as it does for the height: the eight bytes
    // built by cellMask give 8 by 8.
    return index == pzPatternBitmap::kUserDefined ? static_cast<std::int32_t>(mMask.size())
                                                   : getPredefinedWidth(index);
}

std::int32_t pzPatternBitmapData::getHeight(std::int32_t index) const
{
    checkIndex(index, __LINE__, "getHeight");
    return index == pzPatternBitmap::kUserDefined ? static_cast<std::int32_t>(mMask.size())
                                                   : getPredefinedHeight(index);
}

std::int32_t pzPatternBitmapData::getDataSize(std::int32_t index) const
{
    checkIndex(index, __LINE__, "getDataSize");
    // One byte holds one row, so the mask length is the size in bytes as well as the number of
    // elements that getElement accepts.
    return index == pzPatternBitmap::kUserDefined ? static_cast<std::int32_t>(mMask.size())
                                                   : getPredefinedDataSize(index);
}

std::int32_t pzPatternBitmapData::getNumOfElements(std::int32_t index) const
{
    checkIndex(index, __LINE__, "getNumOfElements");
    return index == pzPatternBitmap::kUserDefined ? static_cast<std::int32_t>(mMask.size())
                                                   : getPredefinedNumOfElements(index);
}

std::uint8_t pzPatternBitmapData::getElement(std::int32_t index, std::uint32_t n) const
{
    checkIndex(index, __LINE__, "getElement");
    if (index != pzPatternBitmap::kUserDefined)
        return getPredefinedElement(index, n);
    // Positions do not wrap here, unlike the cells in cellMask. An empty mask rejects every n, and
    // the message carries the mask size followed by n, such as "8 9".
    if (n >= mMask.size())
        throwIndex(__LINE__, "getElement", pzString(std::to_wstring(mMask.size()) + L" " + std::to_wstring(n)));
    return mMask[n];
}

std::uint8_t pzPatternBitmapData::getPredefinedElement(std::int32_t index, std::uint32_t n)
{
    // Both tests must pass before the table is read, because the array access below has no bounds
    // check of its own. As a static function it can be called without the index check in
    // getElement.
    if (n >= static_cast<std::uint32_t>(kPredefinedPatternNumOfElements) || !isPredefined(index))
        throwIndex(__LINE__, "getPredefinedElement", pzString(std::to_wstring(n)));
    return kPredefinedRows[static_cast<std::size_t>(index)][n];
}

void pzPatternBitmapData::getData(std::int32_t index, std::vector<std::uint8_t>& out) const
{
    checkIndex(index, __LINE__, "getData");
    if (index == pzPatternBitmap::kUserDefined) {
        // Replaces whatever the caller's vector held, as the assign below does for table rows, so
        // one vector can be reused for several patterns.
        out = mMask;
        return;
    }
    // Only catalogue indices get this far: checkIndex has thrown for unknown ones, and the
    // user-defined case has returned.
    const Rows& rows = kPredefinedRows[static_cast<std::size_t>(index)];
    out.assign(rows.begin(), rows.end());
}

bool pzPatternBitmapData::hasPaint(std::int32_t index) const
{
    // The mask plays no part in the answer, so a cell with every bit unpainted still reports
    // paint. The check remains so that a bad index throws as it does in the other queries.
    checkIndex(index, __LINE__, "hasPaint");
    return true;
}

pzString pzPatternBitmapData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const
{
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, __FILE__,
        [](const pzSerialize& out, pzStreamStringOut& s) {
            out.addConstant(s, pzString("tSInt"), pzString("kPredefinedPatternNumOfElements"),
                            kPredefinedPatternNumOfElements);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            // Writes the stored mask, not the table rows of a predefined pattern, since the index
            // is known only to the owning pzPatternBitmap.
            out.addVariable(s, pzString("tUInt8"), pzString("mMask"), mMask);
        });
}

// ---- pzPatternBitmap ------------------------------------------------------------------

pzPatternBitmap::pzPatternBitmap(std::int32_t index) : mPatternIndex(index)
{
    // Stricter than checkIndex, which also accepts kUserDefined: a user-defined pattern needs data
    // and has to come through the other constructors. Throwing here means that no object with an
    // unknown index comes into being.
    if (!isPredefined(index))
        throwIndex(__LINE__, "pzPatternBitmap", pzString(std::to_wstring(index)));
}

// The index is fixed to kUserDefined, which makes later queries read the name, description and
// data given here and not the catalogue.
pzPatternBitmap::pzPatternBitmap(const pzPatternBitmapData& data, const pzString& name, const pzString& description)
    : mPatternIndex(kUserDefined), mInfo(name, description), mData(data)
{
}

pzPatternBitmap::pzPatternBitmap(const pzPatternBitmapData& data, const pzPatternBitmapInfo& info)
    : mPatternIndex(kUserDefined), mInfo(info), mData(data)
{
}

pzPatternBitmap::~pzPatternBitmap() = default;

// Compares the index and the stored parts without looking up any rows, so two different catalogue
// indices are unequal whatever their cells look like.
bool pzPatternBitmap::operator==(const pzPatternBitmap& other) const
{
    return pzPatternABC::operator==(other) && mPatternIndex == other.mPatternIndex && mInfo == other.mInfo &&
           mData == other.mData;
}

// This and the following getters add the index that the parts lack; the range check happens inside
// the part.
bool pzPatternBitmap::hasPaint() const { return mData.hasPaint(mPatternIndex); }
pzString pzPatternBitmap::getName() const { return mInfo.getName(mPatternIndex); }
pzString pzPatternBitmap::getDescription() const { return mInfo.getDescription(mPatternIndex); }
std::int32_t pzPatternBitmap::getWidth() const { return mData.getWidth(mPatternIndex); }
std::int32_t pzPatternBitmap::getHeight() const { return mData.getHeight(mPatternIndex); }
std::int32_t pzPatternBitmap::getDataSize() const { return mData.getDataSize(mPatternIndex); }
std::int32_t pzPatternBitmap::getNumOfElements() const { return mData.getNumOfElements(mPatternIndex); }
std::uint8_t pzPatternBitmap::getElement(std::uint32_t n) const { return mData.getElement(mPatternIndex, n); }
void pzPatternBitmap::getData(std::vector<std::uint8_t>& out) const { mData.getData(mPatternIndex, out); }

pzString pzPatternBitmap::getBitmapDataAsHexString() const
{
    std::vector<std::uint8_t> bytes;
    getData(bytes);
    std::wstring text;
    for (std::uint8_t b : bytes)
        text.push_back(static_cast<wchar_t>(b));
    return pzString(text);
}

pzString pzPatternBitmap::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                    std::int32_t indentLevel, const pzString& path) const
{
    // Depth counts the levels still to be written, and 0 ends the descent with an empty string.
    if (depth == 0)
        return pzString();
    pzStreamStringOut stream;
    const pzSerialize out(target, flags, indentLevel);
    out.addOpenClass(stream, path, __FILE__);
    if (out.doAddConstants()) {
        out.addConstant(stream, pzString("tSInt"), pzString("kNumOfPredefinedPatterns"), kNumOfPredefinedPatterns);
        out.addConstant(stream, pzString("tSInt"), pzString("kUserDefined"), kUserDefined);
    }
    // Nested parts get one level less: called with depth 1, this writes its own index and hands 0
    // to the info, data and base parts.
    const std::int32_t inner = depth - 1;
    if (out.doAddVariables()) {
        out.addVariable(stream, pzString("tSInt"), pzString("mPatternIndex"), mPatternIndex);
        stream << mInfo.serialize(target, flags, inner, indentLevel + 1, out.getNewPath(path, __FILE__));
        stream << mData.serialize(target, flags, inner, indentLevel + 1, out.getNewPath(path, __FILE__));
    }
    // The base part is written even without variables, and it must come before the closing mark so
    // that it stays nested in this class.
    stream << pzPatternABC::serialize(target, flags, inner, indentLevel + 1, out.getNewPath(path, __FILE__));
    out.addCloseClass(stream);
    return stream.getString();
}

} // namespace Trelvin
