/*
 * Supplies the work that the curve kinds share: reading one series' values, building and solving
 * the normal equations, rating the fit, and turning sampled points into a smooth path on a layer.
 * A kind either fills a function matrix and passes it through setUpEquationSystem and
 * solveEquationSystem, or takes logarithms and calls fitLogLine. Date-time values are shifted by
 * normalize when read and shifted back by mapPoint before the axes see them. Failures are recorded
 * with setError, so callers test isError between steps; set and assign answer true on an error,
 * while fitLogLine answers true on success.
 */
#include "chart/overlays/pzCurveFittingItem.h"

#include "base/pzMath.h"
#include "chart/axes/pzAxisManager.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataManager.h"
#include "chart/styles/pzLineStyle.h"
#include "chart/styles/pzSymbolStyle.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <cmath>

// Constructor and destructor are defined here because the header only forward-declares the two
// style classes, and unique_ptr needs the complete types to delete them.
pzCurveFittingItem::pzCurveFittingItem() = default;
pzCurveFittingItem::~pzCurveFittingItem() = default;

// Builds the place text of an error, for example "pzCurveFittingItem/set/2"; the number tells
// apart several failure points within one method.
std::wstring pzCurveFittingItem::location(const std::wstring& head, const wchar_t* method, int number) const {
    return head + L"/" + method + L"/" + std::to_wstring(number);
}

void pzCurveFittingItem::setUp(const pzDataManager* data, const pzAxisManager* axes) {
    mDataManager = data;
    mAxisManager = axes;
}

// Restores the script settings and forgets the fit results, but keeps the user settings, data and
// axis pointers. The series index has to be reset before the default line style is made, since
// that style is built from it.
void pzCurveFittingItem::setDefaults() {
    mLineStyle.reset();
    mSymbolStyle.reset();
    mNumOfCoefficients = 0;
    mDoSwitchAxes = kDefaultDoSwitchAxes;
    mDoExtrapolate = kDefaultDoExtrapolate;
    mDoForceThruZero = kDefaultDoForceThruZero;
    mSeriesIndex = kDefaultSeriesIndex;
    mCorrCoefficient = 0.0;
    createDefaultLineStyle();
}

void pzCurveFittingItem::createDefaultLineStyle() {
    try {
        mLineStyle = std::make_unique<pzLineStyle>(mUserSettings, mSeriesIndex);
    } catch (...) {
        // The style pointer stays empty after a failure, which is why addPath tests it before use.
        setError(pzError::kOutOfMemory, location(kClassName, L"createDefaultLineStyle", 1));
    }
}

// Copies settings, pointers and fit results from another item and gives this one its own copies of
// the styles. A null source means the defaults.
bool pzCurveFittingItem::set(const pzCurveFittingItem* other) {
    if (other == nullptr) {
        setDefaults();
        return isError();
    }
    // Copying an item onto itself must stop here: the resets below would destroy the styles that
    // are about to be copied.
    if (other == this)
        return isError();
    mUserSettings = other->mUserSettings;
    mDataManager = other->mDataManager;
    mAxisManager = other->mAxisManager;
    mSeriesIndex = other->mSeriesIndex;
    mDoSwitchAxes = other->mDoSwitchAxes;
    mDoExtrapolate = other->mDoExtrapolate;
    mDoForceThruZero = other->mDoForceThruZero;
    mNumOfCoefficients = other->mNumOfCoefficients;
    mCorrCoefficient = other->mCorrCoefficient;
    mLineStyle.reset();
    mSymbolStyle.reset();
    if (other->mLineStyle == nullptr) {
        // The default style depends on the series index, which has therefore been copied already.
        createDefaultLineStyle();
        if (isError())
            return true;
    } else {
        try {
            mLineStyle = std::make_unique<pzLineStyle>(other->mLineStyle.get());
        } catch (...) {
            setError(pzError::kOutOfMemory, location(kClassName, L"set", 1));
            return true;
        }
    }
    if (other->mSymbolStyle != nullptr) {
        try {
            mSymbolStyle = std::make_unique<pzSymbolStyle>(other->mSymbolStyle.get());
        } catch (...) {
            setError(pzError::kOutOfMemory, location(kClassName, L"set", 2));
        }
    }
    return isError();
}

// Takes over the arguments of one script call, starting at the call's current offset; options that
// are not given become false. A function index without a case changes nothing. If building a style
// throws, the assignment never happens and the previous style remains.
bool pzCurveFittingItem::assign(pzAssign* call) {
    const std::int32_t offset = call->getArgumentOffset();
    switch (call->getFnIndex()) {
    case pzFunction::kCurveFittingOptions:
        mDoSwitchAxes = call->getBoolean(offset, false);
        mDoExtrapolate = call->getBoolean(offset + 1, false);
        mDoForceThruZero = call->getBoolean(offset + 2, false);
        break;
    case pzFunction::kCurveFittingLineStyle:
        try {
            mLineStyle = std::make_unique<pzLineStyle>(call);
        } catch (...) {
            setError(pzError::kOutOfMemory, location(kClassName, L"assign", 1));
        }
        break;
    case pzFunction::kCurveFittingSymbolStyle:
        try {
            mSymbolStyle = std::make_unique<pzSymbolStyle>(call);
        } catch (...) {
            setError(pzError::kOutOfMemory, location(kClassName, L"assign", 2));
        }
        break;
    default:
        break;
    }
    return isError();
}

std::int32_t pzCurveFittingItem::getNumOfItems() const {
    // Series indices count from 1 here and from 0 in the data manager, so series 1 reads index 0.
    // Without data the count is 0, and loops over the items do nothing.
    return mDataManager != nullptr ? mDataManager->getNumOfItems(mSeriesIndex - 1) : 0;
}

void pzCurveFittingItem::setCorrCoefficient(double r) {
    // The negated test has to come first: NaN fails every comparison, so a plain r < -1.0 followed
    // by r > 1.0 would let it through.
    if (!(r >= -1.0))
        r = -1.0;
    else if (r > 1.0)
        r = 1.0;
    mCorrCoefficient = r;
}

// Answers false without a data manager, which keeps getValue, getMean and calculateLimits from
// calling normalize when there is no minimum to ask for.
bool pzCurveFittingItem::isDateTime(std::int32_t v) const {
    return mDataManager != nullptr && mDataManager->getDataType(v) == Trelvin::pzDataConstants::kDateTime;
}

double pzCurveFittingItem::normalize(std::int32_t v, double value) const {
    // Date-times are large numbers whose powers would swamp the sums: the series' smallest
    // value becomes 1 and distances stay as they are.
    auto it = mNormalizations.find(v);
    if (it == mNormalizations.end()) {
        const double minValue = mDataManager->getMinValue(mSeriesIndex - 1, v);
        const double scale = 1.0;
        // With a smallest value of 45000 the offset is -44999, so 45000 becomes 1 and 45002
        // becomes 3.
        it = mNormalizations.emplace(v, std::array<double, 2>{scale, (1.0 - minValue) * scale}).first;
    }
    return value * it->second[0] + it->second[1];
}

// Inverts normalize: with the offset -44999, 3 turns back into 45002. A value index that was never
// normalized has no entry, and its values come back unchanged.
double pzCurveFittingItem::denormalize(std::int32_t v, double value) const {
    const auto it = mNormalizations.find(v);
    return it == mNormalizations.end() ? value : (value - it->second[1]) / it->second[0];
}

double pzCurveFittingItem::getValue(std::int32_t v, std::int32_t k) const {
    if (mDataManager == nullptr)
        return 0.0;
    const double value = mDataManager->getValue(mSeriesIndex - 1, v, k);
    return isDateTime(v) ? normalize(v, value) : value;
}

double pzCurveFittingItem::getMean(std::int32_t v) const {
    if (mDataManager == nullptr)
        return 0.0;
    const double mean = mDataManager->getMean(mSeriesIndex - 1, v);
    // The mean gets the same shift as the values, so that differences between the two stay correct
    // when a fit is rated.
    return isDateTime(v) ? normalize(v, mean) : mean;
}

// Row i of f starts at i * m, and a is n + 1 wide. For two coefficients and three points the
// dependent values start at f[6], and a[5] is the right-hand side of the second equation.
void pzCurveFittingItem::setUpEquationSystem(const std::vector<pzDoubleDouble>& f,
                                             std::vector<pzDoubleDouble>& a) const {
    const auto m = static_cast<std::size_t>(getNumOfItems());
    const auto n = static_cast<std::size_t>(mNumOfCoefficients);
    // The matrix is symmetric: each product of two function vectors is summed once and
    // stored on both sides (a double-double product does not depend on the order).
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i; j <= n; ++j) {
            pzDoubleDouble sum;
            const pzDoubleDouble* fi = &f[i * m];
            const pzDoubleDouble* fj = &f[j * m];
            for (std::size_t k = 0; k < m; ++k)
                sum += fi[k] * fj[k];
            a[i * (n + 1) + j] = sum;
            // Column n is the right-hand side and has no mirrored place, as there are only n rows.
            if (j < n)
                a[j * (n + 1) + i] = sum;
        }
    }
}

void pzCurveFittingItem::accumulateEquationSystem(const pzDoubleDouble* row, std::vector<pzDoubleDouble>& a) const {
    const auto n = static_cast<std::size_t>(mNumOfCoefficients);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i; j <= n; ++j)
            a[i * (n + 1) + j] += row[i] * row[j];
}

// Elimination reads the entries below the diagonal, which accumulateEquationSystem leaves
// untouched, so this has to run before solveEquationSystem.
void pzCurveFittingItem::mirrorEquationSystem(std::vector<pzDoubleDouble>& a) const {
    const auto n = static_cast<std::size_t>(mNumOfCoefficients);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            a[j * (n + 1) + i] = a[i * (n + 1) + j];
}

// Destroys a while solving it. For the rows 2 1 | 5 and 1 3 | 10, elimination turns the second
// into 0 2.5 | 7.5, and substitution gives c[1] = 3 and then c[0] = (5 - 3) / 2 = 1. If
// elimination fails c is untouched; if back substitution fails its later entries may already be
// written.
void pzCurveFittingItem::solveEquationSystem(std::vector<pzDoubleDouble>& a, double* c) {
    const auto n = static_cast<std::size_t>(mNumOfCoefficients);
    const std::size_t w = n + 1;
    // Measured before elimination changes the matrix, so every pivot is judged against the
    // original scale. With a largest diagonal of 100 the relative threshold is 1e-23.
    double maxDiagonal = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        maxDiagonal = std::max(maxDiagonal, std::fabs(a[i * w + i].hi));
    const auto isZero = [&](const pzDoubleDouble& v) {
        const double mag = std::fabs(v.hi);
        return mag < Trelvin::pzMath::kEpsilon && mag < kRelativePivotEpsilon * maxDiagonal;
    };
    // The second test catches an exact zero when the whole diagonal is zero, where the relative
    // threshold is 0 and nothing lies below it. It also catches NaN.
    const auto isZeroOrSmall = [&](const pzDoubleDouble& v) {
        return isZero(v) || !(std::fabs(v.hi) > 0.0);
    };
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i * w + k].hi) > std::fabs(a[pivot * w + k].hi))
                pivot = i;
        // Columns left of k are already eliminated and are not read again, so the swap can start
        // at k.
        if (pivot != k)
            for (std::size_t j = k; j <= n; ++j)
                std::swap(a[pivot * w + j], a[k * w + j]);
        if (isZeroOrSmall(a[k * w + k])) {
            setError(pzError::kDivisionByZero, location(kClassName, L"solveEquationSystem", 1));
            return;
        }
        // The column index runs downwards so that a[i * w + k], a factor in every step of the row,
        // is overwritten last. Running upwards would clear it first and leave the rest of the row
        // unreduced.
        for (std::size_t i = k + 1; i < n; ++i)
            for (std::size_t j = n + 1; j-- > k;)
                a[i * w + j] -= a[k * w + j] * a[i * w + k] / a[k * w + k];
    }
    std::vector<double> solved(n, 0.0);
    // Substitution continues with the full double-double values; only the high parts go to c, so
    // rounding to double does not feed into the remaining coefficients.
    std::vector<pzDoubleDouble> exact(n);
    for (std::size_t i = n; i-- > 0;) {
        pzDoubleDouble s;
        for (std::size_t j = i + 1; j < n; ++j)
            s += a[i * w + j] * exact[j];
        if (isZeroOrSmall(a[i * w + i])) {
            setError(pzError::kDivisionByZero, location(kClassName, L"solveEquationSystem", 2));
            return;
        }
        exact[i] = (a[i * w + n] - s) / a[i * w + i];
        c[i] = exact[i].hi;
    }
}

// Gives the range over which the curve is sampled: the extent of the series' own independent
// values or, when extrapolating, the extent of the axis.
void pzCurveFittingItem::calculateLimits(double* limits, bool horizontal) const {
    if (!mDoExtrapolate) {
        const std::int32_t v = getXIndex();
        limits[0] = mDataManager != nullptr ? mDataManager->getMinValue(mSeriesIndex - 1, v) : 0.0;
        limits[1] = mDataManager != nullptr ? mDataManager->getMaxValue(mSeriesIndex - 1, v) : 0.0;
        // The coefficients were fitted to shifted values, so the sampling range has to be in the
        // same units.
        if (isDateTime(v)) {
            limits[0] = normalize(v, limits[0]);
            limits[1] = normalize(v, limits[1]);
        }
        return;
    }
    // One of the two flags alone selects axis 1; with both or neither set the exchanges cancel and
    // axis 0 is used.
    const std::int32_t axis = (mDoSwitchAxes != horizontal) ? 1 : 0;
    limits[0] = mAxisManager != nullptr ? mAxisManager->getMinUC(axis) : 0.0;
    limits[1] = mAxisManager != nullptr ? mAxisManager->getMaxUC(axis) : 0.0;
    if (isDateTime(axis)) {
        limits[0] = normalize(axis, limits[0]);
        limits[1] = normalize(axis, limits[1]);
    }
}

// Expects x and y already exchanged by the caller where needed. The date-time shift is undone
// first because the axes work with the original values.
void pzCurveFittingItem::mapPoint(double x, double y, float* point) const {
    x = denormalize(0, x);
    y = denormalize(1, y);
    // Without axes (a fit asked for its numbers only) the values pass through unchanged.
    point[0] = static_cast<float>(mAxisManager != nullptr ? mAxisManager->mapXValue(x) : x);
    point[1] = static_cast<float>(mAxisManager != nullptr ? mAxisManager->mapYValue(y) : y);
}

bool pzCurveFittingItem::isLinearScaling() const {
    if (mAxisManager == nullptr)
        return true;
    // A missing scaling object counts as not linear, whereas a missing axis manager counts as
    // linear, in keeping with mapPoint passing values through.
    const auto linear = [](const pzAxisScaling* s) {
        return s != nullptr && (s->getType() == pzAxisScaling::kLinear || s->getType() == pzAxisScaling::kPercent);
    };
    return linear(mAxisManager->getXScaling()) && linear(mAxisManager->getYScaling());
}

// Does nothing without a layer manager, so a fit can run for its numbers alone. An error of the
// path, the layer or the manager is copied to this item, and a faulty path or layer is not passed
// on.
void pzCurveFittingItem::addPath(pzLayerManager* lm, const std::vector<float>& xs, const std::vector<float>& ys) {
    if (lm == nullptr)
        return;
    try {
        pzPath2DOLD path(mUserSettings);
        pzLayer layer(pzLayer::kSeriesCurveFittings, mSeriesIndex, lm->getCurrentClipRect());
        path.addSmoothPolygon(xs, ys, pzLineShape::kDefaultTensionFactor);
        if (mLineStyle != nullptr) {
            path.setBorderStroke(mLineStyle->getStroke());
            path.setBorderPaint(mLineStyle->getPaint());
        }
        if (path.isError()) {
            setError(path.getError());
            return;
        }
        layer.addPath(path);
        if (layer.isError()) {
            setError(layer.getError());
            return;
        }
        lm->addLayer(layer);
        if (lm->isError())
            setError(lm->getError());
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"addPath", 1));
    }
}

// Works with deviations from the means. For u = 0, 1, 2 and l = 1, 3, 5 the means are 1 and 3, suu
// is 2 and sul is 4, so the slope is 2, the intercept 1 and c[0] = e. l needs at least as many
// entries as u.
bool pzCurveFittingItem::fitLogLine(const std::vector<double>& u, const std::vector<double>& l, double* c,
                                    const std::wstring& head) {
    const std::size_t n = u.size();
    double su = 0.0;
    double sl = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        su += u[i];
        sl += l[i];
    }
    const double mu = n > 0 ? su / static_cast<double>(n) : 0.0;
    const double ml = n > 0 ? sl / static_cast<double>(n) : 0.0;
    double suu = 0.0;
    double sul = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = u[i] - mu;
        suu += d * d;
        sul += d * (l[i] - ml);
    }
    // Guards the division by suu, which is 0 when all u are equal; the negated form also stops a
    // NaN. c is left unwritten.
    if (n < 2 || !(suu > 0.0)) {
        setError(pzError::kCurveFittingError, location(head, L"calculateCoefficients", 1));
        return false;
    }
    c[1] = sul / suu;
    c[0] = std::exp(ml - c[1] * mu);
    return true;
}

// l must not be empty, because its size is a divisor, and lf needs a value for each entry of l.
void pzCurveFittingItem::rateLogFit(const std::vector<double>& l, const std::vector<double>& lf) {
    double ml = 0.0;
    for (double v : l)
        ml += v;
    ml /= static_cast<double>(l.size());
    double ssr = 0.0;
    double sst = 0.0;
    for (std::size_t i = 0; i < l.size(); ++i) {
        ssr += (lf[i] - ml) * (lf[i] - ml);
        sst += (l[i] - ml) * (l[i] - ml);
    }
    // Equal values lie on the fitted curve exactly: a perfect fit, not a NaN.
    setCorrCoefficient(sst > 0.0 ? ssr / sst : 1.0);
}
