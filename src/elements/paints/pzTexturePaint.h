#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaintConstants.h"
#include "elements/paints/pzTextureABC.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

struct pzTexturePaintTraits {
    static const pzElementLayout kLayout;
};

// Name and description of a colour texture; the predefined textures have neither.
class pzTexturePaintInfo : public pzKindInfo<pzTexturePaintTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The pixels of a colour texture: 8-bit red, green, blue per pixel, rows from the top.
// A predefined texture's pixels are made afresh on every request by a fixed generator
// (64 distinct 64 x 64 colour patterns), never stored.
class pzTexturePaintData {
public:
    static constexpr std::int32_t kPredefinedTextureWidth = 64;
    static constexpr std::int32_t kPredefinedTextureHeight = 64;
    static constexpr std::int32_t kPredefinedTextureBitsPerComponent = 8;
    static constexpr std::int32_t kPredefinedDataSize = 12288;   // 64 x 64 x 3

    pzTexturePaintData();
    explicit pzTexturePaintData(const std::vector<std::uint8_t>& data);
    pzTexturePaintData(const pzTexturePaintData&) = default;
    pzTexturePaintData& operator=(const pzTexturePaintData&) = default;
    virtual ~pzTexturePaintData();
    bool operator==(const pzTexturePaintData& other) const { return mData == other.mData; }
    bool operator!=(const pzTexturePaintData& other) const { return !(*this == other); }

    // Index: kUserDefined (the stored bytes) or 0..63; any other index throws.
    bool hasPaint(std::int32_t index) const;
    std::int32_t getDataSize(std::int32_t index) const;
    std::int32_t getWidth(std::int32_t index) const;
    std::int32_t getHeight(std::int32_t index) const;
    std::int32_t getBitsPerComponent(std::int32_t index) const;
    void getData(std::int32_t index, std::vector<std::uint8_t>& out) const;

    // No range check: called with 0..63 only. The list is made exactly 12288 bytes long.
    static void getPredefinedData(std::int32_t index, std::vector<std::uint8_t>& out);
    static std::int32_t getPredefinedDataSize(std::int32_t) { return kPredefinedDataSize; }
    static std::int32_t getPredefinedWidth(std::int32_t) { return kPredefinedTextureWidth; }
    static std::int32_t getPredefinedHeight(std::int32_t) { return kPredefinedTextureHeight; }
    static std::int32_t getPredefinedBitsPerComponent(std::int32_t) { return kPredefinedTextureBitsPerComponent; }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::vector<std::uint8_t> mData;
};

// A small RGB picture of the value classes: one of 64 predefined 64 x 64 colour patterns
// (the colour pattern fills of the retained paints) or a square texture with its own bytes.
// Misuse throws pzExceptionRuntime with kIndexOutOfRange.
class pzTexturePaint
    : public pzElementKind<pzTexturePaintTraits, pzTextureABC, pzTexturePaintInfo, pzTexturePaintData> {
public:
    static constexpr std::int32_t kNumOfPredefinedTextures = 64;
    // The element model's paint class id of textures.
    static constexpr std::int32_t kClassID = pzPaintConstants::kTexturePaint;

    explicit pzTexturePaint(std::int32_t index) : pzElementKind(index) {}
    pzTexturePaint(const pzTexturePaintData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzTexturePaint(const pzTexturePaintData& data, const pzTexturePaintInfo& info) : pzElementKind(data, info) {}

    std::int32_t getClassID() const override { return kClassID; }
    bool hasPaint() const override { return data().hasPaint(index()); }

    std::int32_t getTextureIndex() const { return index(); }
    void getData(std::vector<std::uint8_t>& out) const { data().getData(index(), out); }
    std::int32_t getDataSize() const { return data().getDataSize(index()); }
    std::int32_t getWidth() const { return data().getWidth(index()); }
    std::int32_t getHeight() const { return data().getHeight(index()); }
    std::int32_t getBitsPerComponent() const { return data().getBitsPerComponent(index()); }
    std::int32_t getBitsPerPixel() const { return getBitsPerComponent() * 3; }
    std::int32_t getBytesPerRow() const { return getWidth() * getBitsPerComponent() * 3 / 8; }
};

} // namespace Trelvin
