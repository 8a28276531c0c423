#pragma once

#include "chart/styles/pzLineStyleBase.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzLineShape.h"

#include <cstdint>

// The line of a series: by default a solid 1.0-wide poly line in the series colour.
// Also built by the series overlays for their fitted and averaged lines.
class pzLineStyle : public pzLineStyleBase {
public:
    static constexpr const wchar_t* kClassName = L"pzLineStyle";
    static constexpr std::int16_t kNumOfDefaultStyles = 16;
    static constexpr float kDefaultLineWidth = 1.0f;
    static constexpr std::int16_t kDefaultPatternIndex = pzBasicPaint::kNoPattern;
    static constexpr std::int16_t kDefaultLineShapeType = pzLineShape::kPoly;
    static constexpr const auto& kDefaultColors = pzStyle::kSeriesColors;

    // Each constructor throws when the record ends in error.
    explicit pzLineStyle(const pzUserSettings* settings);
    pzLineStyle(const pzUserSettings* settings, std::int32_t series);
    explicit pzLineStyle(const pzLineStyle* other); // user settings are not copied
    explicit pzLineStyle(pzAssign* call);           // takes the call's user settings
    ~pzLineStyle() override;

    virtual void set(const pzLineStyle* other); // none: the default parts

protected:
    std::unique_ptr<pzBasicStroke> makeDefaultStroke() const override;
    void finishScriptStroke(pzBasicStroke& made) const override;
    bool readsShape(const pzAssign* call) const override;
};
