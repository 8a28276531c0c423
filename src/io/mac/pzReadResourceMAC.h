#pragma once

#include "io/pzReadResource.h"

struct CGContext;
struct CGImage;
class pzBitmap;

// The built-in picture source's Mac back end: the fixed 64 x 64 size, the picture found
// by its resource name ("BGRD007", "CPAT006") among the built-in pictures, drawn tiled.
class pzReadResourceMAC : public pzReadResource {
public:
    static constexpr const wchar_t* kClassName = L"pzReadResourceMAC";
    static constexpr std::int32_t kPictureSize = 64;

    pzReadResourceMAC();
    ~pzReadResourceMAC() override;

    std::int32_t getWidth() override;
    std::int32_t getHeight() override;
    void getDimension(std::int32_t* size) override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void draw(CGContext* context, const float* rect);
    virtual void draw(CGContext* context, const float* destination, const float* anchor);
    // A new image of the picture (the caller releases it), or none.
    virtual CGImage* getImageRef();
    virtual void copy(pzBitmap* bitmap);

    void calculateDimension();
    // The resource name of an id: "BGRD" or "CPAT" and three digits.
    static std::wstring resourceName(std::int16_t id);
};
