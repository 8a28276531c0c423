/*
 * Builds, dresses, measures and places one entry of a legend, made of up to four optional parts: a
 * text, and a marker put together from an area, a line and a symbol. Parts are created near the
 * origin, take on a look, and are moved into their cell by setLeft and setTop, which need the
 * column width and row height first. A part that is absent is skipped and measures zero. Failures
 * while making parts or filling a layer are kept as the item's error instead of being thrown, so
 * callers have to ask isError.
 */
#include "chart/legend/pzLegendItem.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzGObject2D.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "script/pzLimits.h"
#include "text/pzBasicSymbol.h"
#include "text/pzTextOLD.h"
#include "values/pzRect.h"

#include <cmath>
#include <exception>
#include <stdexcept>

using Trelvin::pzAlignment;
using Trelvin::pzMath;

namespace {

// The line of a marker with a line runs 1.8 times the marker width.
constexpr float kLineFactor = 1.8f;

}  // namespace

// Converting a part pointer to its base needs the complete part class, which the includes above
// provide. A null pointer stays null.
pzGObjectOLD* pzLegendItem::asObject(pzTextOLD* p) { return p; }
pzGObjectOLD* pzLegendItem::asObject(pzPath2DOLD* p) { return p; }
pzGObjectOLD* pzLegendItem::asObject(pzLine2DOLD* p) { return p; }
pzGObjectOLD* pzLegendItem::asObject(pzBasicSymbol* p) { return p; }

pzLegendItem::pzLegendItem() {
    // Later failures are reported through the error object, so an item that starts out in error is
    // refused by throwing.
    if (isError())
        throw std::runtime_error("pzLegendItem: no error object");
}

// Defaulted here because deleting the owned parts needs their complete classes.
pzLegendItem::~pzLegendItem() = default;

// The create methods send every std::exception here, so the error reads as out of memory whatever
// was thrown; the site suffix tells which method failed.
void pzLegendItem::setOutOfMemory(const wchar_t* site) {
    setError(pzError::kOutOfMemory, std::wstring(pzLegendItem::kClassName) + site);
}

// Parts.

void pzLegendItem::createText(const pzTextOLD& text) {
    // The old text goes first, so if the copy fails the item has no text rather than an outdated
    // one.
    deleteText();
    try {
        mText = std::make_unique<pzTextOLD>(text);
        mText->setUserSettings(mUserSettings);
    } catch (const std::exception&) {
        setOutOfMemory(L"/createText/1");
    }
}

void pzLegendItem::createArea(std::int16_t shape, float w, float h) {
    deleteArea();
    try {
        // The shape is built in a local and handed over only when finished, so an exception on the
        // way leaves no half-made area behind. It spans 0, 0 to w, h; setMarkerLeft and
        // setMarkerTop move it later.
        auto area = std::make_unique<pzPath2DOLD>(mUserSettings);
        const float cx = w * 0.5f;
        const float cy = h * 0.5f;
        switch (shape) {
        case pzGObject2D::kShapeRect:
            area->addRect(0.0f, 0.0f, w, h);
            break;
        case pzGObject2D::kShapeRoundRect:
            area->addRoundRect(0.0f, 0.0f, w, h, pzGObject2D::kRoundRectDefaultCurvature,
                               pzGObject2D::kRoundRectDefaultCurvature);
            break;
        case pzGObject2D::kShapeOval:
            area->addOval(0.0f, 0.0f, w, h);
            break;
        case pzGObject2D::kShapeDiamond:
            // The multigon cases pass half the width and half the height twice: a 12 by 12 marker
            // gives 6, 6, 6, 6.
            area->addMultigon(4, 0.0f, cx, cy, cx, cy);
            break;
        case pzGObject2D::kShapeHexagon:
            area->addMultigon(6, static_cast<float>(pzMath::kPi100 / 6.0), cx, cy, cx, cy);
            break;
        case pzGObject2D::kShapeOctagon:
            area->addMultigon(8, static_cast<float>(pzMath::kPi100 * 0.125), cx, cy, cx, cy);
            break;
        case pzGObject2D::kShapeMultigon:
            area->addMultigon(3, 0.0f, cx, cy, cx, cy);
            break;
        default:
            break;   // an empty area draws nothing
        }
        mArea = std::move(area);
    } catch (const std::exception&) {
        setOutOfMemory(L"/createArea/1");
    }
}

void pzLegendItem::createLine(float w, float h) {
    deleteLine();
    try {
        auto line = std::make_unique<pzLine2DOLD>(mUserSettings);
        // The stroke is checked before use because a line may have none.
        if (line->getBorderStroke())
            line->getBorderStroke()->setLineCap(pzStrokeOLD::kCapFlat);
        // The line runs level at half the marker height, from 0 to the full width w.
        line->setP1(0.0f, h * 0.5f);
        line->setP2(w, h * 0.5f);
        mLine = std::move(line);
    } catch (const std::exception&) {
        setOutOfMemory(L"/createLine/1");
    }
}

void pzLegendItem::createSymbol(float w, float h) {
    deleteSymbol();
    try {
        auto symbol = std::make_unique<pzBasicSymbol>(mUserSettings);
        // The width and height only fix the centre here. The symbol's own size is not derived from
        // them, which is why placement later asks for getSize.
        symbol->setCenter(w * 0.5f, h * 0.5f);
        mSymbol = std::move(symbol);
    } catch (const std::exception&) {
        setOutOfMemory(L"/createSymbol/1");
    }
}

// Deleting a part that is not there does nothing. These methods leave the bounds unmarked;
// setText, setMarker and setSymbol mark them after the change.
void pzLegendItem::deleteText() { mText.reset(); }
void pzLegendItem::deleteArea() { mArea.reset(); }
void pzLegendItem::deleteLine() { mLine.reset(); }
void pzLegendItem::deleteSymbol() { mSymbol.reset(); }

void pzLegendItem::setText(const pzTextOLD& text) {
    createText(text);
    // Marked even when createText failed, since the former text is gone by then.
    markBounds();
}

// Creates the parts the type names and leaves any others as they are; type 0 names none.
void pzLegendItem::setMarker(std::int16_t markerType, std::int16_t markerShape, float width, float height) {
    // A part belongs to the marker when its bit's quotient is exactly 1, taken from the
    // highest bit down, so 12 (4 + 8) names nothing and negative types name nothing.
    std::int32_t rest = markerType;
    bool has[3] = {false, false, false};   // line, symbol, area
    const std::int32_t divisors[3] = {kMarkerLine, kMarkerSymbol, kMarkerArea};
    for (int i = 0; i < 3; ++i) {
        const std::int32_t q = rest / divisors[i];
        has[i] = q == 1;
        rest -= q * divisors[i];
    }
    const float lineWidth = width * kLineFactor;
    // An area that accompanies a line is widened to the line's length, so a width of 12 makes both
    // 21.6 long. The symbol still gets the plain width.
    if (has[2])
        createArea(markerShape, has[0] ? lineWidth : width, height);
    if (has[1])
        createSymbol(width, height);
    if (has[0])
        createLine(lineWidth, height);
    markBounds();
}

// Look.

void pzLegendItem::setFillPaint(const pzPaintOLD* paint) {
    // The look setters may be called for any marker type; where the part is missing they do
    // nothing.
    if (mArea)
        mArea->setFillPaint(paint);
}

void pzLegendItem::setBorderStroke(const pzStrokeOLD* stroke) {
    if (mArea)
        mArea->setBorderStroke(stroke);
}

void pzLegendItem::setBorderPaint(const pzPaintOLD* paint) {
    if (mArea)
        mArea->setBorderPaint(paint);
}

void pzLegendItem::setLineStroke(const pzStrokeOLD* stroke) {
    // A null stroke keeps the one the line already has.
    if (!mLine || !stroke)
        return;
    // The new stroke can bring another cap with it, so the flat cap from createLine has to be set
    // again afterwards.
    mLine->setBorderStroke(stroke);
    // The marker line ends exactly at its end points.
    if (mLine->getBorderStroke())
        mLine->getBorderStroke()->setLineCap(pzStrokeOLD::kCapFlat);
}

void pzLegendItem::setLinePaint(const pzPaintOLD* paint) {
    if (mLine)
        mLine->setBorderPaint(paint);
}

void pzLegendItem::setSymbol(const pzSymbol* symbol) {
    if (!mSymbol)
        return;
    // The cast yields null for a null symbol as well as for one of another kind. In both cases the
    // entry loses its symbol part, and the bounds are marked because the marker may have shrunk.
    const auto* basic = dynamic_cast<const pzBasicSymbol*>(symbol);
    if (!basic) {
        deleteSymbol();
        markBounds();
        return;
    }
    mSymbol->set(basic);
}

void pzLegendItem::setShadow(const pzShadowOLD* shadow) {
    // The shadow goes to the marker parts only; the text is left out.
    if (mArea)
        mArea->setShadow(shadow);
    if (mLine)
        mLine->setShadow(shadow);
    if (mSymbol)
        mSymbol->setShadow(shadow);
}

// Measures and placement.

float pzLegendItem::getTextWidth() const { return mText ? mText->getWidth() : 0.0f; }
float pzLegendItem::getTextHeight() const { return mText ? mText->getHeight() : 0.0f; }

float pzLegendItem::getMarkerWidth() const {
    float w = 0.0f;
    if (mArea)
        w = pzMath::max(w, mArea->getWidth());
    if (mLine)
        w = pzMath::max(w, mLine->getWidth());
    if (mSymbol)
        w = pzMath::max(w, mSymbol->getWidth());
    return w;
}

float pzLegendItem::getMarkerHeight() const {
    float h = 0.0f;
    if (mArea)
        h = pzMath::max(h, mArea->getHeight());
    if (mLine)
        h = pzMath::max(h, mLine->getHeight());
    if (mSymbol)
        h = pzMath::max(h, mSymbol->getHeight());
    return h;
}

void pzLegendItem::setTextLeft(float x) {
    if (mText)
        mText->setLeft(x);
    markBounds();
}

void pzLegendItem::setTextTop(float y) {
    if (mText)
        mText->setTop(y);
    markBounds();
}

void pzLegendItem::setMarkerLeft(float x) {
    if (mArea)
        mArea->setLeft(x);
    if (mLine)
        mLine->setLeft(x);
    if (mSymbol) {
        // Centred on the area, else on the line.
        pzGObjectOLD* base = mArea ? static_cast<pzGObjectOLD*>(mArea.get()) : mLine.get();
        // With a base 21.6 wide, a symbol of size 8 and x = 100, the symbol starts at 100 + 13.6 /
        // 2 = 106.8. With neither area nor line it starts at x itself.
        mSymbol->setLeft(base ? std::fma(base->getWidth() - mSymbol->getSize(), 0.5f, x) : x);
    }
    markBounds();
}

void pzLegendItem::setMarkerTop(float y) {
    if (mArea)
        mArea->setTop(y);
    if (mLine) {
        // The line goes to the middle of the area, or failing that of the symbol: with y = 50, an
        // area 12 high puts it at 56, a symbol of size 8 at 54. Alone it sits at y.
        if (mArea)
            mLine->setTop(std::fma(mArea->getHeight(), 0.5f, y));
        else if (mSymbol)
            mLine->setTop(std::fma(mSymbol->getSize(), 0.5f, y));
        else
            mLine->setTop(y);
    }
    // Centred on the area only: height 12, size 8 and y = 50 give 52. Without an area the symbol
    // stays at y and the line is the part that adapts.
    if (mSymbol)
        mSymbol->setTop(mArea ? std::fma(mArea->getHeight() - mSymbol->getSize(), 0.5f, y) : y);
    markBounds();
}

void pzLegendItem::calculateBounds() {
    // Starts from an inverted box, so the first part's bounds replace it in the union. An item
    // without parts keeps the inverted box, with left greater than right.
    mBounds = {pzLimits::kMaxFloatValue, pzLimits::kMaxFloatValue, -pzLimits::kMaxFloatValue,
               -pzLimits::kMaxFloatValue};
    float part[4];
    forEachPart([&](pzGObjectOLD& o) {
        o.getBounds(part);
        pzRect::unionRect(mBounds.data(), part, mBounds.data());
    });
    mDoRecalcBounds = false;
}

void pzLegendItem::getBounds(float* out) {
    // The box is worked out only on demand, so several moves in a row cost one calculation. The
    // caller supplies room for four floats.
    if (mDoRecalcBounds)
        calculateBounds();
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = mBounds[i];
}

// Transforms go to every part.

void pzLegendItem::transform(const pzTransform2DOLD* t) {
    forEachPart([&](pzGObjectOLD& o) { o.transform(t); });
}
void pzLegendItem::translate(float dx, float dy) {
    forEachPart([&](pzGObjectOLD& o) { o.translate(dx, dy); });
}
void pzLegendItem::translate(float d, bool horizontal) {
    forEachPart([&](pzGObjectOLD& o) { o.translate(d, horizontal); });
}
void pzLegendItem::rotate(float angle, float cx, float cy) {
    forEachPart([&](pzGObjectOLD& o) { o.rotate(angle, cx, cy); });
}
void pzLegendItem::rotate(float angle) {
    // No common centre is handed on here, unlike in the overload above.
    forEachPart([&](pzGObjectOLD& o) { o.rotate(angle); });
}
void pzLegendItem::flip(std::int16_t kind, float cx, float cy) {
    forEachPart([&](pzGObjectOLD& o) { o.flip(kind, cx, cy); });
}
void pzLegendItem::flip(std::int16_t kind) {
    forEachPart([&](pzGObjectOLD& o) { o.flip(kind); });
}

// Layer.

bool pzLegendItem::isLayerError(const pzLayer& layer) {
    if (!layer.isError())
        return false;
    // Copies the layer's error to the item, so whoever filled the layer can find it by asking the
    // item.
    setError(layer.getError());
    return true;
}

void pzLegendItem::addMarkerToLayer(pzLayer& layer) {
    // Parts are handed over as area, line, symbol, and the first error stops the rest.
    if (mArea) {
        layer.addPath(*mArea);
        if (isLayerError(layer))
            return;
    }
    if (mLine) {
        layer.addLine(*mLine);
        if (isLayerError(layer))
            return;
    }
    if (mSymbol) {
        layer.addSymbol(*mSymbol);
        isLayerError(layer);
    }
}

void pzLegendItem::addTextToLayer(pzLayer& layer) {
    if (!mText)
        return;
    layer.addText(*mText);
    isLayerError(layer);
}

void pzLegendItem::dump(std::int16_t depth, const std::wstring& path) const {
    // The depth drops by one per level and 0 ends the descent. A negative depth passes this test
    // and is not a stop.
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzLegendItem");
    const auto child = static_cast<std::int16_t>(depth - 1);
    if (mText)
        mText->dump(child, scope.getPath());
    if (mArea)
        mArea->dump(child, scope.getPath());
    if (mLine)
        mLine->dump(child, scope.getPath());
    if (mSymbol)
        mSymbol->dump(child, scope.getPath());
    // Writes the stored box without recalculating it; the flag on the next line tells whether it
    // is due for renewal.
    pzLogFile::write("float bounds[4]: ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    pzLogFile::write("bool  doRecalcBounds: ", mDoRecalcBounds);
    if (getError())
        getError()->dump(child, scope.getPath());
}

// The standard item.

pzLegendStandardItem::pzLegendStandardItem(const pzUserSettings* settings, std::int16_t markerType,
                                           std::int16_t markerShape, float markerWidth, float markerHeight,
                                           float markerGapDC, std::int16_t textLocation) {
    className = kClassName;
    // Must come before setMarker, because the create methods pass the settings to the parts they
    // make.
    setUserSettings(settings);
    setMarker(markerType, markerShape, markerWidth, markerHeight);
    mTextLocation = textLocation;
    mMarkerGapDC = markerGapDC;
}

pzLegendStandardItem::~pzLegendStandardItem() = default;

void pzLegendStandardItem::addToLayer(pzLayer& layer) {
    addMarkerToLayer(layer);
    // Any error the item already carries, even from making its parts, also keeps the text out,
    // though the marker has been handed over by then.
    if (isError())
        return;
    addTextToLayer(layer);
}

// Text above, below or on the marker shares its width, so the larger counts; otherwise both add up
// with the gap. Text 40, marker 12 and gap 6 give 40 or 58. The gap is included even when the text
// is missing.
float pzLegendStandardItem::getWidth() const {
    const float tw = getTextWidth();
    const float mw = getMarkerWidth();
    switch (mTextLocation) {
    case pzAlignment::kTopCenter:
    case pzAlignment::kCenterCenter:
    case pzAlignment::kBottomCenter:
        return pzMath::max(mw, tw);
    default:
        return tw + (mw + mMarkerGapDC);
    }
}

// The counterpart of getWidth: only the three centre-row locations share the height. A corner
// location such as top left therefore adds the gap in both directions.
float pzLegendStandardItem::getHeight() const {
    const float th = getTextHeight();
    const float mh = getMarkerHeight();
    switch (mTextLocation) {
    case pzAlignment::kCenterLeft:
    case pzAlignment::kCenterCenter:
    case pzAlignment::kCenterRight:
        return pzMath::max(mh, th);
    default:
        return th + (mh + mMarkerGapDC);
    }
}

// The column width must be set beforehand. For column 80, marker 12, text 40, gap 6 and x = 100,
// text on the left puts the marker at 168 and the text at 122, ending at 162, one gap before the
// marker.
void pzLegendStandardItem::setLeft(float x) {
    const float tw = getTextWidth();
    const float mw = getMarkerWidth();
    const float g = mMarkerGapDC;
    switch (mTextLocation) {
    case pzAlignment::kTopLeft:
    case pzAlignment::kCenterLeft:
    case pzAlignment::kBottomLeft: {
        // Text left of the marker, both flush with the column's right edge.
        const float m = (mColumnWidth - mw) + x;
        setMarkerLeft(m);
        setTextLeft((m - g) - tw);
        break;
    }
    case pzAlignment::kTopRight:
    case pzAlignment::kCenterRight:
    case pzAlignment::kBottomRight:
        // The column width plays no role here: with the same numbers the marker starts at 100 and
        // the text at 118.
        setMarkerLeft(x);
        setTextLeft((mw + x) + g);
        break;
    default:
        // Marker and text are centred separately in the column, here at 134 and 120.
        setMarkerLeft(std::fma(mColumnWidth - mw, 0.5f, x));
        setTextLeft(std::fma(mColumnWidth - tw, 0.5f, x));
        break;
    }
}

// Works like setLeft, with the row height, which must be set first. For row 30, marker 12, text
// 10, gap 6 and y = 50, text above puts the marker at 68 and the text at 52.
void pzLegendStandardItem::setTop(float y) {
    const float th = getTextHeight();
    const float mh = getMarkerHeight();
    const float g = mMarkerGapDC;
    switch (mTextLocation) {
    case pzAlignment::kTopLeft:
    case pzAlignment::kTopCenter:
    case pzAlignment::kTopRight: {
        // Text above the marker, both flush with the row's bottom.
        const float m = (mRowHeight - mh) + y;
        setMarkerTop(m);
        setTextTop((m - g) - th);
        break;
    }
    case pzAlignment::kBottomLeft:
    case pzAlignment::kBottomCenter:
    case pzAlignment::kBottomRight:
        // The same numbers give 50 for the marker and 68 for the text.
        setMarkerTop(y);
        setTextTop((mh + y) + g);
        break;
    default:
        // Each is centred in the row on its own, at 59 and 60, so texts and markers of different
        // heights share a middle line.
        setMarkerTop(std::fma(mRowHeight - mh, 0.5f, y));
        setTextTop(std::fma(mRowHeight - th, 0.5f, y));
        break;
    }
}

void pzLegendStandardItem::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzLegendStandardItem");
    pzLogFile::write("float columnWidth: ", mColumnWidth);
    pzLogFile::write("float rowHeight:   ", mRowHeight);
    pzLogFile::write("float markerGapDC: ", mMarkerGapDC);
    pzLogFile::write("short textLocation: ", mTextLocation);
    // Passes the depth on unreduced, because the base part belongs to the same object and not to a
    // child.
    pzLegendItem::dump(depth, scope.getPath());
}

pzLegendBubbleItem::pzLegendBubbleItem(const pzUserSettings* settings) {
    // Makes no marker and no text, unlike the standard item; only the class name and settings are
    // set at this point.
    className = kClassName;
    setUserSettings(settings);
}

pzLegendBubbleItem::~pzLegendBubbleItem() = default;
