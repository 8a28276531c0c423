/*
 * Builds the line in three steps, first the object, then its border stroke and its border paint,
 * and hands ownership to the caller; no geometry is set, so the result carries only a style.
 */
#include "chart/overlays/pzOverlayLines.h"

#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzStrokeOLD.h"

std::unique_ptr<pzLine2DOLD> pzMakeOverlayLine(const pzUserSettings* settings, float width, const std::int16_t* rgba,
                                               std::int16_t pattern) {
    auto line = std::make_unique<pzLine2DOLD>(settings);
    const pzBasicStroke stroke(width, pzStrokeOLD::kCapFlat, pzStrokeOLD::kDefaultLineJoin);
    line->setBorderStroke(&stroke);
    const pzBasicPaint paint(4, rgba, pattern);
    line->setBorderPaint(&paint);
    return line;
}
