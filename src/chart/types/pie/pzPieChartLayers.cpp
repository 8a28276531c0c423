// The slice objects of a pie, built in painting order, and its layers: slice shadows, then
// the slices.
#include "chart/types/pie/pzPieChart.h"

#include "base/pzMath.h"
#include "chart/types/pie/pzPieChartDoughnut2D.h"
#include "chart/types/pie/pzPieChartWedge2D.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"

#include <exception>

using Trelvin::pzMath;

bool pzPieChart::setUpLayers(pzLayerManager* lm) {
    setUpItems();
    if (isError())
        return true;
    setUpPlotClipRect();
    if (getHasShadow()) {
        setUpShadowClipRect();
        addSliceShadows(lm);
        if (isError())
            return true;
    }
    addSlices(lm);
    return isError();
}

void pzPieChart::deleteItems() {
    mItems.clear();
}

void pzPieChart::setUpItems() {
    deleteItems();
    if (getIsDoughnut())
        setUpDoughnut2DItems();
    else
        setUpWedge2DItems();
}

template <class Make>
void pzPieChart::buildItems(const wchar_t* method, Make make) {
    try {
        mItems.reserve(mDrawingIndices.size());
        for (std::int32_t i : mDrawingIndices) {
            float outer[4];
            float inner[4];
            calculateOuterArcFrame(i, outer);
            calculateInnerArcFrame(i, inner);
            mItems.push_back(make(i, outer, inner));
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(method, 1));
    }
}

void pzPieChart::setUpWedge2DItems() {
    buildItems(L"setUpWedge2DItems", [this](std::int32_t i, const float* outer, const float*) {
        return std::make_unique<pzPieChartWedge2D>(getUserSettings(), outer, getNthStartAngleRad(i),
                                                   getNthArcAngleRad(i), mPieShape, getNeighborFlag(i));
    });
}

void pzPieChart::setUpDoughnut2DItems() {
    buildItems(L"setUpDoughnut2DItems", [this](std::int32_t i, const float* outer, const float* inner) {
        return std::make_unique<pzPieChartDoughnut2D>(getUserSettings(), inner, outer, getNthStartAngleRad(i),
                                                      getNthArcAngleRad(i), mPieShape, getNeighborFlag(i));
    });
}

void pzPieChart::addSliceShadows(pzLayerManager* lm) {
    fillSliceLayer(lm, true);
}

void pzPieChart::addSlices(pzLayerManager* lm) {
    fillSliceLayer(lm, false);
}

void pzPieChart::fillSliceLayer(pzLayerManager* lm, bool shadow) {
    try {
        pzLayer layer(shadow ? pzLayer::kSeriesPieShadows : pzLayer::kSeriesPies, 0,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        for (std::size_t p = 0; p < mItems.size(); ++p) {
            const std::int32_t s = mDrawingIndices[p];
            pzPieChartItem& item = *mItems[p];
            if (shadow)
                item.addToLayer(layer, getBorderStroke(0, s), getOutlineStroke(0, s), getShadow(0, s),
                                getDrawingFlag(s), mOutlineFlag);
            else
                item.addToLayer(layer, getBorderStroke(0, s), getOutlineStroke(0, s), getBorderPaint(0, s),
                                getOutlinePaint(0, s), getFillPaint(0, s), getDrawingFlag(s), mOutlineFlag);
            // A slice that failed must end the request with its error, not with a missing face.
            if (item.isError()) {
                setError(item.getError());
                return;
            }
            if (isError(layer))
                return;
        }
        if (layer.isEmpty())
            return;
        lm->addLayer(layer);
        isError(lm);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addSliceShadows" : L"addSlices", 1));
    }
}
