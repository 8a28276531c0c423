#pragma once

#include <cstdint>
#include <string>

class pzAssign;

// The 3-D depth of a chart: the offset of the back face from the front face in device
// units (to the left by xDepth, down by yDepth), its length and angle, the tilt angle, and
// their sines and cosines; computes the eight corners of a 3-D bar. Never fails.
class pzBaseChartDepthInfo {
public:
    static constexpr const wchar_t* kClassName = L"pzBaseChartDepthInfo";
    static constexpr float kDefaultXDepth = 0.0f;
    static constexpr float kDefaultYDepth = 0.0f;
    static constexpr float kDefaultTiltAngle = 0.0f;
    static constexpr float kMinDepth = 0.1f;

    pzBaseChartDepthInfo();
    explicit pzBaseChartDepthInfo(const pzBaseChartDepthInfo* other);   // none gives the defaults
    virtual ~pzBaseChartDepthInfo();
    pzBaseChartDepthInfo(const pzBaseChartDepthInfo&) = delete;
    pzBaseChartDepthInfo& operator=(const pzBaseChartDepthInfo&) = delete;

    virtual void setDefaults();
    virtual bool hasDepth() const { return mDepth > kMinDepth; }
    virtual float getDepth() const { return mDepth; }
    virtual float getXDepth() const { return mXDepth; }
    virtual float getYDepth() const { return mYDepth; }
    virtual float getDepthAngle() const { return mDepthAngle; }
    virtual float getTiltAngle() const { return mTiltAngle; }
    virtual void setDepth(float x, float y);
    virtual void setTiltAngle(float radians);
    // Reads the float array at the call's argument offset (x, y, tilt); the offset stays.
    virtual void assign(pzAssign* call);
    // rect: left, top, right, bottom; xs and ys receive the eight corners, front then back.
    virtual void calculateBarBounds(const float* rect, float dx, float dy, float* xs, float* ys) const;
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    float mXDepth = 0.0f;
    float mYDepth = 0.0f;
    float mDepth = 0.0f;
    float mDepthAngle = 0.0f;
    float mTiltAngle = 0.0f;
    float mSinSigma = 0.0f;
    float mCosSigma = 1.0f;
    float mSinTau = 0.0f;
    float mCosTau = 1.0f;
};
