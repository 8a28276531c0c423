// The layers of the category bubble chart: shadows first, then per series (the last first)
// its connecting line under its bubbles, error bars and symbols; labels on top.
#include "chart/types/scatter/pzBubbleChart1D.h"
#include "chart/types/line/pzLineChartParts.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzPathBatch.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"

#include <exception>
#include <memory>
#include <utility>

using Trelvin::pzMath;

// The answer is true when an error stopped the work and false on success. Errors are checked after
// the steps, so nothing more is added once one has failed.
bool pzBubbleChart1D::setUpLayers(pzLayerManager* lm) {
    const std::int32_t m = getNumOfChartSeries();
    // The clip has to be settled before the first layer, because addBubbleLayer hands the current
    // rectangle to the layer it creates.
    setUpPlotClipRect();
    if (isError())
        return true;
    if (getHasShadow()) {
        setUpShadowClipRect();
        addDropLineShadows(lm);
        if (isError())
            return true;
        // Shadows of the whole chart go in before any bubble, so one series' shadow does not fall
        // on another's bubbles. Counting down puts series 0 last and therefore on top.
        for (std::int32_t s = m - 1; s >= 0; --s) {
            addLineShadows(lm, s);
            if (isError()) return true;
            addBubbleShadows(lm, s);
            if (isError()) return true;
            addErrorBarShadows(lm, s);
            if (isError()) return true;
            addSymbolShadows(lm, s);
            if (isError()) return true;
        }
    }
    addDropLines(lm);
    if (isError())
        return true;
    for (std::int32_t s = m - 1; s >= 0; --s) {
        addLines(lm, s);
        if (isError()) return true;
        addBubbles(lm, s);
        if (isError()) return true;
        addErrorBars(lm, s);
        if (isError()) return true;
        addSymbols(lm, s);
        if (isError()) return true;
    }
    addLabels(lm);
    return isError();
}

bool pzBubbleChart1D::drawsSymbols(std::int32_t s) const {
    return hasSymbols(s);
}

bool pzBubbleChart1D::drawsSymbolShadows(std::int32_t s) const {
    return hasSymbolShadows(s);
}

void pzBubbleChart1D::addBubbles(pzLayerManager* lm, std::int32_t s) {
    addBubbleLayer(lm, s, false);
}

void pzBubbleChart1D::addBubbleShadows(pzLayerManager* lm, std::int32_t s) {
    if (!hasShadows(s))
        return;
    addBubbleLayer(lm, s, true);
}

std::int32_t pzBubbleChart1D::getBubbleLayerType(bool shadow) const {
    return shadow ? pzLayer::kSeriesBubbleShadows : pzLayer::kSeriesBubbles;
}

std::int32_t pzBubbleChart1D::makeBubbleLook(pzPathBatch& batch, std::int32_t s, bool shadow) {
    auto look = std::make_unique<pzPath2DOLD>(getUserSettings());
    if (hasFills(s)) {
        look->setFillPaint(shadow ? getShadowPaint(s) : getFillPaint(s));
        if (isError(*look))
            return -1;
    }
    if (hasBorders(s)) {
        look->setBorderStroke(getBorderStroke(s));
        // A shadow keeps the stroke of the real border and changes only the paint, so it has the
        // same outline as its bubble.
        look->setBorderPaint(shadow ? getShadowPaint(s) : getBorderPaint(s));
        if (isError(*look))
            return -1;
    }
    // The batch takes over the look, and the index it returns is what addOutline needs to draw
    // with it.
    return batch.addLook(std::move(look), nullptr);
}

// Every bubble of a series takes the series' fill and border; its item styles are not read.
// The bubbles go into one path batch in that one look.
void pzBubbleChart1D::addBubbleLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    // This reads the stored factor without forming it, so setUp has to run first. Both 0 and the
    // -1 for no usable size or type end here, before a layer is made.
    if (mBubbleScalingFactor < pzMath::kEpsilon)
        return;
    const bool fills = hasFills(s);
    const bool borders = hasBorders(s);
    if (!fills && !borders)
        return;
    const wchar_t* method = shadow ? L"addBubbleShadows" : L"addBubbles";
    try {
        // The series' points are prepared before the loop asks for them through getShownPoint.
        prepareSeriesPoints(s);
        if (isError())
            return;
        // These stay at zero for the bubbles themselves, which lets the loop add them in both
        // cases.
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        pzLayer layer(getBubbleLayerType(shadow), s, shadow ? getShadowClipRect() : getPlotClipRect());
        std::int32_t look = -1;   // made with the first bubble
        // A bubble is a move, four cubics and a close: 6 verbs and 13 points.
        layer.getPathBatch(getUserSettings()).reserve(static_cast<std::size_t>(getNumOfItems(s)), 6, 13);
        const std::int32_t items = getNumOfItems(s);
        for (std::int32_t i = 0; i < items; ++i) {
            if (!doShowItem(s, i))
                continue;
            const float radius = getRadiusDC(s, i);
            if (radius < pzMath::kEpsilon)
                continue;
            float centre[2];
            getShownPoint(s, i, centre);
            centre[0] += offsets[0];
            centre[1] += offsets[1];
            pzPathBatch& batch = layer.getPathBatch(getUserSettings());
            // Making the look on first use means that a series whose items are all hidden or too
            // small makes none. Later bubbles share the same index.
            if (look < 0)
                look = makeBubbleLook(batch, s, shadow);
            // The error is already set at this point. Returning drops the local layer uncommitted,
            // along with bubbles already added to it.
            if (look < 0)
                return;
            // The oval is given by its top left corner and its size: centre (100, 80) with radius
            // 15 becomes a box at (85, 65), 30 wide and 30 high.
            batch.newOutline().addOval(centre[0] - radius, centre[1] - radius, 2 * radius, 2 * radius);
            batch.addOutline(look);
        }
        // Ownership of the layer passes on here. This is reached even if no item gave a bubble.
        pzLineChartParts::commitLayer(*this, lm, std::move(layer));
    } catch (const std::exception&) {
        // Whatever standard exception was thrown, the chart records it as out of memory, with the
        // method name telling bubbles from shadows. The exception goes no further, so callers have
        // to check isError.
        setError(pzError::kOutOfMemory, location(method, 1));
    }
}
