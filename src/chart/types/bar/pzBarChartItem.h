#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <string>

class pzBarStyle;
class pzGObjectOLD;
class pzLayer;
class pzPaintOLD;
class pzShadowOLD;
class pzStrokeOLD;
class pzUserSettings;

// One bar of a bar or Gantt chart: its direction and the bar style that shapes its profile
// and caps. The geometry and the drawing belong to the flat and solid subclasses; the base
// decides which ends collapse, how high the caps are and what an appearance mode asks for
// (1 fill plus 2 border), and copies errors of the layers and drawables it fills.
//
// Bar directions are the pzAlignment bar-direction codes: the edge that holds the value end.
class pzBarChartItem : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzBarChartItem";

    pzBarChartItem();
    ~pzBarChartItem() override;

    // Fill form: the body (layer, border stroke, border paint, fill paint, appearance mode).
    virtual void addToLayer(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                            const pzPaintOLD* fillPaint, std::int16_t mode) = 0;
    // Shadow form: the drop shadow (layer, border stroke, shadow, appearance mode).
    virtual void addToLayer(pzLayer& layer, const pzStrokeOLD* stroke, const pzShadowOLD* shadow,
                            std::int16_t mode) = 0;

    virtual void setUserSettings(const pzUserSettings* settings) { mUserSettings = settings; }
    virtual const pzUserSettings* getUserSettings() const { return mUserSettings; }
    virtual void setBarStyle(const pzBarStyle* style) { mBarStyle = style; }
    virtual const pzBarStyle* getBarStyle() const { return mBarStyle; }
    virtual void setDefaults();
    virtual void setBarDirection(std::int16_t direction) { barDirection = direction; }
    virtual std::int16_t getBarDirection() const { return barDirection; }

    // Forwarded to the bar style; without a style the style defaults answer.
    virtual std::int16_t getBarProfileType() const;
    virtual float getBarProfileAngle() const;
    virtual std::int16_t getBarProfileFlag() const;
    virtual bool doCollapseStart() const;
    virtual bool doCollapseEnd() const;
    virtual std::int16_t getBarStartCapType() const;
    virtual std::int16_t getBarEndCapType() const;
    virtual float getBarStartCapSizePercent() const;
    virtual float getBarEndCapSizePercent() const;

    // Cap heights as percentages of the capped edge's width, scaled down together when they
    // would overlap along the bar's length. heights receives {start, end}.
    virtual void calculateCapHeights(float length, float startWidth, float endWidth, float* heights) const;

    virtual bool hasFill(std::int16_t mode) const { return mode > 0 && mode % 2 == 1; }
    virtual bool hasBorder(std::int16_t mode) const { return mode > 1; }

    // Copy the layer's or drawable's error into the item; true when there was one.
    using pzErrorOwner::isError;
    virtual bool isError(const pzLayer& layer);
    virtual bool isError(const pzGObjectOLD& object);

    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    const pzUserSettings* mUserSettings = nullptr;
    const pzBarStyle* mBarStyle = nullptr;   // borrowed
    std::int16_t barDirection = 0;
};
