#pragma once

#include <cstdint>
#include <string>

namespace Trelvin {
class pzRect2D;
}

// Where a picture lands inside a target rectangle: its drawn size (cropped, reduced,
// enlarged, stretched or tiled), its place (one of nine alignment positions) and, for
// tiling, the anchor tile. A plain value class: no error, no platform calls. Rectangles
// as four floats are left, top, right, bottom with y growing downwards.
class pzImageMapping {
public:
    static constexpr const wchar_t* kClassName = L"pzImageMapping";
    static constexpr std::int16_t kCrop = 1;             // draw at source size
    static constexpr std::int16_t kReduce = 2;           // shrink to fit, never grow
    static constexpr std::int16_t kEnlarge = 3;          // grow to fill, never shrink
    static constexpr std::int16_t kReduceOrEnlarge = 4;  // fit the target
    static constexpr std::int16_t kTile = 5;             // repeat the picture at source size

    pzImageMapping();
    explicit pzImageMapping(const pzImageMapping* other);

    void set(const pzImageMapping* other);   // none: the defaults
    void setDefaults();

    std::int32_t getSourceWidth() const { return mSourceWidth; }
    std::int32_t getSourceHeight() const { return mSourceHeight; }
    void setSourceWidth(std::int32_t width) { mSourceWidth = width; }
    void setSourceHeight(std::int32_t height) { mSourceHeight = height; }
    double getDestinationWidth() const { return mDestWidth; }
    double getDestinationHeight() const { return mDestHeight; }
    double getAnchorWidth() const { return mAnchorWidth; }
    double getAnchorHeight() const { return mAnchorHeight; }
    void getDestinationRect(float* rect) const;
    void getAnchorRect(float* rect) const;
    Trelvin::pzRect2D getDestinationRect() const;
    Trelvin::pzRect2D getAnchorRect() const;
    std::int16_t getAdjustment() const { return mAdjustment; }
    void setAdjustment(std::int16_t adjustment) { mAdjustment = adjustment; }
    std::int16_t getLocation() const { return mLocation; }
    void setLocation(std::int16_t location) { mLocation = location; }
    bool getIsProportional() const { return mIsProportional; }
    void setIsProportional(bool isProportional) { mIsProportional = isProportional; }
    bool isTiled() const { return mAdjustment == kTile; }
    std::int32_t getNumOfRows() const;
    std::int32_t getNumOfColumns() const;

    // Destination and anchor from the target, the source size, the adjustment, the
    // location and the proportional flag.
    void setUpDestinationRect(const float* target);
    // Tiling with a given tile rectangle, placed in the target by the location.
    void setUpDestinationRect(const float* target, const float* anchor, std::int16_t location);

    void dump(std::int16_t level, const std::wstring& path) const;

private:
    float mDestLeft = 0.0F;
    float mDestTop = 0.0F;
    float mDestWidth = -1.0F;
    float mDestHeight = -1.0F;
    float mAnchorLeft = 0.0F;
    float mAnchorTop = 0.0F;
    float mAnchorWidth = -1.0F;
    float mAnchorHeight = -1.0F;
    std::int32_t mSourceWidth = -1;
    std::int32_t mSourceHeight = -1;
    std::int16_t mAdjustment = kReduceOrEnlarge;
    std::int16_t mLocation = 5;
    bool mIsProportional = false;
};
