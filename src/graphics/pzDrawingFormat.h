#pragma once

#include "script/pzScriptTargets.h"

#include <cstdint>
#include <string>

// The size of the picture and whether it is rendered as vector graphics or as a bitmap.
// The script reader fills it from OpenDrawing through its narrow interface.
class pzDrawingSpecs : public pzScriptDrawingSpecs {
public:
    static constexpr const wchar_t* kClassName = L"pzDrawingSpecs";

    pzDrawingSpecs();
    explicit pzDrawingSpecs(const pzDrawingSpecs* other);   // none: the defaults
    pzDrawingSpecs(const pzDrawingSpecs&) = delete;
    pzDrawingSpecs& operator=(const pzDrawingSpecs&) = delete;
    ~pzDrawingSpecs() override;

    virtual float getWidth() const { return width; }
    virtual float getHeight() const { return height; }
    virtual void getDimension(float* out) const;
    virtual std::int16_t getRenderingInfo() const { return renderingInfo; }
    virtual void setDefaults();
    virtual void set(const pzDrawingSpecs* other);           // none: the defaults
    virtual void setWidth(float value) { width = value; }
    virtual void setHeight(float value) { height = value; }
    void setDimension(float newWidth, float newHeight) override;
    void setRenderingInfo(std::int16_t value) override { renderingInfo = value; }
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    float width = 0.0f;
    float height = 0.0f;
    std::int16_t renderingInfo = kVector;
};
