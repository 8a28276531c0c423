#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaintConstants.h"
#include "elements/paints/pzPatternABC.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

struct pzPatternBitmapTraits {
    static const pzElementLayout kLayout;
};

// Name and description of a one-bit pattern; the predefined patterns answer their
// catalogue names and empty descriptions.
class pzPatternBitmapInfo : public pzKindInfo<pzPatternBitmapTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The row bytes of a one-bit pattern, one byte per row, the high bit leftmost. A 0 bit is
// painted in the paint's colour, a 1 bit is left alone (the image-mask convention).
class pzPatternBitmapData {
public:
    static constexpr std::int32_t kPredefinedPatternNumOfElements = 8;

    pzPatternBitmapData();
    explicit pzPatternBitmapData(const std::vector<std::uint8_t>& mask);
    // Cell values, repeated over the 8 x 8 cell in row order: 0 leaves a pixel unpainted.
    explicit pzPatternBitmapData(const std::vector<std::int32_t>& cells);
    // The same with characters: "0" leaves a pixel unpainted, any other character paints it.
    explicit pzPatternBitmapData(const pzString& cells);
    pzPatternBitmapData(const pzPatternBitmapData&) = default;
    pzPatternBitmapData& operator=(const pzPatternBitmapData&) = default;
    virtual ~pzPatternBitmapData();
    bool operator==(const pzPatternBitmapData& other) const { return mMask == other.mMask; }
    bool operator!=(const pzPatternBitmapData& other) const { return !(*this == other); }

    // Index: kUserDefined (the stored mask) or 0..63; any other index throws.
    std::int32_t getWidth(std::int32_t index) const;
    std::int32_t getHeight(std::int32_t index) const;
    std::int32_t getDataSize(std::int32_t index) const;
    std::int32_t getNumOfElements(std::int32_t index) const;
    std::uint8_t getElement(std::int32_t index, std::uint32_t n) const;
    void getData(std::int32_t index, std::vector<std::uint8_t>& out) const;
    bool hasPaint(std::int32_t index) const;

    static std::int32_t getPredefinedWidth(std::int32_t) { return kPredefinedPatternNumOfElements; }
    static std::int32_t getPredefinedHeight(std::int32_t) { return kPredefinedPatternNumOfElements; }
    static std::int32_t getPredefinedDataSize(std::int32_t) { return kPredefinedPatternNumOfElements; }
    static std::int32_t getPredefinedNumOfElements(std::int32_t) { return kPredefinedPatternNumOfElements; }
    // Row n of predefined pattern index; n of 8 or more throws.
    static std::uint8_t getPredefinedElement(std::int32_t index, std::uint32_t n);

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::vector<std::uint8_t> mMask;
};

// An 8 x 8 one-bit fill pattern: one of the 64 predefined patterns or a user-defined one.
// The devices build hatched fills from it; it keeps no colours. Misuse throws
// pzExceptionRuntime with kIndexOutOfRange.
class pzPatternBitmap
    : public pzElementKind<pzPatternBitmapTraits, pzPatternABC, pzPatternBitmapInfo, pzPatternBitmapData> {
public:
    static constexpr std::int32_t kTransparent = 0;
    static constexpr std::int32_t kBlack = 1;
    static constexpr std::int32_t kDarkGray = 5;
    static constexpr std::int32_t kGray = 6;
    static constexpr std::int32_t kLightGray = 7;
    static constexpr std::int32_t kNumOfPredefinedPatterns = 64;
    static constexpr std::int32_t kBitsPerComponent = 1;
    static constexpr std::int32_t kBitsPerPixel = 1;
    static constexpr std::int32_t kBytesPerRow = 1;
    // The element model's paint class id of the one-bit patterns.
    static constexpr std::int32_t kClassID = pzPaintConstants::kPatternBitmap;

    explicit pzPatternBitmap(std::int32_t index) : pzElementKind(index) {}
    pzPatternBitmap(const pzPatternBitmapData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzPatternBitmap(const pzPatternBitmapData& data, const pzPatternBitmapInfo& info) : pzElementKind(data, info) {}

    std::int32_t getClassID() const override { return kClassID; }
    bool hasPaint() const override { return data().hasPaint(index()); }

    std::int32_t getPatternIndex() const { return index(); }
    std::int32_t getWidth() const { return data().getWidth(index()); }
    std::int32_t getHeight() const { return data().getHeight(index()); }
    std::int32_t getDataSize() const { return data().getDataSize(index()); }
    std::int32_t getNumOfElements() const { return data().getNumOfElements(index()); }
    std::uint8_t getElement(std::uint32_t n) const { return data().getElement(index(), n); }
    void getData(std::vector<std::uint8_t>& out) const { data().getData(index(), out); }
    std::int32_t getBitsPerComponent() const { return kBitsPerComponent; }
    std::int32_t getBitsPerPixel() const { return kBitsPerPixel; }
    std::int32_t getBytesPerRow() const { return kBytesPerRow; }
    // One character per row byte, the character code being the byte itself.
    pzString getBitmapDataAsHexString() const;
};

} // namespace Trelvin
