/*
 * Turns a depth offset and a tilt angle into the figures needed to draw bars with a front and a
 * back face. setDepth and setTiltAngle store their input together with what is derived from it, so
 * the sines and cosines match their angles as long as changes go through these two. assign feeds
 * both from a script call and falls back on the defaults for what is left out. calculateBarBounds
 * only reads the stored offset and tilt.
 */
#include "chart/types/pzBaseChartDepthInfo.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "script/pzAssign.h"

#include <cmath>
#include <typeinfo>

using Trelvin::pzMath;

pzBaseChartDepthInfo::pzBaseChartDepthInfo() {
    // During construction a virtual call runs this class's own version, so an override of
    // setDefaults in a derived class is not reached from here.
    setDefaults();
}

pzBaseChartDepthInfo::pzBaseChartDepthInfo(const pzBaseChartDepthInfo* other) {
    setDefaults();
    if (other == nullptr)
        return;
    mXDepth = other->mXDepth;
    mYDepth = other->mYDepth;
    mDepth = other->mDepth;
    mDepthAngle = other->mDepthAngle;
    mTiltAngle = other->mTiltAngle;
    mSinSigma = other->mSinSigma;
    mCosSigma = other->mCosSigma;
    mSinTau = other->mSinTau;
    mCosTau = other->mCosTau;
}

pzBaseChartDepthInfo::~pzBaseChartDepthInfo() = default;

void pzBaseChartDepthInfo::setDefaults() {
    setDepth(kDefaultXDepth, kDefaultYDepth);
    setTiltAngle(kDefaultTiltAngle);
}

void pzBaseChartDepthInfo::setDepth(float x, float y) {
    mXDepth = x;
    mYDepth = y;
    mDepth = std::sqrt(x * x + y * y);
    // The division y / mDepth needs a length clear of zero, so a length of kMinDepth or less gets
    // angle 0, sine 0 and cosine 1. For x = 3 and y = 4 the length is 5 and the arcsine is taken
    // of 0.8.
    if (mDepth > kMinDepth) {
        const auto a = static_cast<float>(std::asin(static_cast<double>(y / mDepth)) + pzMath::kPi100);
        mDepthAngle = static_cast<float>(pzMath::mod(static_cast<double>(a) + pzMath::kPi200, pzMath::kPi200));
    } else {
        mDepthAngle = 0.0f;
    }
    mSinSigma = std::sin(mDepthAngle);
    mCosSigma = std::cos(mDepthAngle);
}

void pzBaseChartDepthInfo::setTiltAngle(float radians) {
    mTiltAngle = static_cast<float>(pzMath::mod(static_cast<double>(radians) + pzMath::kPi200, pzMath::kPi200));
    mSinTau = std::sin(mTiltAngle);
    mCosTau = std::cos(mTiltAngle);
}

void pzBaseChartDepthInfo::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfItems(o);
    if (n >= 3) {
        setDepth(call->getNthFloat(o, 0), call->getNthFloat(o, 1));
        setTiltAngle(call->getNthFloat(o, 2));
    } else if (n == 2) {
        setDepth(call->getNthFloat(o, 0), call->getNthFloat(o, 1));
        setTiltAngle(kDefaultTiltAngle);
    } else if (n == 1) {
        // A single number serves both directions: 10 gives an offset of 10 by 10 and a length of
        // about 14.1.
        setDepth(call->getNthFloat(o, 0), call->getNthFloat(o, 0));
        setTiltAngle(kDefaultTiltAngle);
    } else {
        setDefaults();
    }
}

void pzBaseChartDepthInfo::calculateBarBounds(const float* rect, float dx, float dy, float* xs, float* ys) const {
    if (rect == nullptr || xs == nullptr || ys == nullptr)
        return;
    const float left = rect[0], top = rect[1], right = rect[2], bottom = rect[3];
    const float l = left * mCosTau - dx;
    const float r = right * mCosTau - dx;
    // The corners run bottom left, bottom right, top right, top left. Without tilt or shift, the
    // rect 10, 20, 30, 50 gives (10, 50), (30, 50), (30, 20) and (10, 20).
    const float front[4][2] = {{l, bottom - left * mSinTau + dy},
                               {r, bottom - right * mSinTau + dy},
                               {r, top - right * mSinTau + dy},
                               {l, top - left * mSinTau + dy}};
    for (int k = 0; k < 4; ++k) {
        xs[k] = front[k][0];
        ys[k] = front[k][1];
        // Corner k + 4 is the back partner of corner k, so xs and ys must each have room for eight
        // floats.
        xs[k + 4] = front[k][0] - mXDepth;
        ys[k + 4] = front[k][1] + mYDepth;
    }
}

void pzBaseChartDepthInfo::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"float xDepth:     ", mXDepth);
    pzLogFile::write(L"float yDepth:     ", mYDepth);
    pzLogFile::write(L"float depth:      ", mDepth);
    pzLogFile::write(L"float depthAngle: ", mDepthAngle);
    pzLogFile::write(L"float tiltAngle:  ", mTiltAngle);
    pzLogFile::write(L"float sinSigma:   ", mSinSigma);
    pzLogFile::write(L"float cosSigma:   ", mCosSigma);
    pzLogFile::write(L"float sinTau:     ", mSinTau);
    pzLogFile::write(L"float cosTau:     ", mCosTau);
    pzLogFile::decreaseIndent();
}
