/*
 * Keeps the settings of a curve laid over one series and draws lists of x and y values as a path
 * with optional symbols; it computes no averages itself. start or set fills the settings, assign
 * changes them from a script call, and setUp supplies the data and axis managers that reading
 * values and mapping points depend on. addCurve maps the values to device coordinates, lets
 * addPath and addSymbols fill one layer and hands that to the layer manager. Failures are mostly
 * recorded as this object's error, which later steps check; the constructor and start throw
 * instead.
 */
#include "chart/overlays/pzMovingAverageItem.h"

#include "base/pzMath.h"
#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataManager.h"
#include "chart/styles/pzLineStyle.h"
#include "chart/styles/pzSymbolStyle.h"
#include "errors/pzError.h"
#include "graphics/pzGObjectOLD.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "text/pzBasicSymbol.h"
#include "text/pzSymbol.h"

#include <algorithm>
#include <cmath>
#include <new>

pzMovingAverageItem::pzMovingAverageItem() {
    if (isError())
        throw std::bad_alloc();
}

pzMovingAverageItem::~pzMovingAverageItem() = default;

// The settings must be in place before setDefaults, which builds the default line style from them.
// Series and intervals are stored last because setDefaults resets both.
void pzMovingAverageItem::start(const pzUserSettings* settings, std::int32_t series, std::int32_t intervals) {
    setUserSettings(settings);
    setDefaults();
    if (isError())
        throw std::bad_alloc();
    mSeriesIndex = series;
    mNumOfIntervals = intervals;
}

// Joins the parts with slashes; the number tells apart the places within a method name, such as 1
// for the copying createLineStyle and 2 for the one reading a script call.
std::wstring pzMovingAverageItem::location(const wchar_t* className, const wchar_t* method, int number) const {
    return std::wstring(className) + L"/" + method + L"/" + std::to_wstring(number);
}

// Until a data manager is set the item count is 0, and without an axis manager addCurve draws
// nothing.
void pzMovingAverageItem::setUp(const pzDataManager* data, const pzAxisManager* axes) {
    mDataManager = data;
    mAxisManager = axes;
}

// Leaves the user settings and both managers alone. The default look is a line without symbols.
void pzMovingAverageItem::setDefaults() {
    mLineStyle.reset();
    mSymbolStyle.reset();
    mSeriesIndex = kDefaultSeriesIndex;
    mNumOfIntervals = kDefaultNumOfIntervals;
    mHShift = kDefaultHShift;
    mVShift = kDefaultVShift;
    mIsRelativeHShift = kDefaultIsRelativeHShift;
    mIsRelativeVShift = kDefaultIsRelativeVShift;
    // Comes after the resets because it reads mSeriesIndex.
    createDefaultLineStyle();
}

void pzMovingAverageItem::set(const pzMovingAverageItem* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Needed for more than speed: createLineStyle destroys the current style before copying, so
    // copying from itself would read a style already deleted.
    if (other == this)
        return;
    mUserSettings = other->mUserSettings;
    mDataManager = other->mDataManager;
    mAxisManager = other->mAxisManager;
    mSeriesIndex = other->mSeriesIndex;
    mNumOfIntervals = other->mNumOfIntervals;
    mHShift = other->mHShift;
    mVShift = other->mVShift;
    mIsRelativeHShift = other->mIsRelativeHShift;
    mIsRelativeVShift = other->mIsRelativeVShift;
    createLineStyle(other->mLineStyle.get());
    // If the object is in error after the line style, the symbol style stays as it was.
    if (!isError())
        createSymbolStyle(other->mSymbolStyle.get());
}

// Returns true on an error, not on success. Functions not listed here change nothing.
bool pzMovingAverageItem::assign(pzAssign* call) {
    if (call == nullptr)
        return isError();
    const std::int32_t p = call->getArgumentOffset();
    switch (call->getFnIndex()) {
    case pzFunction::kMovingAverageOptions:
        mHShift = call->getDouble(p, kDefaultHShift);
        mVShift = call->getDouble(p + 1, kDefaultVShift);
        mIsRelativeHShift = call->getBoolean(p + 2, kDefaultIsRelativeHShift);
        mIsRelativeVShift = call->getBoolean(p + 3, kDefaultIsRelativeVShift);
        break;
    case pzFunction::kMovingAverageLineStyle: createLineStyle(call); break;
    case pzFunction::kMovingAverageSymbolStyle: createSymbolStyle(call); break;
    default: break;
    }
    return isError();
}

// Makes a copy of its own; null just removes the line, after which addPath draws none. If copying
// fails the old style is gone too.
void pzMovingAverageItem::createLineStyle(const pzLineStyle* style) {
    mLineStyle.reset();
    if (style == nullptr)
        return;
    try {
        mLineStyle = std::make_unique<pzLineStyle>(style);
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"createLineStyle", 1));
    }
}

void pzMovingAverageItem::createSymbolStyle(const pzSymbolStyle* style) {
    mSymbolStyle.reset();
    if (style == nullptr)
        return;
    try {
        mSymbolStyle = std::make_unique<pzSymbolStyle>(style);
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"createSymbolStyle", 1));
    }
}

// Dereferencing is left to the style, so the null check in assign comes first.
void pzMovingAverageItem::createLineStyle(pzAssign* call) {
    mLineStyle.reset();
    try {
        mLineStyle = std::make_unique<pzLineStyle>(call);
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"createLineStyle", 2));
    }
}

void pzMovingAverageItem::createSymbolStyle(pzAssign* call) {
    mSymbolStyle.reset();
    try {
        mSymbolStyle = std::make_unique<pzSymbolStyle>(call);
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"createSymbolStyle", 2));
    }
}

void pzMovingAverageItem::createDefaultLineStyle() {
    mLineStyle.reset();
    try {
        mLineStyle = std::make_unique<pzLineStyle>(mUserSettings, mSeriesIndex);
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"createDefaultLineStyle", 1));
    }
}

// Series are counted from 1 here and from 0 in the data manager.
std::int32_t pzMovingAverageItem::getNumOfItems() const {
    return mDataManager != nullptr ? mDataManager->getNumOfItems(mSeriesIndex - 1) : 0;
}

bool pzMovingAverageItem::isValidItem(std::int32_t i) const {
    return mDataManager != nullptr && mDataManager->isValidItem(mSeriesIndex - 1, i);
}

// Answers 0.0 without data or for an index out of range, which cannot be told from a real zero;
// value index 0 is x and 1 is y.
double pzMovingAverageItem::getXDataValue(std::int32_t i) const {
    if (mDataManager == nullptr || i < 0 || i >= getNumOfItems())
        return 0.0;
    return mDataManager->getValue(mSeriesIndex - 1, 0, i);
}

double pzMovingAverageItem::getYDataValue(std::int32_t i) const {
    if (mDataManager == nullptr || i < 0 || i >= getNumOfItems())
        return 0.0;
    return mDataManager->getValue(mSeriesIndex - 1, 1, i);
}

// The caller sizes the list; entries beyond the series' items become 0.0.
void pzMovingAverageItem::setUpIntervals(std::vector<double>& xs) const {
    for (std::size_t k = 0; k < xs.size(); ++k)
        xs[k] = getXDataValue(static_cast<std::int32_t>(k));
}

void pzMovingAverageItem::shift(std::vector<double>& values, double amount, bool relative) {
    // Amounts below the tolerance count as no shift in both modes.
    if (std::fabs(amount) < Trelvin::pzMath::kEpsilon)
        return;
    // A relative shift is a percentage of each value.
    for (double& v : values)
        v = relative ? v * (1.0 + amount * 0.01) : v + amount;
}

void pzMovingAverageItem::shiftHorizontally(std::vector<double>& xs) const { shift(xs, mHShift, mIsRelativeHShift); }
void pzMovingAverageItem::shiftVertically(std::vector<double>& ys) const { shift(ys, mVShift, mIsRelativeVShift); }

// Expects {min, max} already filled and only ever widens them. NaN fails both comparisons and is
// passed over.
void pzMovingAverageItem::widen(double* limits, const std::vector<double>& values) {
    for (double v : values) {
        if (v < limits[0])
            limits[0] = v;
        if (v > limits[1])
            limits[1] = v;
    }
}

void pzMovingAverageItem::getXLimits(double* limits) {
    try {
        // The clamp matters because a negative count cast to size_t would ask for a huge list.
        std::vector<double> xs(static_cast<std::size_t>(std::max(getNumOfItems(), 0)), 0.0);
        setUpIntervals(xs);
        // Shifting first makes the limits cover the curve where it will be drawn.
        shiftHorizontally(xs);
        widen(limits, xs);
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"getXLimits", 1));
    }
}

// Takes values in axis units and applies no shift itself, so any shift must be done before the
// call.
void pzMovingAverageItem::addCurve(pzLayerManager* lm, const std::vector<double>& xs, const std::vector<double>& ys) {
    if (lm == nullptr || mAxisManager == nullptr)
        return;
    try {
        pzLayer layer(pzLayer::kSeriesMovingAverages, mSeriesIndex, lm->getCurrentClipRect());
        // Lists of different lengths are cut to the shorter one, so each point has both
        // coordinates.
        const std::size_t n = std::min(xs.size(), ys.size());
        std::vector<float> x(n);
        std::vector<float> y(n);
        for (std::size_t i = 0; i < n; ++i) {
            x[i] = static_cast<float>(mAxisManager->mapXValue(xs[i]));
            y[i] = static_cast<float>(mAxisManager->mapYValue(ys[i]));
        }
        // The path goes in before the symbols. Both report through this object's error, and on an
        // error the layer is dropped rather than added half filled.
        addPath(layer, x, y);
        if (isError())
            return;
        addSymbols(layer, x, y);
        if (isError() || layer.isEmpty())
            return;
        lm->addLayer(layer);
        if (lm->isError())
            setError(lm->getError());
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"addCurve", 1));
    }
}

// A smooth line shape always bends with the default tension; every other shape is a plain
// polyline through the points.
void pzMovingAverageItem::addPath(pzLayer& layer, const std::vector<float>& xs, const std::vector<float>& ys) {
    // A line needs two points; a single point can still get its symbol.
    if (!mLineStyle || xs.size() < 2)
        return;
    try {
        pzPath2DOLD path(mUserSettings);
        path.setBorderStroke(mLineStyle->getStroke());
        path.setBorderPaint(mLineStyle->getPaint());
        if (path.isError()) {
            setError(path.getError());
            return;
        }
        // Without a shape the curve is a plain polyline.
        const pzLineShape* shape = mLineStyle->getShape();
        if (shape != nullptr && shape->getType() == pzLineShape::kSmooth)
            path.addSmoothPolygon(xs, ys, pzLineShape::kDefaultTensionFactor);
        else
            path.addPolygon(xs, ys);
        layer.addPath(path);
        if (layer.isError())
            setError(layer.getError());
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"addPath", 1));
    }
}

// Only basic symbols mark the points: arrows, texts and textures do not.
void pzMovingAverageItem::addSymbols(pzLayer& layer, const std::vector<float>& xs, const std::vector<float>& ys) {
    if (!mSymbolStyle)
        return;
    const pzSymbol* style = mSymbolStyle->getSymbol();
    // The ID check is what makes the static_cast below valid.
    if (style == nullptr || style->getID() != pzGObjectOLD::kBasicSymbol)
        return;
    try {
        pzBasicSymbol symbol(mUserSettings);
        // Works on a copy, since the centre is moved from point to point and the style itself must
        // stay unchanged.
        symbol.set(static_cast<const pzBasicSymbol*>(style));
        if (symbol.isError()) {
            setError(symbol.getError());
            return;
        }
        for (std::size_t i = 0; i < xs.size(); ++i) {
            symbol.setCenter(xs[i], ys[i]);
            layer.addSymbol(symbol);
            if (layer.isError()) {
                setError(layer.getError());
                return;
            }
        }
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"addSymbols", 1));
    }
}
