// The slice objects of a pie, built in painting order, and its layers: slice shadows, then
// the slices.
#include "chart/types/pie/pzPieChart.h"

#include "base/pzMath.h"
#include "chart/types/pie/pzPieChartDoughnut2D.h"
#include "chart/types/pie/pzPieChartDoughnut3D.h"
#include "chart/types/pie/pzPieChartWedge2D.h"
#include "chart/types/pie/pzPieChartWedge3D.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"

#include <exception>

using Trelvin::pzMath;

// Turns the results of a finished set-up into layers for the layer manager. One item object is
// built for each entry of mDrawingIndices, so position p means the same slice in mItems and in
// mDrawingIndices, and painting walks both from the start. The steps return nothing and report
// through the object's error state, which is tested between them; a result of true means failure.
// setUp() has to run first, because the frames, angles, depths and painting order are read from
// its members.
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
    if (isError())
        return true;
    addLabels(lm);
    return isError();
}

void pzPieChart::deleteItems() {
    mItems.clear();
}

// Old items are dropped first because buildItems() appends: leftovers would shift mItems against
// mDrawingIndices.
void pzPieChart::setUpItems() {
    deleteItems();
    if (hasDepth()) {
        if (getIsDoughnut())
            setUpDoughnut3DItems();
        else
            setUpWedge3DItems();
    } else if (getIsDoughnut()) {
        setUpDoughnut2DItems();
    } else {
        setUpWedge2DItems();
    }
}

// The callback gets the slice number and its two moved frames and returns the new item, so what
// differs between the four kinds of pie stays in the callbacks. A failed allocation leaves the
// items built so far in place and sets the error that setUpLayers() tests before painting.
template <class Make>
void pzPieChart::buildItems(const wchar_t* method, Make make) {
    try {
        mItems.reserve(mDrawingIndices.size());
        for (std::int32_t i : mDrawingIndices) {
            // Both arrays end with this pass of the loop, so an item must copy the four numbers
            // rather than keep the pointer.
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

void pzPieChart::setUpWedge3DItems() {
    buildItems(L"setUpWedge3DItems", [this](std::int32_t i, const float* outer, const float*) {
        return std::make_unique<pzPieChartWedge3D>(getUserSettings(), outer, getNthStartAngleRad(i),
                                                   getNthArcAngleRad(i), mPieShape, getNeighborFlag(i),
                                                   getNthPieDepthDC(i), getNthDepthExplodeOffsetDC(i));
    });
}

void pzPieChart::setUpDoughnut3DItems() {
    buildItems(L"setUpDoughnut3DItems", [this](std::int32_t i, const float* outer, const float* inner) {
        // The inner radius goes in as a fraction as well as through the inner frame: 40 percent
        // becomes 0.4.
        return std::make_unique<pzPieChartDoughnut3D>(
            getUserSettings(), inner, outer, static_cast<double>(getInnerRadiusPercent()) * 0.01,
            getNthStartAngleRad(i), getNthArcAngleRad(i), mPieShape, getNeighborFlag(i), getNthPieDepthDC(i),
            getNthDepthExplodeOffsetDC(i));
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
        // A 3-D slice running round behind the others draws its last part after all of them.
        std::size_t split = mItems.size();
        // Paints the item at position p. On false the callers below return at once, so a
        // half-filled layer is not handed to the manager.
        const auto add = [&](std::size_t p, bool secondPass) {
            const std::int32_t s = mDrawingIndices[p];
            pzPieChartItem& item = *mItems[p];
            const std::int16_t flag = getDrawingFlag(s);
            if (shadow)
                item.addToLayer(layer, getBorderStroke(0, s), getOutlineStroke(0, s), getShadow(0, s), flag,
                                mOutlineFlag);
            else
                item.addToLayer(layer, getBorderStroke(0, s), getOutlineStroke(0, s), getBorderPaint(0, s),
                                getOutlinePaint(0, s), getFillPaint(0, s),
                                secondPass ? static_cast<std::int16_t>(-flag) : flag, mOutlineFlag);
            // A slice that failed must end the request with its error, not with a missing face.
            if (item.isError()) {
                setError(item.getError());
                return false;
            }
            return !isError(layer);
        };
        for (std::size_t p = 0; p < mItems.size(); ++p) {
            if (!add(p, false))
                return;
            // If several items answer yes, the last one wins, as split is overwritten.
            if (!shadow && hasDepth() && mItems[p]->doSplitArc())
                split = p;
        }
        // A split still equal to the item count means that no slice asked for a second pass. The
        // repeat hands over the negated drawing flag, 2 becoming -2, which is how the item can
        // tell the two passes apart.
        if (split < mItems.size() && !add(split, true))
            return;
        if (layer.isEmpty())
            return;
        lm->addLayer(layer);
        // The return value is dropped here because setUpLayers() asks isError() right after the
        // call.
        isError(lm);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addSliceShadows" : L"addSlices", 1));
    }
}
