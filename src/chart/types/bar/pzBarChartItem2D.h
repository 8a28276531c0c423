#pragma once

#include "chart/types/bar/pzBarChartItem.h"

#include <array>
#include <cstdint>
#include <string>

class pzPath2DOLD;
class pzPathBatch;
class pzPathOutline;

// The flat bar: a device rectangle {left, top, right, bottom} turned into one closed outline
// that runs counter-clockwise on the page from the bar's base, with the style's caps or
// collapsed ends, and added to a layer as the bar's body or its drop shadow. The outline goes
// into the layer's path batch, in a look shared by every bar of the same paints and stroke
// (a bar's own look when its texture is anchored to it): a chart may hold millions of bars.
// Corners: P0 lower left, P1 lower right, P2 upper right, P3 upper left.
class pzBarChartItem2D : public pzBarChartItem {
public:
    static constexpr const wchar_t* kClassName = L"pzBarChartItem2D";

    pzBarChartItem2D(const pzUserSettings* settings, const float* rect, std::int16_t direction,
                     const pzBarStyle* style);
    ~pzBarChartItem2D() override;

    void addToLayer(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                    const pzPaintOLD* fillPaint, std::int16_t mode) override;
    void addToLayer(pzLayer& layer, const pzStrokeOLD* stroke, const pzShadowOLD* shadow,
                    std::int16_t mode) override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    void setUp(const float* rect);
    void addBarTop(pzPathOutline& path) const;
    void addBarBottom(pzPathOutline& path) const;
    void addBarRight(pzPathOutline& path) const;
    void addBarLeft(pzPathOutline& path) const;

    float getX(int corner) const { return xDC[static_cast<std::size_t>(corner)]; }
    float getY(int corner) const { return yDC[static_cast<std::size_t>(corner)]; }

private:
    // The outline for the item's direction; another direction adds nothing.
    void addOutline(pzPathOutline& path) const;
    // Direction table: start corners, end corners (each in outline order), which of each
    // pair is the up-corner, and the unit step into the bar from the start edge.
    void addOutline(pzPathOutline& path, int startA, int startB, bool startUpIsA, int endA, int endB,
                    bool endUpIsA, float nx, float ny, float length, float startWidth, float endWidth) const;
    // The small-cap forms of the start edge of upward bars; false when the table's form applies.
    bool addSmallTopStartCap(pzPathOutline& path, std::int16_t cap, float h) const;
    // Anchors a texture fill at the bar's base, on the path's own copy of the paint.
    void anchorTexture(pzPath2DOLD& path) const;
    // The look for the given parts in the layer's batch, made when the batch has none under
    // its key; -1 when making it failed (the item then holds the error).
    std::int32_t findOrMakeLook(pzPathBatch& batch, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                const pzPaintOLD* fillPaint, std::int16_t mode, bool shadowForm);

    std::array<float, 4> xDC{};
    std::array<float, 4> yDC{};
};
