#pragma once

#include "chart/styles/pzLineStyleBase.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzStrokeOLD.h"

#include <cstdint>

// The border drawn round the shapes of a series or item: by default solid black, 1.0
// wide, square caps and bevel joins, for every series.
class pzBorderStyle : public pzLineStyleBase {
public:
    static constexpr const wchar_t* kClassName = L"pzBorderStyle";
    static constexpr std::int16_t kNumOfDefaultStyles = 1;
    static constexpr float kDefaultLineWidth = 1.0f;
    static constexpr std::int16_t kDefaultLineCap = pzStrokeOLD::kCapSquare;
    static constexpr std::int16_t kDefaultLineJoin = pzStrokeOLD::kJoinBevel;
    static constexpr std::int16_t kDefaultPatternIndex = pzBasicPaint::kNoPattern;
    static constexpr std::int16_t kDefaultLineShapeType = pzLineShape::kPoly;
    static constexpr std::int16_t kDefaultColor[4] = {0, 0, 0, 255};

    // Each constructor throws when the record ends in error.
    pzBorderStyle(const pzUserSettings* settings, std::int32_t series);
    explicit pzBorderStyle(const pzBorderStyle* other); // user settings are not copied
    explicit pzBorderStyle(pzAssign* call);             // takes no user settings
    ~pzBorderStyle() override;

    virtual void set(const pzBorderStyle* other); // none: the default parts

protected:
    std::unique_ptr<pzBasicStroke> makeDefaultStroke() const override;
    void finishScriptStroke(pzBasicStroke& made) const override;
    bool readsShape(const pzAssign* call) const override;
};
