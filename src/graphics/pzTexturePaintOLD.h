#pragma once

#include "geometry/pzAlignment.h"
#include "graphics/pzPaintOLD.h"

#include <cstdint>
#include <memory>
#include <string>

class pzImageOLD;

// Paints a shape with a picture: owns one image (source and mapping). A chart can stack
// the picture along a bar: each copy, the size of the anchor rectangle, stands for
// stackValueUC data units. Always opaque, whatever the picture holds.
class pzTexturePaintOLD : public pzPaintOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzTexturePaintOLD";

    // These constructors never throw: a failure stays in the paint's error.
    pzTexturePaintOLD();
    explicit pzTexturePaintOLD(const pzTexturePaintOLD* other);
    explicit pzTexturePaintOLD(const pzImageOLD* image);
    explicit pzTexturePaintOLD(pzAssign* call);
    ~pzTexturePaintOLD() override;

    std::int16_t getID() const override { return kTexture; }
    void setDefaults() override;   // the picture stays, its error is reset, stacking cleared
    void dump(std::int16_t level, const std::wstring& path) const override;
    bool isTransparent() const override { return false; }
    bool isTranslucent() const override { return false; }
    bool isOpaque() const override { return true; }
    void lighten(float factor) override;
    void darken(float factor) override;
    void assign(pzAssign* call) override;

    virtual pzImageOLD* getImage() const { return image.get(); }
    virtual bool doStackImage() const;
    virtual bool hasStackValueUC() const;
    virtual bool hasStackValueDC() const;
    virtual double getStackValueUC() const { return stackValueUC; }
    virtual float getStackValueDC() const { return stackValueDC; }
    virtual std::int16_t getAlignment() const { return alignment; }
    virtual const float* getAnchorBounds() const { return anchorBounds; }
    virtual void set(const pzTexturePaintOLD* other);
    virtual void setImage(const pzImageOLD* newImage);
    virtual void setStackValueUC(double value) { stackValueUC = value; }
    virtual void setStackValueDC(float value) { stackValueDC = value; }
    virtual void setAlignment(std::int16_t value) { alignment = value; }
    virtual void setAnchorBounds(const float* bounds);

    void createImage();
    void createImage(pzAssign* call);
    void deleteImage();
    bool isImageError();
    bool useResource() const;   // the picture comes from a built-in resource

private:
    void resetStacking();

    const wchar_t* className;
    std::unique_ptr<pzImageOLD> image;
    double stackValueUC = 0.0;
    float stackValueDC = 0.0f;
    std::int16_t alignment = Trelvin::pzAlignment::kUndefined;
    float anchorBounds[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
