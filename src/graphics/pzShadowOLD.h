#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>

class pzAssign;
class pzPaintOLD;

// The drop shadow of a drawable: a paint of any kind and an offset; the blur radius is
// stored and copied only. It draws when its paint exists and is not transparent. It owns
// its paint and never keeps a caller's.
class pzShadowOLD : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzShadowOLD";
    static constexpr float kDefaultOffset = 3.0f;
    static constexpr float kDefaultBlurRadius = 0.0f;
    static constexpr std::int16_t kDefaultColor[4] = {136, 136, 136, 255};

    // Each constructor throws when the shadow ends in error.
    pzShadowOLD();
    pzShadowOLD(const pzPaintOLD* paint, float xOffset, float yOffset, float blurRadius);
    pzShadowOLD(const pzPaintOLD* paint, float xOffset, float yOffset);
    explicit pzShadowOLD(const pzPaintOLD* paint);
    explicit pzShadowOLD(const pzShadowOLD* other);
    explicit pzShadowOLD(pzAssign* call);
    ~pzShadowOLD() override;

    virtual const pzPaintOLD* getPaint() const { return paint.get(); }
    virtual bool hasShadow() const;
    virtual float getXOffset() const { return xOffset; }
    virtual float getYOffset() const { return yOffset; }
    virtual void getOffsets(float* out) const;
    virtual float getBlurRadius() const { return blurRadius; }
    virtual bool isDimmed() const;
    virtual bool isHilited() const;
    virtual std::int16_t getStateFlag() const;
    virtual void setDefaults();
    virtual void set(const pzShadowOLD* other);
    virtual void set(const pzPaintOLD* newPaint, float x, float y);
    virtual void set(const pzPaintOLD* newPaint, float x, float y, float blur);
    virtual void assign(pzAssign* call);
    virtual void setStateFlag(std::int16_t flag);
    virtual void setPaint(const pzPaintOLD* newPaint);   // a copy; none: the default grey
    virtual void setXOffset(float value) { xOffset = value; }
    virtual void setYOffset(float value) { yOffset = value; }
    virtual void setOffsets(float value);
    virtual void setOffsets(float x, float y);
    virtual void setOffsets(const float* xy);
    virtual void setBlurRadius(float value) { blurRadius = value; }
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    void createPaint();
    void createPaint(const pzPaintOLD* source);
    void createBasicPaint(pzAssign* call);
    void createLinearGradient(pzAssign* call);
    void createRadialGradient(pzAssign* call);
    void deletePaint();

private:
    void takePaintError();

    const wchar_t* className;
    std::unique_ptr<pzPaintOLD> paint;
    float xOffset = kDefaultOffset;
    float yOffset = kDefaultOffset;
    float blurRadius = kDefaultBlurRadius;
};
