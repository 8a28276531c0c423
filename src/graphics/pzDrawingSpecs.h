/*
 * Declares a small value holder for the picture's size and rendering kind, with virtual accessors
 * so that a subclass can replace them. It starts as a vector picture of zero size.
 */
#pragma once

#include <cstdint>
#include <string>

// The size of the picture and whether it is rendered as vector graphics or as a bitmap.
class pzDrawingSpecs {
public:
    static constexpr const wchar_t* kClassName = L"pzDrawingSpecs";
    static constexpr std::int16_t kVector = 0;
    static constexpr std::int16_t kBitmap = 1;

    pzDrawingSpecs();
    explicit pzDrawingSpecs(const pzDrawingSpecs* other);   // none: the defaults
    // Copying by value is ruled out; a copy is made through the pointer constructor or set(), both
    // of which also accept null.
    pzDrawingSpecs(const pzDrawingSpecs&) = delete;
    pzDrawingSpecs& operator=(const pzDrawingSpecs&) = delete;
    virtual ~pzDrawingSpecs();

    virtual float getWidth() const { return width; }
    virtual float getHeight() const { return height; }
    // Writes width, then height, so out needs room for two floats.
    virtual void getDimension(float* out) const;
    virtual std::int16_t getRenderingInfo() const { return renderingInfo; }
    virtual void setDefaults();
    virtual void set(const pzDrawingSpecs* other);           // none: the defaults
    virtual void setWidth(float value) { width = value; }
    virtual void setHeight(float value) { height = value; }
    virtual void setDimension(float newWidth, float newHeight);
    virtual void setRenderingInfo(std::int16_t value) { renderingInfo = value; }
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    std::wstring className;
    float width = 0.0f;
    float height = 0.0f;
    std::int16_t renderingInfo = kVector;
};
