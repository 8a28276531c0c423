#pragma once

#include "chart/types/bar/pzBarChartItem.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class pzBaseChartDepthInfo;
class pzLinearGradient;
class pzPath2DOLD;
class pzPathOutline;
struct pzLookKey;

// The solid bar of a chart with depth: a back face from the bar's rectangle (corners 0-3:
// left-bottom, right-bottom, right-top, left-top), a front face set off by the chart's depth
// (corners 4-7 in the same order) and the faces between. Each face is one closed path whose
// paints are copies of the given ones, adapted to the face (a linear gradient continues the
// front face's ramp across the shared edge) and darkened by the face's brightness factor.
// Only the rectangular profile has a body; the oval draws its back and top, plates and
// multigons add an empty path. The figures go into the layer's path batch, in looks shared by
// every bar of the same paints where a face's look does not depend on its bar's geometry.
class pzBarChartItem3D : public pzBarChartItem {
public:
    static constexpr const wchar_t* kClassName = L"pzBarChartItem3D";
    static constexpr float kTopBrightnessFactor = 0.13f;
    static constexpr float kBottomBrightnessFactor = 0.25f;
    static constexpr float kFrontBrightnessFactor = 0.0f;
    static constexpr float kBackBrightnessFactor = 0.25f;
    static constexpr float kLeftBrightnessFactor = 0.25f;
    static constexpr float kRightBrightnessFactor = 0.25f;

    enum Face { kFront, kBack, kTop, kBottom, kLeft, kRight };

    pzBarChartItem3D(const pzUserSettings* settings, const float* rect, std::int16_t direction,
                     const pzBarStyle* style, const pzBaseChartDepthInfo* depth, float xOffset, float yOffset);
    ~pzBarChartItem3D() override;

    void addToLayer(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                    const pzPaintOLD* fillPaint, std::int16_t mode) override;
    void addToLayer(pzLayer& layer, const pzStrokeOLD* stroke, const pzShadowOLD* shadow,
                    std::int16_t mode) override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    void addRectBar(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                    const pzPaintOLD* fillPaint, std::int16_t mode);
    void addOvalBar(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                    const pzPaintOLD* fillPaint, std::int16_t mode);
    void addOvalTop(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                    const pzPaintOLD* fillPaint, std::int16_t mode);
    // One face of the rectangular body, or the oval's back (paints kept as given).
    void addFace(pzLayer& layer, Face face, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                 const pzPaintOLD* fillPaint, std::int16_t mode, bool adapt = true);
    void addRectBarShadow(pzLayer& layer, const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t mode);
    // The paint of a face made from the given one: kept as given, or made for the face
    // (none made: the face paints nothing, as for a gradient without stops).
    struct FacePaint {
        bool keep = true;
        std::unique_ptr<pzPaintOLD> made;
    };
    FacePaint facePaint(Face face, const pzPaintOLD& paint) const;

    float getX(int corner) const { return xDC[static_cast<std::size_t>(corner)]; }
    float getY(int corner) const { return yDC[static_cast<std::size_t>(corner)]; }

private:
    void outline(pzPathOutline& path, Face face) const;
    // Adds one figure to the layer's path batch: its outline built by shape, drawn in the look
    // kept under key or, when there is none (or no key: a look that depends on this bar's
    // own geometry), in a fresh path that dress gives its paints and stroke. A look in error
    // gives the item its error and adds nothing. Allocation failures throw.
    template <class Shape, class Dress>
    void addFigure(pzLayer& layer, const pzLookKey* key, Shape shape, Dress dress);
    // An empty path with the given paints, for the bodies that draw nothing.
    void addEmpty(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                  const pzPaintOLD* fillPaint, std::int16_t mode, const wchar_t* site);
    std::unique_ptr<pzPaintOLD> adaptLinear(Face face, const pzLinearGradient& g) const;
    // Sets a face's fill or border paint by the face rule and darkens the path's copy.
    void setFacePaint(pzPath2DOLD& path, Face face, const pzPaintOLD& paint, bool adapt, bool fill) const;

    const pzBaseChartDepthInfo* mDepthInfo = nullptr;   // borrowed
    std::array<float, 8> xDC{};
    std::array<float, 8> yDC{};
};
