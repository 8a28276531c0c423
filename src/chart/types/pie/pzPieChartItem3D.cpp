#include "chart/types/pie/pzPieChartItem3D.h"

#include "base/pzLogFile.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"

#include <array>

float pzPieChartItem3D::brightnessFactor(std::int16_t face) {
    static constexpr std::array<float, 6> kFactors = {kTopBrightnessFactor,      kBottomBrightnessFactor,
                                                      kFrontBrightnessFactor,    kBackBrightnessFactor,
                                                      kOuterArcBrightnessFactor, kInnerArcBrightnessFactor};
    return isFace(face) ? kFactors[static_cast<std::size_t>(face - kTop)] : 0.0f;
}

void pzPieChartItem3D::setBorderStroke(std::int16_t face, const pzStrokeOLD* stroke, pzPath2DOLD& path) const {
    if (stroke == nullptr)
        return;
    path.setBorderStroke(stroke);
    pzStrokeOLD* copy = path.getBorderStroke();
    if (copy == nullptr || !isFace(face))
        return;
    // Top and bottom outlines close on themselves; the sides meet other faces edge to edge.
    copy->setLineJoin(pzStrokeOLD::kJoinRound);
    copy->setLineCap(face == kTop || face == kBottom ? pzStrokeOLD::kCapRound : pzStrokeOLD::kCapFlat);
}

void pzPieChartItem3D::setBorderPaint(std::int16_t face, const pzPaintOLD* paint, pzPath2DOLD& path) const {
    if (paint == nullptr)
        return;
    path.setBorderPaint(paint);
    pzPaintOLD* copy = path.getBorderPaint();
    if (copy != nullptr && isFace(face))
        copy->darken(brightnessFactor(face));
}

void pzPieChartItem3D::setFillPaint(std::int16_t face, const pzPaintOLD* paint, pzPath2DOLD& path) const {
    if (paint == nullptr)
        return;
    path.setFillPaint(paint);
    pzPaintOLD* copy = path.getFillPaint();
    if (copy != nullptr && isFace(face))
        copy->darken(brightnessFactor(face));
}

void pzPieChartItem3D::dump(std::int16_t level) const {
    if (level == 0)
        return;
    pzLogFile::write(L"pieDepthDC: ", mPieDepthDC);
    pzLogFile::write(L"depthExplodeOffsetDC: ", mDepthExplodeOffsetDC);
    pzPieChartItem::dump(level);
}
