/*
 * Works out where a picture lands in a target area. From the source size, the adjustment and the
 * location, setUpDestinationRect derives two rectangles: the destination, which is the area
 * covered, and the anchor, which is one copy of the picture. They coincide except when tiling,
 * where the anchor is a single tile. The rectangle getters and the tile counts read this stored
 * result, so the set-up must run first and again after a change to its inputs.
 */
#include "io/pzImageMapping.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "geometry/pzAlignment.h"
#include "geometry/pzRect2D.h"

#include <algorithm>
#include <cmath>

namespace {
// A right or bottom edge this close above a whole number stays on it.
constexpr float kEdgeTolerance = 0.001F;
// A target narrower than this has no room for a picture.
constexpr float kMinTarget = 0.001F;

// Rounds up, but forgives a small excess: 100.0005 stays 100, while 100.2 becomes 101.
float roundedEdge(float edge) {
    return Trelvin::pzMath::ceil(edge - kEdgeTolerance);
}

// Places a box of w x h inside the frame by the location; other locations leave the
// corner where it is.
void place(std::int16_t location, float frameLeft, float frameTop, float frameWidth, float frameHeight,
           float w, float h, float& left, float& top) {
    // A box larger than the frame gives a negative offset and hangs over both sides: a width of
    // 140 in a frame of 100 starting at 10 begins at -10.
    const float centreX = frameLeft + (frameWidth - w) * 0.5F;
    const float rightX = frameLeft + frameWidth - w;
    const float middleY = frameTop + (frameHeight - h) * 0.5F;
    const float bottomY = frameTop + frameHeight - h;
    switch (location) {
    case Trelvin::pzAlignment::kTopLeft: left = frameLeft; top = frameTop; break;
    case Trelvin::pzAlignment::kTopCenter: left = centreX; top = frameTop; break;
    case Trelvin::pzAlignment::kTopRight: left = rightX; top = frameTop; break;
    case Trelvin::pzAlignment::kCenterLeft: left = frameLeft; top = middleY; break;
    case Trelvin::pzAlignment::kCenterCenter: left = centreX; top = middleY; break;
    case Trelvin::pzAlignment::kCenterRight: left = rightX; top = middleY; break;
    case Trelvin::pzAlignment::kBottomLeft: left = frameLeft; top = bottomY; break;
    case Trelvin::pzAlignment::kBottomCenter: left = centreX; top = bottomY; break;
    case Trelvin::pzAlignment::kBottomRight: left = rightX; top = bottomY; break;
    default: break;
    }
}

// Counts the copies along one axis, a partly visible last one included: 250 over a source of 100
// gives 3. The epsilon keeps a tiny rounding excess over an exact multiple from adding a copy. An
// empty source gives 0, and modes other than tiling give 1.
std::int32_t tileCount(std::int32_t source, std::int16_t adjustment, float destination) {
    if (source < 1)
        return 0;
    if (adjustment != pzImageMapping::kTile)
        return 1;
    return static_cast<std::int32_t>(
        std::ceil(static_cast<double>(destination) / source - Trelvin::pzMath::kEpsilon));
}
} // namespace

// The member initialisers hold the defaults.
pzImageMapping::pzImageMapping() = default;

pzImageMapping::pzImageMapping(const pzImageMapping* other) {
    set(other);
}

void pzImageMapping::setDefaults() {
    *this = pzImageMapping();
}

void pzImageMapping::set(const pzImageMapping* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    *this = *other;
}

// Writes edges, not sizes: left, top, right, bottom. The pzRect2D form below passes width and
// height instead.
void pzImageMapping::getDestinationRect(float* rect) const {
    rect[0] = mDestLeft;
    rect[1] = mDestTop;
    rect[2] = mDestLeft + mDestWidth;
    rect[3] = mDestTop + mDestHeight;
}

void pzImageMapping::getAnchorRect(float* rect) const {
    rect[0] = mAnchorLeft;
    rect[1] = mAnchorTop;
    rect[2] = mAnchorLeft + mAnchorWidth;
    rect[3] = mAnchorTop + mAnchorHeight;
}

Trelvin::pzRect2D pzImageMapping::getDestinationRect() const {
    return Trelvin::pzRect2D(mDestLeft, mDestTop, mDestWidth, mDestHeight);
}

Trelvin::pzRect2D pzImageMapping::getAnchorRect() const {
    return Trelvin::pzRect2D(mAnchorLeft, mAnchorTop, mAnchorWidth, mAnchorHeight);
}

std::int32_t pzImageMapping::getNumOfRows() const {
    return tileCount(mSourceHeight, mAdjustment, mDestHeight);
}

std::int32_t pzImageMapping::getNumOfColumns() const {
    return tileCount(mSourceWidth, mAdjustment, mDestWidth);
}

// Takes the target as left, top, right, bottom. Only the right and bottom edges are rounded, so 10
// to 110.5 gives a width of 111 - 10 = 101.
void pzImageMapping::setUpDestinationRect(const float* target) {
    const float left = target[0];
    const float top = target[1];
    const float width = roundedEdge(target[2]) - left;
    const float height = roundedEdge(target[3]) - top;
    // With no source or no room, the sizes become 0 and the positions stay as they were. This test
    // also keeps a zero source size out of the divisions below.
    if (mSourceWidth == 0 || mSourceHeight == 0 || std::fabs(width) < kMinTarget || std::fabs(height) < kMinTarget) {
        mDestWidth = mDestHeight = mAnchorWidth = mAnchorHeight = 0.0F;
        return;
    }
    const auto sw = static_cast<float>(mSourceWidth);
    const auto sh = static_cast<float>(mSourceHeight);
    switch (mAdjustment) {
    case kCrop:
        mDestWidth = sw;
        mDestHeight = sh;
        break;
    case kReduce:
    case kEnlarge:
    case kReduceOrEnlarge:
        if (mIsProportional) {
            // The smaller ratio fits both sides: a 200 x 100 source in a 100 x 100 target gives
            // 0.5, so 100 x 50. Reducing caps the scale at 1. Enlarging never goes below 1, so the
            // same source stays 200 x 100 and overhangs the target.
            float s = std::min(width / sw, height / sh);
            if (mAdjustment == kReduce)
                s = std::min(s, 1.0F);
            else if (mAdjustment == kEnlarge)
                s = std::max(s, 1.0F);
            mDestWidth = s * sw;
            mDestHeight = s * sh;
        } else if (mAdjustment == kReduce) {
            mDestWidth = std::min(width, sw);
            mDestHeight = std::min(height, sh);
        } else if (mAdjustment == kEnlarge) {
            mDestWidth = std::max(width, sw);
            mDestHeight = std::max(height, sh);
        } else {
            mDestWidth = width;
            mDestHeight = height;
        }
        break;
    // The destination is the whole target, and the location places one tile of source size within
    // it. The early return skips the shared placement below, which would make the anchor equal to
    // the destination.
    case kTile:
        mDestLeft = left;
        mDestTop = top;
        mDestWidth = width;
        mDestHeight = height;
        mAnchorWidth = sw;
        mAnchorHeight = sh;
        place(mLocation, left, top, width, height, sw, sh, mAnchorLeft, mAnchorTop);
        return;
    // An unknown adjustment leaves both rectangles unchanged.
    default:
        return;
    }
    // This needs the destination size chosen above; the anchor then copies the finished rectangle.
    place(mLocation, left, top, width, height, mDestWidth, mDestHeight, mDestLeft, mDestTop);
    mAnchorLeft = mDestLeft;
    mAnchorTop = mDestTop;
    mAnchorWidth = mDestWidth;
    mAnchorHeight = mDestHeight;
}

// Sets up tiling with a tile size given by the caller, and overwrites the stored adjustment and
// location.
void pzImageMapping::setUpDestinationRect(const float* target, const float* anchor, std::int16_t location) {
    mDestLeft = target[0];
    mDestTop = target[1];
    mDestWidth = roundedEdge(target[2]) - target[0];
    mDestHeight = roundedEdge(target[3]) - target[1];
    mAnchorLeft = anchor[0];
    mAnchorTop = anchor[1];
    mAnchorWidth = roundedEdge(anchor[2]) - anchor[0];
    mAnchorHeight = roundedEdge(anchor[3]) - anchor[1];
    mAdjustment = kTile;
    mLocation = location;
    // For the nine known locations this replaces the anchor's corner, so the caller's left and top
    // then serve only to measure the tile. With another location the given corner stays.
    place(location, mDestLeft, mDestTop, mDestWidth, mDestHeight, mAnchorWidth, mAnchorHeight, mAnchorLeft,
          mAnchorTop);
}

void pzImageMapping::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzImageMapping");
    pzLogFile::write("long sourceWidth:     ", mSourceWidth);
    pzLogFile::write("long sourceHeight:    ", mSourceHeight);
    pzLogFile::write("float anchorLeft:     ", mAnchorLeft);
    pzLogFile::write("float anchorTop:      ", mAnchorTop);
    pzLogFile::write("float anchorWidth:    ", mAnchorWidth);
    pzLogFile::write("float anchorHeight:   ", mAnchorHeight);
    pzLogFile::write("float destLeft:       ", mDestLeft);
    pzLogFile::write("float destTop:        ", mDestTop);
    pzLogFile::write("float destWidth:      ", mDestWidth);
    pzLogFile::write("float destHeight:     ", mDestHeight);
    pzLogFile::write("short adjustment:     ", mAdjustment);
    pzLogFile::write("short location:       ", mLocation);
    pzLogFile::write("bool  isProportional: ", mIsProportional);
}
