#pragma once

#include "chart/styles/pzStyle.h"
#include "graphics/pzBasicPaint.h"

#include <cstdint>
#include <memory>

class pzAssign;
class pzLinearGradient;
class pzPaintOLD;
class pzRadialGradient;
class pzStylePaint;
class pzTexturePaintOLD;

// How the filled shapes of a series or item and the series' legend marker are painted:
// a colour with an optional pattern, a gradient, or a picture (from a PictureStyle call).
// By default the series colour, opaque black below series 1.
class pzFillStyle : public pzStyle {
public:
    static constexpr const wchar_t* kClassName = L"pzFillStyle";
    static constexpr std::int16_t kNumOfDefaultStyles = 16;
    static constexpr std::int16_t kDefaultPattern = pzBasicPaint::kNoPattern;
    static constexpr const auto& kDefaultColors = pzStyle::kSeriesColors;

    // Each constructor throws when the record ends in error.
    pzFillStyle(const pzUserSettings* settings, std::int32_t series);
    explicit pzFillStyle(const pzFillStyle* other); // user settings are not copied
    explicit pzFillStyle(pzAssign* call);           // series 1, no user settings
    ~pzFillStyle() override;

    void dump(std::int16_t depth, const std::wstring& path) const override;
    virtual void set(const pzFillStyle* other);      // none: the default paint
    virtual void assign(pzAssign* call);             // a FillStyle or PictureStyle call
    virtual void setPaint(const pzPaintOLD* source); // a copy of its kind; none: the default
    virtual const pzPaintOLD* getPaint() const;
    virtual bool isTransparent() const; // false without a paint

    void createBasicPaint();
    void createBasicPaint(std::int16_t pattern);
    void createBasicPaint(const pzBasicPaint* source);
    void createBasicPaint(pzAssign* call);
    void createLinearGradient(const pzLinearGradient* source);
    void createLinearGradient(pzAssign* call);
    void createRadialGradient(const pzRadialGradient* source);
    void createRadialGradient(pzAssign* call);
    void createTexturePaint(const pzTexturePaintOLD* source);
    void createTexturePaint(pzAssign* call); // a picture failure becomes the record's
    void deletePaint();
    bool isPaintError();

private:
    std::wstring className;
    std::unique_ptr<pzStylePaint> paint;
};
