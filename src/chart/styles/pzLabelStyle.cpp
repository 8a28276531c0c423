/*
 * Holds the rules for drawing value labels: which values get one, where it goes, and the template
 * labels that supply format, font and background. Construction sets the user settings and series
 * index where they are known, builds the label array, fills in the placement and throws if an
 * error is left on the record. A script call enters through assign, which picks one reader by
 * function index; that reader changes its own part and leaves the rest as it was. Errors climb
 * from a label's text to the label, then to the style, where isError shows them.
 */
#include "chart/styles/pzLabelStyle.h"

#include "base/pzLogFile.h"
#include "chart/styles/pzStylePart.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "text/pzLabelArray.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"

#include <algorithm>

// The order matters: the label array is built from the user settings, and the default location
// depends on the series index.
pzLabelStyle::pzLabelStyle(const pzUserSettings* settings, std::int32_t series) : className(kClassName) {
    setUserSettings(settings);
    setSeriesIndex(series);
    createLabels();
    resetPlacement();
    pzAbandonIfError(*this, "pzLabelStyle");
}

pzLabelStyle::pzLabelStyle(const pzLabelStyle* other) : className(kClassName) {
    set(other);
    pzAbandonIfError(*this, "pzLabelStyle");
}

pzLabelStyle::pzLabelStyle(pzAssign* call) : className(kClassName) {
    // Without a call the style keeps one default label and the default placement, since assign
    // returns at once on null.
    if (call != nullptr)
        setUserSettings(call->getUserSettings());
    createLabels();
    // A style whose labels failed skips the call, so the first error is the one thrown below.
    if (!isError()) {
        resetPlacement();
        assign(call);
    }
    pzAbandonIfError(*this, "pzLabelStyle");
}

// Defined here, where pzLabelArray is a complete type, because the unique_ptr member has to delete
// it.
pzLabelStyle::~pzLabelStyle() = default;

// The stacked totals stand outside their stack unless told otherwise; series labels let
// the chart type choose.
std::int16_t pzLabelStyle::defaultLocation() const {
    return getSeriesIndex() == kStackedSeriesIndex ? kDefaultLocationStacked : kDefaultLocation;
}

void pzLabelStyle::resetPlacement() {
    location = defaultLocation();
    xOffset = kDefaultXOffset;
    yOffset = kDefaultYOffset;
    lowerLimit = kDefaultLowerLimit;
    upperLimit = kDefaultUpperLimit;
}

void pzLabelStyle::setDefaults() {
    createLabels();
    // Throws before the placement is touched, so a failed reset leaves the old location, offsets
    // and limits in place.
    pzAbandonIfError(*this, "pzLabelStyle");
    resetPlacement();
}

// User settings stay as they are. With no source the series index stays too, and the default
// location is worked out from it.
void pzLabelStyle::set(const pzLabelStyle* other) {
    if (other == nullptr)
        return setDefaults();
    // Needed beyond saving work: createLabels(source) frees the held array first, which here would
    // be the source itself.
    if (other == this)
        return;
    setSeriesIndex(other->getSeriesIndex());
    setItemIndices(other->getItemIndices());
    createLabels(other->getLabels());
    location = other->location;
    xOffset = other->xOffset;
    yOffset = other->yOffset;
    lowerLimit = other->lowerLimit;
    upperLimit = other->upperLimit;
}

pzLabelOLD* pzLabelStyle::getNthLabel(std::int32_t n) const {
    if (labels == nullptr || labels->getNumOfLabels() == 0)
        return nullptr;
    const std::int32_t count = labels->getNumOfLabels();
    // The second remainder handles a negative n, since C++ keeps the sign: with 3 labels, n = -1
    // gives -1, then 2, then 2, while n = 4 gives 1. A count of zero has to be caught above, as it
    // would divide by zero.
    return labels->getNthLabel(((n % count) + count) % count); // cyclic both ways
}

void pzLabelStyle::getOffsets(float* out) const {
    out[0] = xOffset;
    out[1] = yOffset;
}

void pzLabelStyle::getLimits(double* out) const {
    out[0] = lowerLimit;
    out[1] = upperLimit;
}

// NaN fails both comparisons and gets no label; limits in reverse order admit no value.
bool pzLabelStyle::isValidValue(double value) const {
    return lowerLimit <= value && value <= upperLimit;
}

void pzLabelStyle::createLabels() {
    pzBuildStylePart(*this, labels, className + L"/createLabels/1",
                     [this] { return std::make_unique<pzLabelArray>(getUserSettings()); });
    if (labels == nullptr)
        return;
    labels->addLabel();
    // addLabel reports failure through the array, so the error is fetched before the new label is
    // used.
    if (isLabelError())
        return;
    labels->getNthLabel(0)->setString(kDefaultFormat);
}

void pzLabelStyle::createLabels(const pzLabelArray* source) {
    // Dropped first, so that a null source leaves the style without labels instead of with its old
    // ones. The source must not be this style's own array.
    labels.reset();
    if (source != nullptr)
        pzBuildStylePart(*this, labels, className + L"/createLabels/2",
                         [source] { return std::make_unique<pzLabelArray>(source); });
}

void pzLabelStyle::deleteLabels() {
    labels.reset();
}

// Not a plain query: it also copies the array's error onto this record, which is how the callers'
// early returns stay visible outside.
bool pzLabelStyle::isLabelError() {
    if (labels == nullptr || !labels->isError())
        return false;
    setError(labels->getError());
    return true;
}

void pzLabelStyle::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    switch (call->getFnIndex()) {
    case pzFunction::kLabelTexts:
        return assignTexts(call);
    case pzFunction::kLabelStyle:
        return assignFont(call);
    case pzFunction::kLabelBackground:
        return assignBackground(call);
    case pzFunction::kLabelBackgroundOptions:
        return assignBackgroundOptions(call);
    case pzFunction::kLabelOptions:
        return assignOptions(call);
    default:
        return;
    }
}

// Reads five arguments in a row from the current offset. All five fields are written, each with
// its default handed along, so values from an earlier options call do not carry over.
void pzLabelStyle::assignOptions(pzAssign* call) {
    const std::int32_t off = call->getArgumentOffset();
    location = call->getShort(off, defaultLocation());
    xOffset = call->getFloat(off + 1, kDefaultXOffset);
    yOffset = call->getFloat(off + 2, kDefaultYOffset);
    lowerLimit = call->getDouble(off + 3, kDefaultLowerLimit);
    upperLimit = call->getDouble(off + 4, kDefaultUpperLimit);
}

// One text per argument; the labels beyond them go, but the last label always stays so
// that a style never runs out of labels.
void pzLabelStyle::assignTexts(pzAssign* call) {
    if (labels == nullptr)
        return;
    const std::int32_t off = call->getArgumentOffset();
    // Clamped because an offset past the last argument would give a negative count.
    const std::int32_t n = std::max(call->getNumOfArguments() - off, 0);
    // The count before any label is added, which the removal at the end relies on.
    const std::int32_t m = labels->getNumOfLabels();
    for (std::int32_t i = 0; i < n; ++i) {
        if (i >= labels->getNumOfLabels()) {
            labels->addLabel();
            if (isLabelError())
                return;
        }
        // An empty argument still takes up its position: that label goes back to the default
        // format.
        labels->getNthLabel(i)->setString(call->isEmpty(off + i) ? std::wstring(kDefaultFormat)
                                                                 : call->getString(off + i));
        if (isLabelError())
            return;
    }
    // With 5 labels and 2 texts this removes 2 labels from index 2, leaving the old labels 0, 1
    // and 4. With 4 texts nothing goes, because the only label beyond them is the last.
    if (n < m - 1)
        labels->removeLabels(n, m - 1 - n);
}

// Runs one reader over the labels in turn and stops at the first error; labels already read keep
// their new values.
template <class Read> void pzLabelStyle::forEachLabel(pzAssign* call, Read read) {
    if (labels == nullptr)
        return;
    const std::int32_t off = call->getArgumentOffset();
    for (std::int32_t i = 0; i < labels->getNumOfLabels(); ++i) {
        pzLabelOLD* label = labels->getNthLabel(i);
        read(*label);
        // A reader may move the offset, so it is put back for each label to read the same
        // arguments. This comes before the error checks, so the call is also restored on an early
        // return.
        call->setArgumentOffset(off);
        if (isLabelError())
            return;
        // A label that refused the call keeps its error to itself otherwise.
        if (label->isError()) {
            setError(label->getError());
            return;
        }
    }
}

void pzLabelStyle::assignFont(pzAssign* call) {
    forEachLabel(call, [call](pzLabelOLD& label) {
        if (label.getText() != nullptr)
            label.getText()->assign(call);
        // Lifts the text's error to the label, where forEachLabel looks for it.
        if (label.getText() != nullptr && label.getText()->isError())
            label.setError(label.getText()->getError());
    });
}

void pzLabelStyle::assignBackground(pzAssign* call) {
    forEachLabel(call, [call](pzLabelOLD& label) { label.assignBackground(call); });
}

void pzLabelStyle::assignBackgroundOptions(pzAssign* call) {
    forEachLabel(call, [call](pzLabelOLD& label) { label.assignBackgroundOptions(call); });
}

// Depth counts the levels still to be written. The labels are one level down and get depth - 1;
// the base part belongs to this same object and gets depth unchanged.
void pzLabelStyle::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzLabelStyle");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"short  location:", location);
    pzLogFile::write(L"float  xOffset:", xOffset);
    pzLogFile::write(L"float  yOffset:", yOffset);
    pzLogFile::write(L"double lowerLimit:", lowerLimit);
    pzLogFile::write(L"double upperLimit:", upperLimit);
    if (labels != nullptr)
        labels->dump(static_cast<std::int16_t>(depth - 1), newPath);
    pzStyle::dump(depth, newPath);
}
