#pragma once

#include "chart/styles/pzStyle.h"

#include <cstdint>
#include <memory>

class pzAssign;
class pzImageOLD;

// A picture for a series with the value at which copies of it stack. Kept for the style
// family; the registry takes PictureStyle calls as texture paints of the fill styles.
class pzPictureStyle : public pzStyle {
public:
    static constexpr const wchar_t* kClassName = L"pzPictureStyle";
    static constexpr std::int16_t kNumOfDefaultStyles = 1;
    static constexpr double kDefaultStackAndScaleAt = 0.0;

    // Each constructor throws when the record ends in error.
    pzPictureStyle(const pzUserSettings* settings, std::int32_t series);
    explicit pzPictureStyle(const pzPictureStyle* other);
    explicit pzPictureStyle(pzAssign* call);
    ~pzPictureStyle() override;

    void dump(std::int16_t depth, const std::wstring& path) const override;
    virtual void set(const pzPictureStyle* other); // none: an empty image
    virtual void assign(pzAssign* call);           // the image's source
    virtual const pzImageOLD* getImage() const { return image.get(); }
    virtual bool hasPicture() const;
    virtual double getStackAndScaleAt() const { return stackAndScaleAt; }

    void createImage();
    void createImage(const pzImageOLD* source);
    void createImage(pzAssign* call);
    void deleteImage();
    bool isImageError();

private:
    std::wstring className;
    std::unique_ptr<pzImageOLD> image;
    double stackAndScaleAt = kDefaultStackAndScaleAt;
};
