// The view's background, its drawn shapes and the passes that the drawing runs on the
// view tree after the script is read: layout, layers and curve fittings.
#include "drawing/pzView.h"

#include "drawing/pzPlaceholder.h"

#include "chart/pzChart.h"

#include "chart/overlays/pzCurveFittingData.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzClip2D.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "values/pzRect.h"

#include <algorithm>

namespace {

// Builds the place text that goes with an error code: the class name followed by a suffix naming
// the method and the catch block.
std::wstring at(const wchar_t* suffix) { return std::wstring(pzView::kClassName) + suffix; }

// These kinds produce layers of their own, so each ends the current group of drawn shapes in
// setUpLayers(). A kind added here needs a branch there as well, or it would close the group and
// add nothing.
bool isContainer(std::int32_t kind) {
    return kind == pzGObjectOLD::kView || kind == pzGObjectOLD::kChart || kind == pzGObjectOLD::kTable ||
           kind == pzGObjectOLD::kCalendar;
}

// The intersection of two rectangles that overlap (touching counts); else all zero.
void intersect(const float* a, float* b) {
    // b is both an input and the result, so the overlap is built in a separate buffer: a = {5, 5,
    // 20, 20} and b = {0, 0, 10, 10} leave b = {5, 5, 10, 10}.
    float out[4];
    if (!pzRect::intersectRect(a, b, out))
        std::fill(out, out + 4, 0.0f);
    std::copy(out, out + 4, b);
}

} // namespace

// Background ------------------------------------------------------------------------------

void pzView::deleteBackground() { mBackground.reset(); }

// The path is finished in a local pointer and moved into mBackground last, so a throw leaves the
// view with no background and an error, never with a half-built one.
void pzView::createBackground() {
    deleteBackground();
    try {
        auto path = std::make_unique<pzPath2DOLD>(getUserSettings(), 5);
        const pzBasicStroke stroke(kDefaultBackgroundBorderWidth);
        const pzBasicPaint border(4, kDefaultBackgroundBorderColor, kDefaultBackgroundBorderPattern);
        const pzBasicPaint fill(4, kDefaultBackgroundFillColor, kDefaultBackgroundFillPattern);
        path->setBorderStroke(&stroke);
        path->setBorderPaint(&border);
        path->setFillPaint(&fill);
        mBackground = std::move(path);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createBackground/1"));
    }
}

// A null path just removes the background. The old background is destroyed before the copy is
// made, so path must not be this view's own.
void pzView::createBackground(const pzPath2DOLD* path) {
    deleteBackground();
    if (!path)
        return;
    try {
        mBackground = std::make_unique<pzPath2DOLD>(path);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createBackground/2"));
    }
}

// Sets a texture paint as the fill and no stroke or border paint. assignBackground() casts the
// fill on the strength of this.
void pzView::createBackgroundPict() {
    deleteBackground();
    try {
        auto path = std::make_unique<pzPath2DOLD>(getUserSettings());
        const pzTexturePaintOLD picture;
        path->setFillPaint(&picture);
        mBackground = std::move(path);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createBackgroundPict/1"));
    }
}

// Reads the arguments in order: two for the fill, one for the border stroke, two for the border
// paint, and the shadow from the sixth on if there are that many. An error in one step skips the
// later ones.
void pzView::assignBackground(pzAssign* call) {
    const std::int32_t function = call->getFnIndex();
    if (function == pzFunction::kBackground) {
        createBackground();
        // createBackground() leaves either a background or an error, so isError() is tested before
        // anything uses mBackground.
        const auto ok = [this] { return !isError() && !isBackgroundError(); };
        if (ok())
            mBackground->assignFillPaint(call);
        if (ok()) {
            call->moveArgumentOffset(2);
            mBackground->assignBorderStroke(call);
        }
        if (ok()) {
            call->moveArgumentOffset(1);
            mBackground->assignBorderPaint(call);
        }
        if (ok() && call->getNumOfArguments() >= 6) {
            call->moveArgumentOffset(2);
            mBackground->assignShadow(call);
        }
    } else if (function == pzFunction::kBackgroundPict) {
        createBackgroundPict();
        if (!isError() && mBackground) {
            // The cast holds only because createBackgroundPict() has just set a texture paint as
            // the fill.
            auto* picture = static_cast<pzTexturePaintOLD*>(mBackground->getFillPaint());
            picture->assign(call);
            if (picture->isError())
                mBackground->setError(picture->getError());
        }
    }
    // The result is unused; the call is made for its effect, after a picture's error has been put
    // on the background.
    isBackgroundError();
}

// A stroke is centred on its path, so half the line width falls on each side: a width of 2 gives
// 1. Without a background or a stroke the answer is 0.
float pzView::halfBorderWidth() const {
    if (!mBackground || !mBackground->hasStroke())
        return 0.0f;
    return mBackground->getBorderStroke()->getLineWidth() * 0.5f;
}

// The order of the tests keeps a missing background from being dereferenced. The shadow of a
// nested view gets no extra room in the two methods that ask this.
bool pzView::hasRootShadow() const { return isMainView() && mBackground && mBackground->hasShadow(); }

// The border lies inside the view; a shadow of the root view stays inside the drawing too.
void pzView::setUpBackground() {
    if (!mBackground)
        return;
    const float half = halfBorderWidth();
    float left = getLeft() + half;
    float top = getTop() + half;
    float width = getWidth() - 2.0f * half;
    float height = getHeight() - 2.0f * half;
    // Room is given up on the side the shadow falls. Bounds of 100 by 80 at 0, 0 with border width
    // 2 give 1, 1, 98, 78; offsets -3 and 4 turn that into left 4, top 1, width 95, height 74.
    if (hasRootShadow()) {
        const float dx = mBackground->getShadow()->getXOffset();
        const float dy = mBackground->getShadow()->getYOffset();
        if (dx < 0.0f)
            left -= dx;
        width -= dx < 0.0f ? -dx : dx;
        if (dy < 0.0f)
            top -= dy;
        height -= dy < 0.0f ? -dy : dy;
    }
    try {
        // This is the path's own reset(), called through the pointer, not the one of mBackground.
        // It empties the path so that a repeated layout does not pile up rectangles.
        mBackground->reset();
        mBackground->addRect(left, top, width, height);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/setUpBackground/1"));
    }
}

// Pulls the bounds in to the line on which setUpBackground() centres the border, then cuts them to
// clip: {0, 0, 100, 80} with border width 2 becomes {1, 1, 99, 79}. out is written before clip is
// read, so they must be different arrays.
void pzView::getViewClipRect(const float* clip, float* out) {
    const float half = halfBorderWidth();
    const float* b = getBounds();
    out[0] = b[0] + half;
    out[1] = b[1] + half;
    out[2] = b[2] - half;
    out[3] = b[3] - half;
    intersect(clip, out);
}

// Pushes the bounds out by half the border width, and for a root shadow further still, before
// cutting them to clip. Here too out and clip must not share an array.
void pzView::getBackgroundClipRect(const float* clip, float* out) {
    const float half = halfBorderWidth();
    const float* b = getBounds();
    out[0] = b[0] - half;
    out[1] = b[1] - half;
    out[2] = b[2] + half;
    out[3] = b[3] + half;
    if (hasRootShadow()) {
        const float dx = mBackground->getShadow()->getXOffset();
        const float dy = mBackground->getShadow()->getYOffset();
        // The sign picks the edge to move: an offset of -3 moves the left edge 3 outwards, one of
        // 3 the right edge. The next line does the same for top and bottom.
        out[dx >= 0.0f ? 2 : 0] += dx;
        out[dy >= 0.0f ? 3 : 1] += dy;
    }
    intersect(clip, out);
}

// Drawn shapes --------------------------------------------------------------------------------

void pzView::assignAdditions(pzAssign* call) {
    if (tooManyObjects())
        return;
    try {
        mObjects.push_back(pzLayer::makeShape(call));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/assignAdditions/1"));
        return;
    }
    // Only a shape that was made without error is moved.
    if (!isObjectError())
        mObjects.back()->translate(getLeft(), getTop());   // calls place shapes relative to the view
}

// Layout pass -----------------------------------------------------------------------------------

void pzView::setUp(const float* clip) {
    // The background rectangle is laid out first; the children then get the view's content area as
    // their clip, and the first child in error ends the pass.
    setUpBackground();
    if (isError())
        return;
    float content[4];
    getViewClipRect(clip, content);
    for (std::int32_t i = 0; i < getNumOfObjects(); ++i) {
        mObjects[static_cast<std::size_t>(i)]->setUp(content);
        if (isObjectError(i))
            return;
    }
}

// Layer pass ------------------------------------------------------------------------------------

void pzView::setUpBackgroundLayer(pzLayerManager* manager) {
    if (!mBackground)
        return;
    try {
        float clip[4];
        getBackgroundClipRect(manager->getCurrentClipRect(), clip);
        pzLayer layer(pzLayer::kViewBackground, clip);
        layer.addPath(*mBackground);
        // A layer in error is dropped here and does not reach the manager.
        if (isLayerError(layer))
            return;
        manager->addLayer(layer);
        if (manager->isError())
            setError(manager->getError());
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/setUpBackgroundLayer/1"));
    }
}

// Takes over the manager's error, so that callers need to check only the view's own state.
void pzView::addDrawnShapesLayer(pzLayerManager* manager, pzLayer& shapes) {
    manager->addLayer(shapes);
    if (manager->isError())
        setError(manager->getError());
}

// Background layer, then for each container a layer of the shapes drawn before it and the
// container's own layers, then a last layer of the shapes after the last container. Every
// drawn-shapes layer opens with an empty clip object, so the script's clip regions of one
// group never reach into the next.
void pzView::setUpLayers(pzLayerManager* manager) {
    manager->setCurrentObjectIndex(getIndex());
    setUpBackgroundLayer(manager);
    if (isError())
        return;
    float content[4];
    getViewClipRect(manager->getCurrentClipRect(), content);
    // Drawn shapes are clipped one unit further out on each side than containers, which get
    // content itself: {1, 1, 99, 79} becomes {0, 0, 100, 80}.
    const float widened[4] = {content[0] - 1.0f, content[1] - 1.0f, content[2] + 1.0f, content[3] + 1.0f};
    try {
        pzLayer shapes(pzLayer::kAdditions, widened);
        pzClip2D noClip(getUserSettings());
        noClip.setType(pzClip2D::kRegionNew);
        shapes.addShape(&noClip);
        for (std::int32_t i = 0; i < getNumOfObjects(); ++i) {
            // Set again on every turn, because a nested view puts its own content rectangle into
            // the manager while it runs.
            manager->setCurrentClipRect(content);
            pzGObjectOLD& child = *mObjects[static_cast<std::size_t>(i)];
            if (isContainer(child.getID())) {
                // Flushing before the container keeps the drawing order: shape, view, shape gives
                // a layer with the first shape, the view's layers, then a layer with the second
                // shape.
                addDrawnShapesLayer(manager, shapes);
                if (isError())
                    return;
                if (child.getID() == kView)
                    static_cast<pzView&>(child).setUpLayers(manager);
                else if (child.getID() == kChart)
                    static_cast<pzChart&>(child).setUpLayers(manager);
                else if (child.getID() == kTable || child.getID() == kCalendar)
                    static_cast<pzPlaceholder&>(child).setUpLayers(manager);
                // The one layer object serves all groups, so it is emptied and given its clip and
                // opening clip object again before the next group starts.
                shapes.deleteAllShapes();
                shapes.setClipRect(widened);
                shapes.addShape(&noClip);
            } else {
                shapes.addShape(&child);
                if (isLayerError(shapes))
                    return;
            }
            if (isObjectError(i))
                return;
        }
        // Only this last layer also closes with the empty clip object.
        shapes.addShape(&noClip);
        addDrawnShapesLayer(manager, shapes);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/setUpLayers/1"));
    }
}

// Curve-fitting pass ------------------------------------------------------------------------------

void pzView::collectCurveFittingData(pzCurveFittingData* results) {
    // Walks the tree depth first in drawing order, passing the same results object down to every
    // nested view and chart. Other kinds are skipped.
    for (auto& child : mObjects) {
        if (child->getID() == kView)
            static_cast<pzView&>(*child).collectCurveFittingData(results);
        else if (child->getID() == kChart)
            static_cast<pzChart&>(*child).collectCurveFittingData(results);
    }
}
