/*
 * Builds the marks of one axis, major or minor by its order, and steers the labels that stand
 * beside them. Values from the scaling are kept in mXUC or mYUC and mapped to the anchors mXDC and
 * mYDC, from which both lines and labels are placed. A cartesian axis needs storeScalingValues
 * first, then the positions, then setUpCartesianLines; setUpPolarPositions does all of this in one
 * call. Errors of the lines, the labels and the layer are copied into this object, where the
 * callers look for them. The bounds are cached and worked out again on demand once mDoRecalcBounds
 * is set.
 */
#include "chart/axes/pzAxisTickMarks.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/axes/pzAxisTickMarkLabels.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzLineArray2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerRects.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "values/pzRect.h"

#include <algorithm>
#include <cmath>
#include <new>

using Trelvin::pzMath;

// The order must be set after setDefaults, which resets it, and before createTickMarkLabels, which
// hands it to the labels. A constructor cannot return an error, so whatever fails in the parts
// leaves as std::bad_alloc.
pzAxisTickMarks::pzAxisTickMarks(const pzUserSettings* settings, std::int16_t order) : mUserSettings(settings) {
    if (isError())
        throw std::bad_alloc();
    setDefaults();
    mOrder = order;
    createTickMarks();
    if (!isError())
        createTickMarkLabels();
    if (isError())
        throw std::bad_alloc();
}

// Leaves the work to set, so a null source gives an object with default settings and no parts. An
// error carried by the source is copied there and ends here as an exception.
pzAxisTickMarks::pzAxisTickMarks(const pzAxisTickMarks* other) {
    if (isError())
        throw std::bad_alloc();
    set(other);
    if (isError())
        throw std::bad_alloc();
}

pzAxisTickMarks::~pzAxisTickMarks() = default;

// Also drops both parts. The constructor makes them again right after; when set calls this for a
// null source they stay absent, which the other methods take as no lines and no labels.
void pzAxisTickMarks::setDefaults() {
    mDoRecalcBounds = true;
    deleteTickMarks();
    deleteTickMarkLabels();
    mOrder = kDefaultOrder;
    mLocation = kDefaultLocation;
    mLength = mOrder == pzScalingUnits::kMinor ? kDefaultMinorLength : kDefaultMajorLength;
}

void pzAxisTickMarks::set(const pzAxisTickMarks* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Needed before the deletions below: copying an object onto itself would otherwise destroy the
    // parts it is about to copy.
    if (other == this)
        return;
    mUserSettings = other->mUserSettings;
    deleteTickMarks();
    deleteTickMarkLabels();
    // A copy has no positions until it is set up again.
    mXUC.clear();
    mYUC.clear();
    mXDC.clear();
    mYDC.clear();
    // A source with an error passes on that error and its settings pointer but none of its parts,
    // and this object keeps its own order, location and length.
    if (other->isError()) {
        setError(other->getError());
        return;
    }
    if (other->mTickLines != nullptr) {
        createTickMarks(other->mTickLines.get());
        if (isError())
            return;
    }
    if (other->mLabels != nullptr) {
        createTickMarkLabels(other->mLabels.get());
        if (isError())
            return;
    }
    mOrder = other->mOrder;
    mLocation = other->mLocation;
    mLength = other->mLength;
    // The flag travels with the cached rectangle; set apart from it, an outdated rectangle could
    // pass for a current one.
    mDoRecalcBounds = other->mDoRecalcBounds;
    for (int i = 0; i < 4; ++i)
        mBounds[i] = other->mBounds[i];
}

// ---- parts -------------------------------------------------------------------------------

void pzAxisTickMarks::createTickMarks() {
    // The old lines go first, so after a failure the pointer is null and never refers to lines
    // from before. Any exception, whatever its type, is reported as a memory error.
    deleteTickMarks();
    try {
        mTickLines = std::make_unique<pzLineArray2DOLD>(mUserSettings);
    } catch (...) {
        setMemoryError(L"createTickMarks", 1);
    }
}

void pzAxisTickMarks::createTickMarks(const pzLineArray2DOLD* lines) {
    deleteTickMarks();
    // A null source is no error; it leaves this object without lines.
    if (lines == nullptr)
        return;
    try {
        mTickLines = std::make_unique<pzLineArray2DOLD>(lines);
    } catch (...) {
        setMemoryError(L"createTickMarks", 2);
    }
}

// Passes mOrder to the labels, which choose between minor and major values by it, so the order has
// to be right before this call.
void pzAxisTickMarks::createTickMarkLabels() {
    deleteTickMarkLabels();
    try {
        mLabels = std::make_unique<pzAxisTickMarkLabels>(mUserSettings, mOrder);
    } catch (...) {
        setMemoryError(L"createTickMarkLabels", 1);
    }
}

void pzAxisTickMarks::createTickMarkLabels(const pzAxisTickMarkLabels* labels) {
    deleteTickMarkLabels();
    if (labels == nullptr)
        return;
    try {
        mLabels = std::make_unique<pzAxisTickMarkLabels>(labels);
    } catch (...) {
        setMemoryError(L"createTickMarkLabels", 2);
    }
}

void pzAxisTickMarks::deleteTickMarks() { mTickLines.reset(); }

void pzAxisTickMarks::deleteTickMarkLabels() { mLabels.reset(); }

// Removes lines and labels but leaves the anchors, so getNumOfTickMarks still counts them. Later
// calls that set up or assign lines make a new line array; the labels do not come back that way.
void pzAxisTickMarks::removeTickMarks() {
    deleteTickMarks();
    deleteTickMarkLabels();
    mDoRecalcBounds = true;
}

// ---- script ------------------------------------------------------------------------------

void pzAxisTickMarks::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    const std::int32_t fn = call->getFnIndex();
    // Calls other than the two tick functions are meant for the labels and are handed on whole;
    // without labels they have no effect.
    if (fn != pzFunction::kAxisMajorTicks && fn != pzFunction::kAxisMinorTicks) {
        if (mLabels != nullptr) {
            mLabels->assign(call);
            isTickMarkLabelsError();
        }
        return;
    }
    // The lines may have been removed earlier; a script call that styles them brings them back.
    if (mTickLines == nullptr) {
        createTickMarks();
        if (isError())
            return;
    }
    // The default length follows the set's own order, whichever of the two calls it reads.
    const std::int32_t o = call->getArgumentOffset();
    const float byOrder = mOrder == pzScalingUnits::kMinor ? kDefaultMinorLength : kDefaultMajorLength;
    mLength = call->getFloat(o, byOrder);
    // Stroke and paint read from the call's current offset, so it is moved past the length first
    // and then on by one more for the paint.
    call->moveArgumentOffset(1);
    mTickLines->assignBorderStroke(call);
    call->moveArgumentOffset(1);
    mTickLines->assignBorderPaint(call);
    if (isTickMarkError())
        return;
    // The index is counted from the offset saved in o, so the two moves above do not shift it.
    // After an error in stroke or paint this is not reached: the new length stays, the location is
    // the old one.
    mLocation = call->getShort(o + 4, kDefaultLocation);
    mDoRecalcBounds = true;
}

// ---- positions ---------------------------------------------------------------------------

void pzAxisTickMarks::storeScalingValues(std::int32_t axisIndex, std::int16_t dataType, const pzAxisScaling* scaling,
                                         std::int16_t shift, bool shiftIntervalValues) {
    // Without a scaling the earlier values stay in place, both here and in the labels.
    if (scaling == nullptr)
        return;
    const bool minor = mOrder == pzScalingUnits::kMinor;
    const std::int32_t n = minor ? scaling->getNumOfMinorValues() : scaling->getNumOfMajorValues();
    // The values go to the vector of the axis they run along; the other one is not touched. For
    // any other index no marks are stored, but the labels still get their values.
    std::vector<double>* target = axisIndex == kXAxisIndex ? &mXUC : axisIndex == kYAxisIndex ? &mYUC : nullptr;
    if (target != nullptr) {
        try {
            target->clear();
            target->reserve(static_cast<std::size_t>(n));
            for (std::int32_t i = 0; i < n; ++i)
                target->push_back(minor ? scaling->getMinorValueUC(i) : scaling->getMajorValueUC(i));
        } catch (const std::bad_alloc&) {
            setMemoryError(L"storeScalingValues", 1);
            return;
        }
    }
    if (mLabels != nullptr) {
        // The labels keep their own list, because it may differ from the marks: date-times are
        // converted, intervals may be moved by one, and shifted labels are one fewer.
        mLabels->storeScalingValues(scaling, dataType, shift, shiftIntervalValues);
        isTickMarkLabelsError();
    }
}

void pzAxisTickMarks::storeCategoryValues(const std::vector<double>& categories, bool closed) {
    // Class bounds matter to the labels alone; the marks keep the values they got from
    // storeScalingValues.
    if (mLabels == nullptr)
        return;
    mLabels->storeCategoryValues(categories, closed);
    isTickMarkLabelsError();
}

// Fills the anchors, one per stored value: the coordinate along the axis comes from the scaling,
// the one across it from the start of the axis line and is the same for the whole set. Without a
// scaling, or for another axis index, the old anchors remain.
void pzAxisTickMarks::setUpTickMarkPositions(std::int16_t axisIndex, bool relocated, const pzAxisScaling* scaling,
                                             const pzLine2DOLD* axisLine, const pzBaseChartDepthInfo* depthInfo) {
    if (scaling == nullptr || (axisIndex != kXAxisIndex && axisIndex != kYAxisIndex))
        return;
    const float x1 = axisLine != nullptr ? axisLine->getX1() : 0.0f;
    const float y1 = axisLine != nullptr ? axisLine->getY1() : 0.0f;
    // A relocated axis lies on the plot's far edge, in front of the depth.
    const bool useDepth = !relocated && depthInfo != nullptr;
    // The depth moves the anchors left and down, to the front of the chart. With a mapped x of
    // 100, an axis line at y 200 and depths 10 and 6, the anchor is (90, 206).
    const float dx = useDepth ? depthInfo->getXDepth() : 0.0f;
    const float dy = useDepth ? depthInfo->getYDepth() : 0.0f;
    try {
        if (axisIndex == kXAxisIndex) {
            mYDC.assign(mXUC.size(), y1 + dy);
            mXDC.assign(mXUC.size(), 0.0f);   // the mapping fills the vector it is given
            scaling->mapValues(mXUC, mXDC);
            for (float& x : mXDC)
                x -= dx;
        } else {
            // The Y axis mirrors the case above: x is shared by the marks and y is mapped, with
            // the same shift left and down.
            mXDC.assign(mYUC.size(), x1 - dx);
            mYDC.assign(mYUC.size(), 0.0f);
            scaling->mapValues(mYUC, mYDC);
            for (float& y : mYDC)
                y += dy;
        }
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setUpTickMarkPositions", 1);
    }
}

// The steps depend on each other. Labels need the anchors, and they need their texts before they
// can be placed, since placing reads their width and height. Redundant marks go last, because the
// labels find their anchor by the value's index, and dropping marks earlier would move later
// labels to wrong ones.
void pzAxisTickMarks::setUpCartesianPositions(std::int16_t axisIndex, bool relocated, std::int16_t dataType,
                                              const pzAxisScaling* scaling, const pzLine2DOLD* axisLine,
                                              const pzBaseChartDepthInfo* depthInfo) {
    mDoRecalcBounds = true;
    setUpTickMarkPositions(axisIndex, relocated, scaling, axisLine, depthInfo);
    if (isError() || mLabels == nullptr || scaling == nullptr)
        return;
    mLabels->setUpTexts(scaling, dataType);
    if (isTickMarkLabelsError())
        return;
    if (mLabels->getNumOfLabels() <= 0)
        return;
    placeLabelsBesideMarks(axisIndex, relocated, axisLine);
    if (isError())
        return;
    // Only these calendar units, or a scaling that mixes date-time units, lead to the clean-up;
    // other minor marks stay as mapped.
    const std::int16_t minorBase = scaling->getMinorScalingBase();
    const bool calendarMinors = minorBase == pzScalingUnits::kQuarter || minorBase == pzScalingUnits::kMonth ||
                                minorBase == pzScalingUnits::kWeek || minorBase == pzScalingUnits::kDay;
    if (scaling->isDateTimeScaling() && (calendarMinors || scaling->hasMixedDateTimeScaling()))
        removeRedundantTickMarks(scaling);
}

// Same order as for a plain cartesian axis, but the texts come from class bounds, so
// storeCategoryValues must have filled the labels before. No marks are dropped here.
void pzAxisTickMarks::setUpHistogramPositions(std::int16_t axisIndex, bool relocated, const pzAxisScaling* scaling,
                                              const pzLine2DOLD* axisLine, const pzBaseChartDepthInfo* depthInfo,
                                              const std::vector<std::int32_t>& classOrder, bool countData,
                                              bool includeEnds, bool moveHigher) {
    mDoRecalcBounds = true;
    setUpTickMarkPositions(axisIndex, relocated, scaling, axisLine, depthInfo);
    if (isError() || mLabels == nullptr)
        return;
    mLabels->setUpHistogramTexts(scaling, classOrder, countData, includeEnds, moveHigher);
    if (isTickMarkLabelsError())
        return;
    placeLabelsBesideMarks(axisIndex, relocated, axisLine);
}

// Hands the labels the line width, mark length and side from which they work out their distance to
// the axis. The caller must have made sure that mLabels is not null.
void pzAxisTickMarks::placeLabelsBesideMarks(std::int16_t axisIndex, bool relocated, const pzLine2DOLD* axisLine) {
    mLabels->setUpCartesianPositions(axisIndex, relocated, axisLineWidth(axisLine), mLength, mLocation, mXDC, mYDC);
    isTickMarkLabelsError();
}

// A missing line or stroke counts as width 0, so the labels then keep clear of the mark and the
// gap alone.
float pzAxisTickMarks::axisLineWidth(const pzLine2DOLD* axisLine) {
    if (axisLine == nullptr || axisLine->getBorderStroke() == nullptr)
        return 0.0f;
    return axisLine->getBorderStroke()->getLineWidth();
}

// Minor date-time marks that fall on major marks. Weekly minors repeat a value where a week
// and a major unit start together; the other calendar minors run from one major mark to
// the next, so both ends of every run go. Without run lengths nothing is known to repeat.
void pzAxisTickMarks::removeRedundantTickMarks(const pzAxisScaling* scaling) {
    // Major marks are the ones that remain, so a major set is left alone. The scaling's minor
    // values are read by the same index as the anchors, which holds as long as no mark has been
    // dropped yet.
    if (mOrder != pzScalingUnits::kMinor || scaling == nullptr)
        return;
    const std::size_t n = mXDC.size();
    std::vector<bool> keep(n, true);
    if (scaling->getMinorScalingBase() == pzScalingUnits::kWeek) {
        // The tolerance grows with the largest value, since date values are large and a fixed one
        // could fall below their rounding error.
        const double eps = pzMath::relEpsilon(pzMath::absMax(scaling->getMinorValueUC()));
        for (std::size_t i = 1; i < n; ++i) {
            const auto at = static_cast<std::int32_t>(i);
            // Compares with the value before, so the first of two equal marks stays and the second
            // goes: of 0, 7, 14, 14, 21 the fourth is dropped.
            keep[i] = std::fabs(scaling->getMinorValueUC(at) - scaling->getMinorValueUC(at - 1)) >= eps;
        }
    } else {
        const std::vector<std::int32_t>& counts = scaling->getNumOfMinorDateTimeIntervals();
        if (counts.empty())
            return;
        if (n > 0)
            keep[0] = false;
        // A run of c intervals has c + 1 marks, and next is the index of the present run's last
        // mark. With counts 3 and 2 there are marks 0 to 3 and 4 to 6: 0 goes above, 3 and 4 go as
        // end and start, next becomes 3 + 2 + 1 = 6, and 6 goes too. Marks 1, 2 and 5 remain.
        std::int64_t next = counts[0];
        std::size_t k = 0;
        for (std::size_t i = 1; i < n; ++i) {
            const auto at = static_cast<std::int64_t>(i);
            if (at == next) {
                keep[i] = false;
            } else if (at == next + 1) {
                keep[i] = false;
                // After the last run next stays where it is, so marks further on are kept.
                if (k + 1 < counts.size()) {
                    next += counts[k + 1] + 1;
                    ++k;
                }
            }
        }
    }
    keepMarks(keep);
}

namespace {
// Closes the gaps in place: out never runs ahead of i, so no value is overwritten before it has
// been read. An empty vector stays empty, as the value vector of the other axis may well be.
template <typename T> void keepFlagged(std::vector<T>& values, const std::vector<bool>& keep) {
    if (values.empty())
        return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < values.size() && i < keep.size(); ++i)
        if (keep[i])
            values[out++] = values[i];
    values.resize(out);
}
} // namespace

void pzAxisTickMarks::keepMarks(const std::vector<bool>& keep) {
    bool dropped = false;
    for (bool k : keep)
        dropped = dropped || !k;
    // With nothing to drop, the cached bounds stay valid and the vectors need no pass.
    if (!dropped)
        return;
    // The four vectors are thinned by the same flags, so an index still means the same mark in
    // each. The labels keep their full list of values, so storeScalingValues has to run again
    // before positions are set up anew.
    keepFlagged(mXUC, keep);
    keepFlagged(mYUC, keep);
    keepFlagged(mXDC, keep);
    keepFlagged(mYDC, keep);
    mDoRecalcBounds = true;
}

// Sets up a radial axis in one go: anchors, lines, label values, texts and label places. The value
// vectors mXUC and mYUC take no part, and no earlier storeScalingValues is needed.
void pzAxisTickMarks::setUpPolarPositions(std::int16_t dataType, const pzAxisScaling* hScaling,
                                          const pzAxisScaling* vScaling, const pzLine2DOLD* axisLine,
                                          const float* centre, float angle) {
    if (hScaling == nullptr || vScaling == nullptr || centre == nullptr)
        return;
    // The angle is counted from the vertical direction, so x takes the sine and y the cosine: at
    // angle 0 a value of 10 is mapped from x 0 and y 10.
    const double s = pzMath::sin(angle);
    const double c = pzMath::cos(angle);
    mDoRecalcBounds = true;
    const bool minor = mOrder == pzScalingUnits::kMinor;
    // Count and values come from the horizontal scaling alone; the vertical one only maps the y
    // part.
    const std::int32_t n = minor ? hScaling->getNumOfMinorValues() : hScaling->getNumOfMajorValues();
    try {
        mXDC.clear();
        mYDC.clear();
        for (std::int32_t i = 0; i < n; ++i) {
            const double v = minor ? hScaling->getMinorValueUC(i) : hScaling->getMajorValueUC(i);
            mXDC.push_back(static_cast<float>(hScaling->mapValue(s * v)));
            mYDC.push_back(static_cast<float>(vScaling->mapValue(c * v)));
        }
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setUpPolarPositions", 1);
        return;
    }
    setUpPolarLines(centre);
    if (isError() || mLabels == nullptr)
        return;
    // Shift 0 and no interval move keep one label per mark, standing at the mark. The texts must
    // follow this call, as they are made from the values it stores.
    mLabels->storeScalingValues(hScaling, dataType, 0, false);
    if (isTickMarkLabelsError())
        return;
    mLabels->setUpTexts(hScaling, dataType);
    if (isTickMarkLabelsError())
        return;
    if (mLabels->getNumOfLabels() > 0) {
        // The labels take the axis direction from the first and the last anchor, so the whole set
        // is passed even if some labels are hidden.
        mLabels->setUpPolarPositions(axisLineWidth(axisLine), mLength, mLocation, mXDC, mYDC);
        isTickMarkLabelsError();
    }
}

// ---- lines -------------------------------------------------------------------------------

void pzAxisTickMarks::setUpCartesianLines(std::int16_t axisIndex, bool relocated) {
    // Removed lines are made again here, so drawing does not depend on the script having styled
    // them.
    if (mTickLines == nullptr) {
        createTickMarks();
        if (isError())
            return;
    }
    // Cleared before the tests below, so a second call does not add to the old lines, and a set
    // without anchors ends up with none.
    mTickLines->clear();
    mDoRecalcBounds = true;
    const std::size_t n = mXDC.size();
    if (n == 0 || mYDC.size() < n || (axisIndex != kXAxisIndex && axisIndex != kYAxisIndex))
        return;
    const float L = mLength;
    // Without relocation "out" runs down from an X axis and left from a Y axis; a relocated
    // axis (on the plot's far side) turns both round.
    float lo = 0.0f;    // towards smaller coordinates, relative to the anchor
    float hi = 0.0f;
    bool drawn = true;
    // True for an X axis in its usual place and for a relocated Y axis. With an X axis at y 200
    // and length 6, out runs from 200 to 206; relocated, it runs from 194 to 200.
    const bool outGrows = (axisIndex == kXAxisIndex) != relocated;   // out towards larger coordinates
    switch (mLocation) {
    case kCenter:
        // A centred mark reaches half its length to both sides, 197 to 203 in the same case, and
        // relocation makes no difference.
        lo = -L / 2.0f;
        hi = L / 2.0f;
        break;
    case kOut:
        lo = outGrows ? 0.0f : -L;
        hi = outGrows ? L : 0.0f;
        break;
    case kIn:
        lo = outGrows ? -L : 0.0f;
        hi = outGrows ? 0.0f : L;
        break;
    default:
        drawn = false;   // an unknown side draws zero-length marks on the cross coordinate 0
        break;
    }
    try {
        if (axisIndex == kXAxisIndex) {
            // The first anchor serves for the whole set, since setUpTickMarkPositions gives the
            // anchors of an X axis one common y; for a Y axis the same holds for x.
            const float y0 = mYDC[0];
            for (std::size_t i = 0; i < n; ++i)
                mTickLines->addLine(mXDC[i], drawn ? y0 + lo : 0.0f, mXDC[i], drawn ? y0 + hi : 0.0f);
        } else {
            const float x0 = mXDC[0];
            for (std::size_t i = 0; i < n; ++i)
                mTickLines->addLine(drawn ? x0 + lo : 0.0f, mYDC[i], drawn ? x0 + hi : 0.0f, mYDC[i]);
        }
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setUpCartesianLines", 1);
        return;
    }
    isTickMarkError();
}

// Draws the marks at right angles to the radius. It reads the anchors, so setUpPolarPositions
// fills them before calling it.
void pzAxisTickMarks::setUpPolarLines(const float* centre) {
    if (mTickLines == nullptr) {
        createTickMarks();
        if (isError())
            return;
    }
    mTickLines->clear();
    mDoRecalcBounds = true;
    if (centre == nullptr)
        return;
    const float L = mLength;
    try {
        for (std::size_t i = 0; i < mXDC.size() && i < mYDC.size(); ++i) {
            const float x = mXDC[i];
            const float y = mYDC[i];
            const float dx = x - centre[0];
            const float dy = y - centre[1];
            const float r = pzMath::sqrt(dx * dx + dy * dy);
            // Guards the divisions by r below. A skipped mark keeps its anchor, so there can be
            // fewer lines than anchors, and line indices need not match mark indices.
            if (static_cast<double>(r) < pzMath::kEpsilon)
                continue;   // a mark on the centre has no direction
            // Across the radius: the unit tangent (dy, -dx) / r.
            const float tx = dy * L / r;
            // Centre (100, 100), mark (100, 40) and length 6 give dy = -60, r = 60 and a tangent
            // of (-6, 0). Out then runs from x 100 to 94, in from 106 to 100, centred from 103 to
            // 97. The labels use the same sides, so a label set to out lies at the left here as
            // well.
            const float ty = -dx * L / r;
            switch (mLocation) {
            case kOut:
                mTickLines->addLine(x, y, x + tx, y + ty);
                break;
            case kIn:
                mTickLines->addLine(x - tx, y - ty, x, y);
                break;
            case kCenter:
                mTickLines->addLine(x - tx / 2.0f, y - ty / 2.0f, x + tx / 2.0f, y + ty / 2.0f);
                break;
            default:
                // An unknown side still adds a line, of no length, at the origin.
                mTickLines->addLine(0.0f, 0.0f, 0.0f, 0.0f);
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setUpPolarLines", 1);
        return;
    }
    isTickMarkError();
}

// ---- queries -----------------------------------------------------------------------------

std::int32_t pzAxisTickMarks::getNumOfTickMarks() const { return static_cast<std::int32_t>(mXDC.size()); }

// Five marks enclose four intervals; the lower limit keeps an empty set from answering -1.
std::int32_t pzAxisTickMarks::getNumOfIntervals() const { return std::max(getNumOfTickMarks() - 1, 0); }

// An index out of range gives (0, 0), which a real mark could also have, so callers should test
// against getNumOfTickMarks. The point must have room for two floats.
void pzAxisTickMarks::getTickMarkDC(std::int32_t index, float* point) const {
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < mXDC.size() &&
                        static_cast<std::size_t>(index) < mYDC.size();
    point[0] = inside ? mXDC[static_cast<std::size_t>(index)] : 0.0f;
    point[1] = inside ? mYDC[static_cast<std::size_t>(index)] : 0.0f;
}

float pzAxisTickMarks::getMaxLabelWidth() const { return mLabels != nullptr ? mLabels->getMaxLabelWidth() : 0.0f; }

float pzAxisTickMarks::getMaxLabelHeight() const { return mLabels != nullptr ? mLabels->getMaxLabelHeight() : 0.0f; }

// Passes on getGap, not getGapDC, in which a relative gap has already been turned into a length
// from the font height.
float pzAxisTickMarks::getLabelGap() const { return mLabels != nullptr ? mLabels->getGap() : 0.0f; }

float pzAxisTickMarks::getHLabelOffset() const { return mLabels != nullptr ? mLabels->getHOffset() : 0.0f; }

float pzAxisTickMarks::getVLabelOffset() const { return mLabels != nullptr ? mLabels->getVOffset() : 0.0f; }

// Joins the bounds of lines and labels, starting from an empty rectangle so that nothing of the
// old bounds survives. The labels bring their own cache up to date when asked.
void pzAxisTickMarks::calculateBounds() {
    pzLayerRects::setEmpty(mBounds);
    float part[4];
    if (mTickLines != nullptr) {
        mTickLines->getBounds(part);
        pzRect::unionRect(mBounds, part, mBounds);
    }
    if (mLabels != nullptr) {
        mLabels->getBounds(part);
        pzRect::unionRect(mBounds, part, mBounds);
    }
    mDoRecalcBounds = false;
}

// Not const, as it may refresh the cache. A change to lines or labels must set mDoRecalcBounds, or
// the old rectangle is handed out; rect needs room for four floats.
void pzAxisTickMarks::getBounds(float* rect) {
    if (mDoRecalcBounds)
        calculateBounds();
    for (int i = 0; i < 4; ++i)
        rect[i] = mBounds[i];
}

// ---- drawing -----------------------------------------------------------------------------

void pzAxisTickMarks::addToLayer(pzLayer& layer) {
    if (mTickLines != nullptr) {
        // The cap is set on the stroke itself at each drawing, so it overrides any cap the stroke
        // had before and stays there afterwards.
        if (pzStrokeOLD* stroke = mTickLines->getBorderStroke())
            stroke->setLineCap(pzStrokeOLD::kCapFlat);   // marks end exactly at their length
        layer.addLineArray(*mTickLines);
        // An error from the lines ends the drawing before the labels are added.
        if (isLayerError(layer))
            return;
    }
    if (mLabels != nullptr) {
        mLabels->addToLayer(layer);
        // The labels take over a layer error themselves first; from there it is copied into this
        // object.
        isTickMarkLabelsError();
    }
}

// ---- errors and dump ---------------------------------------------------------------------

bool pzAxisTickMarks::isLayerError(const pzLayer& layer) {
    // Copies the layer's error, so that callers of this object find it here without knowing the
    // layer.
    if (!layer.isError())
        return false;
    setError(layer.getError());
    return true;
}

// Missing lines count as no error, so this can be called without a null test before it;
// isTickMarkLabelsError works the same way.
bool pzAxisTickMarks::isTickMarkError() {
    if (mTickLines == nullptr || !mTickLines->isError())
        return false;
    setError(mTickLines->getError());
    return true;
}

bool pzAxisTickMarks::isTickMarkLabelsError() {
    if (mLabels == nullptr || !mLabels->isError())
        return false;
    setError(mLabels->getError());
    return true;
}

// The number tells calls of one method name apart: createTickMarks/1 is the fresh array,
// createTickMarks/2 the copy.
void pzAxisTickMarks::setMemoryError(const wchar_t* method, int number) {
    setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/" + method + L"/" + std::to_wstring(number));
}

void pzAxisTickMarks::dump(std::int16_t depth, const std::wstring& path) const {
    // The depth counts down by one per level and 0 ends the descent; a negative depth is not
    // stopped here.
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzAxisTickMarks");
    const auto inner = static_cast<std::int16_t>(depth - 1);
    pzLogFile::write("short order:", mOrder);
    pzLogFile::write("short location:", mLocation);
    pzLogFile::write("float length:", mLength);
    pzLogFile::write("vector<float> xUC,yUC: ", mXUC, mYUC);
    pzLogFile::write("vector<float> xDC,yDC: ", mXDC, mYDC);
    if (mTickLines != nullptr)
        mTickLines->dump(inner, scope.getPath());
    if (mLabels != nullptr)
        mLabels->dump(inner, scope.getPath());
    if (getError() != nullptr)
        getError()->dump(inner, scope.getPath());
}
