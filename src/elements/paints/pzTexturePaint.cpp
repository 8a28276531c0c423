/*
 * Supplies the bytes and dimensions of RGB textures, from stored data or from a pattern computed
 * on demand. For a predefined index, getData passes through getPredefinedData, which sizes the
 * buffer, to generatePattern, which derives a motif, a cell size and two colours from the index
 * and blends them pixel by pixel. For kUserDefined the stored bytes are copied, and the width is
 * worked out from their number. The result depends on the index alone, so repeated requests give
 * equal pixels.
 */
#include "elements/paints/pzTexturePaint.h"

#include <cmath>
#include <string>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzTexturePaintData";

// Takes the line before the operation, the reverse of pzElementIndex::check, so the two are
// swapped in the call.
void checkIndex(std::int32_t index, std::uint32_t line, const char* operation)
{
    pzElementIndex::check(index, pzTexturePaint::kNumOfPredefinedTextures, operation, kDataFile, line);
}

constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedTextures", pzTexturePaint::kNumOfPredefinedTextures},
    {L"kUserDefined", pzElementIndex::kUserDefined},
};

// ---- the predefined colour patterns ----
// Pattern k combines one of eight motifs (k % 8), a cell size of 4, 8, 16 or 32 pixels
// ((k / 8) % 4) and two colours whose hues step around the circle with k, so that all 64
// differ. Every cell size divides 64, so each texture tiles without a seam.
struct Rgb {
    std::uint8_t r, g, b;
};

constexpr std::int32_t kSide = pzTexturePaintData::kPredefinedTextureWidth;
constexpr std::int32_t kMotifs = 8;
constexpr std::int32_t kCellSizes = 4;
constexpr std::int32_t kHueStep = 37;   // prime to 360: 64 different hues

// Expects 0 to 1 and rounds to nearest: 0.95 gives 242.25, hence 242. A larger value would not fit
// the byte.
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::lround(v * 255.0)); }

// Hue in degrees, saturation and value from 0 to 1.
Rgb fromHsv(std::int32_t hue, double s, double v)
{
    // The hue must not be negative, as % would keep the sign. Hue 37 with s 0.55 and v 0.95 gives
    // h = 0.617, sector 0, p = 0.4275 and t = 0.7497, hence the colour 242, 191, 109.
    const double h = static_cast<double>(hue % 360) / 60.0;
    const auto sector = static_cast<std::int32_t>(h);
    const double f = h - sector;
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // h stays below 6, so default stands for sector 5.
    switch (sector) {
    case 0: return {channel(v), channel(t), channel(p)};
    case 1: return {channel(q), channel(v), channel(p)};
    case 2: return {channel(p), channel(v), channel(t)};
    case 3: return {channel(p), channel(q), channel(v)};
    case 4: return {channel(t), channel(p), channel(v)};
    default: return {channel(v), channel(p), channel(q)};
    }
}

// The share of the second colour at a pixel, from 0 to 1.
double motif(std::int32_t kind, std::int32_t cell, std::int32_t x, std::int32_t y)
{
    const std::int32_t half = cell / 2;
    // Offsets from the middle of the cell; for a cell of 8 they run from -4 to 3.
    const std::int32_t cx = x % cell - half, cy = y % cell - half;
    switch (kind) {
    case 0: return (y / half) % 2;                                   // horizontal stripes
    case 1: return (x / half) % 2;                                   // vertical stripes
    case 2: return ((x + y) / half) % 2;                             // diagonal stripes
    case 3: return ((x / half) + (y / half)) % 2;                    // checkerboard
    // For a cell of 8 the limit is 4 * 4 / 2 = 8, so offset (2, 2) is inside and (3, 0) is
    // outside.
    case 4: return cx * cx + cy * cy <= half * half / 2 ? 1 : 0;     // dots
    case 5: return std::abs(cx) + std::abs(cy) < half ? 1 : 0;      // diamonds
    // The one motif with fractional shares. For a cell of 8, row 0 gives 1, row 4 gives 0 and row
    // 7 gives 0.75; the cast prevents integer division.
    case 6: return std::abs(y % cell - half) / static_cast<double>(half);   // soft bands
    // Adding kSide keeps the dividend positive, as x - y can fall to -63. It does not shift the
    // stripes, because 64 / half is even for all four cell sizes.
    default: return ((x - y + kSide) / half) % 2;                    // the other diagonal
    }
}

void generatePattern(std::int32_t index, std::vector<std::uint8_t>& out)
{
    const std::int32_t kind = index % kMotifs;
    // Index 13 gives motif 5 and 4 << 1 = 8 pixels; index 32 is back at 4 pixels.
    const std::int32_t cell = 4 << ((index / kMotifs) % kCellSizes);
    const Rgb first = fromHsv(index * kHueStep, 0.55, 0.95);
    // index / 32 is an integer division: the value is 0.45 up to index 31 and 0.55 from 32, where
    // motifs and cell sizes start to repeat.
    const Rgb second = fromHsv(index * kHueStep + 150, 0.75, 0.45 + 0.1 * (index / 32));
    std::size_t i = 0;
    for (std::int32_t y = 0; y < kSide; ++y) {
        for (std::int32_t x = 0; x < kSide; ++x) {
            const double t = motif(kind, cell, x, y);
            const auto mix = [t](std::uint8_t a, std::uint8_t b) {
                // b - a is computed as int and may be negative: from 200 to 100 at t = 0.25 gives
                // 175.
                return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
            };
            out[i++] = mix(first.r, second.r);
            out[i++] = mix(first.g, second.g);
            out[i++] = mix(first.b, second.b);
        }
    }
}
} // namespace

const pzElementLayout pzTexturePaintTraits::kLayout = {
    "pzTexturePaint", "pzTexturePaint", "pzTexturePaintInfo", L"mTextureIndex",
    pzTexturePaint::kNumOfPredefinedTextures, kConstants, std::size(kConstants), nullptr, nullptr};

// ---- pzTexturePaintData ---------------------------------------------------------------

pzTexturePaintData::pzTexturePaintData() = default;

pzTexturePaintData::pzTexturePaintData(const std::vector<std::uint8_t>& data)
    : mData(pzElementIndex::storing("pzTexturePaintData", kDataFile, __LINE__, [&data] { return data; }))
{
}

pzTexturePaintData::~pzTexturePaintData() = default;

// True for each accepted index, even for a user texture without bytes.
bool pzTexturePaintData::hasPaint(std::int32_t index) const
{
    checkIndex(index, __LINE__, "hasPaint");
    return true;
}

std::int32_t pzTexturePaintData::getDataSize(std::int32_t index) const
{
    checkIndex(index, __LINE__, "getDataSize");
    return index == pzElementIndex::kUserDefined ? static_cast<std::int32_t>(mData.size())
                                                  : getPredefinedDataSize(index);
}

std::int32_t pzTexturePaintData::getWidth(std::int32_t index) const
{
    checkIndex(index, __LINE__, "getWidth");
    if (index != pzElementIndex::kUserDefined)
        return getPredefinedWidth(index);
    // A user texture is square: width x width pixels of three bytes.
    auto side = static_cast<std::int32_t>(std::sqrt(static_cast<double>(mData.size() / 3)));
    // The two loops correct a root that came out too small or too large. 100 bytes hold 33 pixels,
    // so the side is 5: 75 bytes fit, while 6 would need 108. The remaining 25 bytes still count
    // in getDataSize. Without data the side is 0.
    while ((side + 1) * (side + 1) * 3 <= static_cast<std::int32_t>(mData.size()))
        ++side;
    while (side > 0 && side * side * 3 > static_cast<std::int32_t>(mData.size()))
        --side;
    return side;
}

std::int32_t pzTexturePaintData::getHeight(std::int32_t index) const
{
    checkIndex(index, __LINE__, "getHeight");
    return index == pzElementIndex::kUserDefined ? getWidth(index) : getPredefinedHeight(index);
}

std::int32_t pzTexturePaintData::getBitsPerComponent(std::int32_t index) const
{
    checkIndex(index, __LINE__, "getBitsPerComponent");
    return kPredefinedTextureBitsPerComponent;
}

void pzTexturePaintData::getData(std::int32_t index, std::vector<std::uint8_t>& out) const
{
    checkIndex(index, __LINE__, "getData");
    if (index == pzElementIndex::kUserDefined)
        out = mData;
    else
        getPredefinedData(index, out);
}

void pzTexturePaintData::getPredefinedData(std::int32_t index, std::vector<std::uint8_t>& out)
{
    // Must come before generatePattern, which writes by subscript and does not grow the list;
    // earlier contents are dropped.
    out.assign(static_cast<std::size_t>(kPredefinedDataSize), 0);
    generatePattern(index, out);
}

pzString pzTexturePaintData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                       std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (w.doConstants()) {
            w.constant(L"tSInt", L"kPredefinedDataSize", kPredefinedDataSize);
            w.constant(L"tSInt", L"kPredefinedTextureWidth", kPredefinedTextureWidth);
            w.constant(L"tSInt", L"kPredefinedTextureHeight", kPredefinedTextureHeight);
            w.constant(L"tSInt", L"kPredefinedTextureBitsPerComponent", kPredefinedTextureBitsPerComponent);
        }
        // Writes the stored bytes, not generated pixels.
        if (w.doVariables())
            w.variable(L"tUInt8", L"mData", mData);
    });
}

} // namespace Trelvin
