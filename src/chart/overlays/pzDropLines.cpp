/*
 * Holds one set of drop lines: the styles of the x and y lines and the reference they run to,
 * which is a point, a line, other series or the axis. assign() sends each script call to the
 * reader for its function, and each reader replaces just its own part, so several calls build up
 * one set. getKind() then decides which reference counts. Styles, point and line are owned
 * objects, null until created, and their errors are passed up to this object.
 */
#include "chart/overlays/pzDropLines.h"

#include "chart/overlays/pzOverlayLines.h"
#include "errors/pzError.h"
#include "graphics/pzGObjectOLD.h"
#include "graphics/pzLine2DOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "text/pzBasicSymbol.h"

#include <new>

pzDropLines::pzDropLines(const pzUserSettings* settings, std::int32_t seriesIndex) : mUserSettings(settings) {
    if (isError())
        throw std::bad_alloc();
    setDefaults();
    if (isError())
        throw std::bad_alloc();
    // Set last, because setDefaults() puts the index back to its default.
    mSeriesIndex = seriesIndex;
}

pzDropLines::pzDropLines(const pzDropLines* other) {
    if (isError())
        throw std::bad_alloc();
    set(other);
    if (isError())
        throw std::bad_alloc();
}

pzDropLines::~pzDropLines() = default;

std::wstring pzDropLines::at(const wchar_t* method, int number) const {
    return std::wstring(kClassName) + L"/" + method + L"/" + std::to_wstring(number);
}

void pzDropLines::setUp(const pzDataManager* data, const pzAxisManager* axes) {
    mDataManager = data;
    mAxisManager = axes;
}

// Leaves the user settings and the data and axis managers alone; new lines are still created from
// those settings.
void pzDropLines::setDefaults() {
    mXDropLine.reset();
    mYDropLine.reset();
    mReferencePoint.reset();
    mReferenceLine.reset();
    mSeriesIndices.clear();
    mPointUC = {};
    mLineUC = {};
    mSeriesIndex = kDefaultSeriesIndex;
}

void pzDropLines::set(const pzDropLines* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Copying onto itself would lose everything, since setDefaults() below clears the members that
    // are then read from other.
    if (other == this)
        return;
    mUserSettings = other->mUserSettings;
    mDataManager = other->mDataManager;
    mAxisManager = other->mAxisManager;
    // Clears the parts that other lacks, and has to run before the index and coordinates are
    // copied because it resets those too.
    setDefaults();
    mSeriesIndex = other->mSeriesIndex;
    mPointUC = other->mPointUC;
    mLineUC = other->mLineUC;
    if (other->mXDropLine)
        createXDropLine(other->mXDropLine.get());
    if (other->mYDropLine)
        createYDropLine(other->mYDropLine.get());
    if (other->mReferencePoint)
        createReferencePoint(other->mReferencePoint.get());
    if (other->mReferenceLine)
        createReferenceLine(other->mReferenceLine.get());
    if (!isError())
        createSeriesIndices(other->mSeriesIndices);
}

// References from separate calls can exist side by side, so the order of the tests is the rule: a
// point beats a line, and a line beats series. A set given a point and later a series list still
// drops to the point.
std::int32_t pzDropLines::getKind() const {
    if (mReferencePoint)
        return pzGObjectOLD::kDropLinesToPoint;
    if (mReferenceLine)
        return pzGObjectOLD::kDropLinesToLine;
    if (!mSeriesIndices.empty())
        return pzGObjectOLD::kDropLinesToSeries;
    return pzGObjectOLD::kDropLinesToAxis;
}

// The old line goes first and the new one is stored only when free of errors, so after a failure
// the pointer is null and callers must check isError() before using it.
void pzDropLines::createDefaultLine(std::unique_ptr<pzLine2DOLD>& line, const wchar_t* method) {
    line.reset();
    try {
        auto fresh = pzMakeOverlayLine(mUserSettings, kDefaultLineWidth, kDefaultColor, kDefaultPattern);
        if (fresh->isError()) {
            setError(fresh->getError());
            return;
        }
        line = std::move(fresh);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(method, 1));
    }
}

void pzDropLines::createCopy(std::unique_ptr<pzLine2DOLD>& line, const pzLine2DOLD* source, const wchar_t* method,
                             int number) {
    line.reset();
    try {
        line = std::make_unique<pzLine2DOLD>(source);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(method, number));
    }
}

void pzDropLines::createXDropLine() { createDefaultLine(mXDropLine, L"createXDropLine"); }
void pzDropLines::createYDropLine() { createDefaultLine(mYDropLine, L"createYDropLine"); }
void pzDropLines::createXDropLine(const pzLine2DOLD* line) { createCopy(mXDropLine, line, L"createXDropLine", 2); }
void pzDropLines::createYDropLine(const pzLine2DOLD* line) { createCopy(mYDropLine, line, L"createYDropLine", 2); }
void pzDropLines::createReferenceLine(const pzLine2DOLD* line) {
    createCopy(mReferenceLine, line, L"createReferenceLine", 1);
}

void pzDropLines::createReferencePoint(const pzBasicSymbol* symbol) {
    mReferencePoint.reset();
    try {
        mReferencePoint = std::make_unique<pzBasicSymbol>(symbol);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"createReferencePoint", 1));
    }
}

void pzDropLines::createSeriesIndices(const std::vector<std::int32_t>& indices) {
    try {
        mSeriesIndices = indices;
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"createSeriesIndices", 1));
    }
}

void pzDropLines::deleteXDropLine() { mXDropLine.reset(); }
void pzDropLines::deleteYDropLine() { mYDropLine.reset(); }
void pzDropLines::deleteReferencePoint() { mReferencePoint.reset(); }
void pzDropLines::deleteReferenceLine() { mReferenceLine.reset(); }

// Moves an error of the symbol up to this object, where assign() reports it; without a symbol
// there is no error.
bool pzDropLines::isReferencePointError() {
    if (!mReferencePoint || !mReferencePoint->isError())
        return false;
    setError(mReferencePoint->getError());
    return true;
}

bool pzDropLines::isReferenceLineError() {
    if (!mReferenceLine || !mReferenceLine->isError())
        return false;
    setError(mReferenceLine->getError());
    return true;
}

bool pzDropLines::assign(pzAssign* call) {
    if (call == nullptr)
        return isError();
    switch (call->getFnIndex()) {
    case pzFunction::kDropLineReferenceLine: assignReferenceLine(call); break;
    case pzFunction::kDropLineReferencePoint: assignReferencePoint(call); break;
    case pzFunction::kDropLineReferenceSeries: assignReferenceSeries(call); break;
    case pzFunction::kDropLineStyle: assignStyle(call); break;
    default: break;
    }
    return isError();
}

// Every call discards the earlier style of the line or lines it names: what it leaves out
// keeps the drop-line default.
void pzDropLines::assignStyle(pzAssign* call) {
    const std::int32_t p = call->getArgumentOffset();
    // The first argument picks the axis: x or y styles that line alone, z styles nothing, and any
    // other value styles both.
    const std::int16_t axis = call->getShort(p, kDefaultAxisIndex);
    call->moveArgumentOffset(1);
    if (axis == kZAxisIndex)
        return;
    // Remembered because reading the x style may move the offset; for both axes the y line must
    // read the same arguments again.
    const std::int32_t offset = call->getArgumentOffset();
    if (axis != kYAxisIndex) {
        createXDropLine();
        if (isError())
            return;
        mXDropLine->assign(call);
        if (axis == kXAxisIndex)
            return;
        call->setArgumentOffset(offset);
    }
    createYDropLine();
    if (isError())
        return;
    mYDropLine->assign(call);
}

void pzDropLines::assignReferencePoint(pzAssign* call) {
    mReferencePoint.reset();
    try {
        const std::int32_t p = call->getArgumentOffset();
        auto symbol = std::make_unique<pzBasicSymbol>(mUserSettings);
        // From the offset p the arguments are x, y, type and size at p to p + 3, with the border
        // stroke at p + 4.
        const double x = call->getDouble(p, 0.0);
        const double y = call->getDouble(p + 1, 0.0);
        symbol->setCenter(static_cast<float>(x), static_cast<float>(y));
        symbol->setType(call->getShort(p + 2, kDefaultReferencePointType));
        symbol->setSize(call->getFloat(p + 3, kDefaultReferencePointSize));
        // Keeps the coordinates in double, as the symbol stores floats: 16777217 would come back
        // from a float as 16777216.
        mPointUC = {x, y};
        // The symbol becomes the member before its styles are read, since isReferencePointError()
        // looks only at the member. An error in a style therefore leaves the point in place, with
        // the error set.
        mReferencePoint = std::move(symbol);
        call->moveArgumentOffset(4);
        mReferencePoint->assignBorderStroke(call);
        if (isReferencePointError())
            return;
        call->moveArgumentOffset(1);
        mReferencePoint->assignBorderPaint(call);
        if (isReferencePointError())
            return;
        mReferencePoint->assignFillPaint(call);
        if (isReferencePointError())
            return;
        const std::int32_t q = call->getArgumentOffset();
        // If either argument two or three places on is given, the border paint is read a second
        // time from there, replacing the one above while the fill stays. A hollow symbol skips
        // this.
        if ((!call->isEmpty(q + 2) || !call->isEmpty(q + 3)) && !mReferencePoint->isHollow()) {
            call->moveArgumentOffset(2);
            mReferencePoint->assignBorderPaint(call);
            isReferencePointError();
        }
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"assignReferencePoint", 1));
    }
}

void pzDropLines::assignReferenceLine(pzAssign* call) {
    // Counts the arguments of the whole call, including those before the offset.
    const std::int32_t count = call->getNumOfArguments();
    mReferenceLine.reset();
    try {
        const std::int32_t p = call->getArgumentOffset();
        auto line = std::make_unique<pzLine2DOLD>(mUserSettings);
        // Order is x1, y1, x2, y2, in double for the same reason as the point's coordinates.
        mLineUC = {call->getDouble(p, 0.0), call->getDouble(p + 1, 0.0), call->getDouble(p + 2, 0.0),
                   call->getDouble(p + 3, 0.0)};
        line->setP1(static_cast<float>(mLineUC[0]), static_cast<float>(mLineUC[1]));
        line->setP2(static_cast<float>(mLineUC[2]), static_cast<float>(mLineUC[3]));
        mReferenceLine = std::move(line);
        call->moveArgumentOffset(4);
        mReferenceLine->assignBorderStroke(call);
        if (isReferenceLineError())
            return;
        call->moveArgumentOffset(1);
        mReferenceLine->assignBorderPaint(call);
        if (isReferenceLineError())
            return;
        // The shadow is read only from the ninth argument on: a call with 8 arguments ends with
        // the border paint.
        if (count > 8) {
            call->moveArgumentOffset(2);
            mReferenceLine->assignShadow(call);
            isReferenceLineError();
        }
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"assignReferenceLine", 1));
    }
}

// Unusable indices (the series itself, missing series) are skipped when drawing.
void pzDropLines::assignReferenceSeries(pzAssign* call) {
    mSeriesIndices.clear();
    try {
        // Takes all remaining arguments as series: with offset 1 and 4 arguments, those at 1, 2
        // and 3. With none left the list stays empty, and getKind() falls back to the axis unless
        // a point or line is set.
        for (std::int32_t i = call->getArgumentOffset(); i < call->getNumOfArguments(); ++i)
            mSeriesIndices.push_back(call->getLong(i, kDefaultSeriesIndex));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"assignReferenceSeries", 1));
    }
}
