#include "io/pzReadExternal.h"

#include "base/pzLogFile.h"

#include <cmath>

namespace {
// Copies smaller than half a unit are not drawn at all.
constexpr float kMinSize = 0.5F;
// Edges this close count as equal, so that float noise adds no row or column of copies.
constexpr float kTolerance = 0.001F;

// The smallest n >= 1 with start + n * step reaching the far edge.
std::int32_t copiesToReach(float start, float step, float farEdge) {
    std::int32_t n = 1;
    while (start + static_cast<float>(n) * step < farEdge - kTolerance)
        ++n;
    return n;
}

// Moves start back by whole steps until it is no more than the limit. Far from the limit
// a float step can be lost in rounding; the rest of the way is then counted at once.
float stepBackTo(float start, float step, float limit) {
    float value = start;
    while (value > limit + kTolerance) {
        const float next = value - step;
        if (!(next < value)) {
            const double steps = std::ceil((static_cast<double>(value) - (limit + kTolerance)) / step);
            return static_cast<float>(static_cast<double>(value) - steps * step);
        }
        value = next;
    }
    return value;
}
} // namespace

pzReadExternal::pzReadExternal() {
    pzExternal::setDefaults();
    applyOwnDefaults();
}

pzReadExternal::~pzReadExternal() = default;

void pzReadExternal::applyOwnDefaults() {
    mInfo.clear();
    mWidth = -1;
    mHeight = -1;
}

void pzReadExternal::setDefaults() {
    pzExternal::setDefaults();
    applyOwnDefaults();
}

void pzReadExternal::getDimension(std::int32_t* size) {
    size[0] = mWidth;
    size[1] = mHeight;
}

void pzReadExternal::setDimension(std::int32_t width, std::int32_t height) {
    mWidth = width;
    mHeight = height;
}

void pzReadExternal::prepareMapping(const float* destination, const float* anchor, float* origin,
                                    std::int32_t* counts) const {
    const float dw = destination[2] - destination[0];
    const float dh = destination[3] - destination[1];
    const float aw = anchor[2] - anchor[0];
    const float ah = anchor[3] - anchor[1];
    origin[0] = 0.0F;
    origin[1] = 0.0F;
    counts[0] = 0;
    counts[1] = 0;
    if (dw < kMinSize || dh < kMinSize || aw < kMinSize || ah < kMinSize)
        return;
    if (std::fabs(dw - aw) < kTolerance && std::fabs(dh - ah) < kTolerance) {
        origin[0] = destination[0];
        origin[1] = destination[1];
        counts[0] = 1;
        counts[1] = 1;
        return;
    }
    const float x = stepBackTo(anchor[0], aw, destination[0]);
    const float y = stepBackTo(anchor[1], ah, destination[1]);
    origin[0] = x;
    origin[1] = y;
    counts[0] = copiesToReach(y, ah, destination[3]);
    counts[1] = copiesToReach(x, aw, destination[2]);
}

void pzReadExternal::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzReadExternal");
    pzLogFile::write("long width:   ", mWidth);
    pzLogFile::write("long height:  ", mHeight);
    pzLogFile::write("wstring info: ", mInfo);
    pzExternal::dump(level, scope.getPath());
}
