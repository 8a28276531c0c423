/*
 * Formats the centre, inner and outer labels of a pie, places them and adds them to a layer. The
 * script readers store options, templates and reference objects; a layout run then sets the flags,
 * the texts and the positions in that order, since the texts are filled by flag and the positions
 * need label sizes. Given a reference line, outer labels are stacked in a column on each side of
 * the pie with leader lines, using the four mAuxLine position vectors and mIndexFlags as shared
 * working state. Failures are recorded with setError, and steps that depend on earlier ones check
 * isError.
 */
#include "chart/types/pie/pzPieChartLabels.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/styles/pzLabelStyle.h"
#include "chart/types/pie/pzPieChartExplodeManager.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzAuxiliaryLine2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzShadowOLD.h"
#include "layers/pzLayer.h"
#include "script/pzAssign.h"
#include "script/pzLimits.h"
#include "settings/pzUserSettings.h"
#include "text/pzFontOLD.h"
#include "text/pzLabelArray.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzFormatNumber.h"

#include <cmath>
#include <exception>
#include <new>

using Trelvin::pzAlignment;
using Trelvin::pzMath;

namespace {

// Builds the place of an error as class name, method and 1, joined by slashes.
std::wstring where(const wchar_t* method) {
    return std::wstring(pzPieChartLabels::kClassName) + L"/" + method + L"/1";
}

float sideFactor(bool isRight) { return isRight ? 1.0f : -1.0f; }

} // namespace

// The geometry a layout run hands in.
struct pzPieChartLabels::Pie {
    // The references point into the caller's containers, so a Pie must not outlive the
    // setUpLabelPositions call that builds it.
    const std::array<float, 4>& frame;
    const std::array<float, 2>& center;
    const std::vector<float>& midAngles;
    const std::vector<float>& depths;
    const pzPieChartExplodeManager* manager;
    float lineWidth;
    bool goClockwise;

    // Depths repeat when there are fewer than slices: with {10, 20} slice 3 takes index 3 % 2 = 1,
    // so 20. The empty check also keeps the modulo from dividing by zero.
    float depth(std::int32_t i) const {
        if (depths.empty())
            return 0.0f;
        return depths[static_cast<std::size_t>(i) % depths.size()];
    }
    float maxDepth() const {
        float m = 0.0f;
        for (float d : depths)
            m = pzMath::max(m, d);
        return m;
    }
    // Turns degrees into radians; i must be below the number of mid angles.
    float direction(std::int32_t i) const { return pzMath::degToRad(midAngles[static_cast<std::size_t>(i)]); }
};

// Throws when there is no error object; pzPieChart::createLabels turns the exception into the
// chart's error.
pzPieChartLabels::pzPieChartLabels(const pzUserSettings* settings) : mUserSettings(settings) {
    if (getOwnError() == nullptr)
        throw std::bad_alloc();
    setDefaults();
}

pzPieChartLabels::~pzPieChartLabels() = default;

// Drops the labels and reference objects too, so options from earlier script calls are lost.
void pzPieChartLabels::setDefaults() {
    mLabelFlags.clear();
    mIndexFlags.clear();
    mCenterLabel.reset();
    mCenterTemplate.clear();
    mInnerLabels.reset();
    mOuterLabels.reset();
    mInnerReferenceLabel.reset();
    mInnerLabelTexts.clear();
    mAuxReferenceLine.reset();
    mAuxLineAlignment = kDefaultAuxLineAlignment;
    mInnerLabelOffset = kDefaultInnerLabelOffset;
    mOuterLabelOffset = kDefaultOuterLabelOffset;
    mUseRelativeLimits = kDefaultUseRelativeLimits;
    mCenterLabelHOffset = 0.0f;
    mCenterLabelVOffset = 0.0f;
    mAuxLineHLength = kDefaultAuxLineHLength;
    mAuxLineLabelGap = kDefaultAuxLineLabelGap;
    for (auto* v : {&mAuxLineHStartPositions, &mAuxLineVStartPositions, &mAuxLineHEndPositions,
                    &mAuxLineVEndPositions})
        v->clear();
    mAuxLineLabelLocations.clear();
    // The bounds start inside out, the minimums at the largest float and the maximums at its
    // negative, so the first label merged replaces them.
    mBounds = {pzLimits::kMaxFloatValue, pzLimits::kMaxFloatValue, -pzLimits::kMaxFloatValue,
               -pzLimits::kMaxFloatValue};
}

// ---- parts ----

void pzPieChartLabels::createCenterLabel() {
    mCenterLabel.reset();
    try {
        mCenterLabel = std::make_unique<pzLabelOLD>(mUserSettings);
        if (mCenterLabel->getText() != nullptr) {
            mCenterLabel->getText()->setHAlignment(pzTextOLD::kHCenter);
            // The text is kept apart because setUpCenterLabel overwrites the label's own string
            // with the formatted total.
            mCenterTemplate = mCenterLabel->getText()->getInputString();
        }
    } catch (const std::exception&) {
        // The label may already exist when a later step throws; dropping it leaves none half set
        // up.
        mCenterLabel.reset();
        setError(pzError::kOutOfMemory, where(L"createCenterLabel"));
    }
}

void pzPieChartLabels::createInnerLabels() {
    mInnerLabels.reset();
    try {
        mInnerLabels = std::make_unique<pzLabelArray>(mUserSettings);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, where(L"createInnerLabels"));
    }
}

void pzPieChartLabels::createOuterLabels() {
    mOuterLabels.reset();
    try {
        mOuterLabels = std::make_unique<pzLabelArray>(mUserSettings);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, where(L"createOuterLabels"));
    }
}

// This label carries the style for the inner labels: setUpInnerLabels gives it to addLabel once
// per slice and then sets the slice's own text.
void pzPieChartLabels::createInnerReferenceLabel() {
    mInnerReferenceLabel.reset();
    try {
        mInnerReferenceLabel = std::make_unique<pzLabelOLD>(mUserSettings);
        mInnerReferenceLabel->setString(kDefaultFormat);
    } catch (const std::exception&) {
        mInnerReferenceLabel.reset();
        setError(pzError::kOutOfMemory, where(L"createInnerReferenceLabel"));
    }
}

void pzPieChartLabels::createAuxReferenceLine() {
    mAuxReferenceLine.reset();
    try {
        mAuxReferenceLine = std::make_unique<pzAuxiliaryLine2D>(mUserSettings);
        pzBasicStroke stroke(kDefaultAuxLineWidth);
        stroke.setLineCap(pzStrokeOLD::kCapFlat);
        stroke.setLineJoin(pzStrokeOLD::kDefaultLineJoin);
        mAuxReferenceLine->setBorderStroke(&stroke);
        // The paint is set only if the stroke went well, so the error reported is the first one.
        if (!mAuxReferenceLine->isError()) {
            const pzBasicPaint paint(std::int16_t{4}, kDefaultAuxLineColor, kDefaultAuxLinePattern);
            mAuxReferenceLine->setBorderPaint(&paint);
        }
        if (mAuxReferenceLine->isError())
            setError(mAuxReferenceLine->getError());
    } catch (const std::exception&) {
        mAuxReferenceLine.reset();
        setError(pzError::kOutOfMemory, where(L"createAuxReferenceLine"));
    }
}

// Also false when an error is pending, which makes the readers that call it return early after a
// failure.
bool pzPieChartLabels::ensureCenterLabel() {
    if (!mCenterLabel)
        createCenterLabel();
    return mCenterLabel != nullptr && !isError();
}

bool pzPieChartLabels::ensureInnerReferenceLabel() {
    if (!mInnerReferenceLabel)
        createInnerReferenceLabel();
    return mInnerReferenceLabel != nullptr && !isError();
}

bool pzPieChartLabels::copyLabelError(const pzLabelOLD* label) {
    if (label == nullptr || !label->isError())
        return false;
    setError(label->getError());
    return true;
}

// ---- script readers ----

void pzPieChartLabels::assignCenterLabelText(pzAssign* call) {
    if (call == nullptr || !ensureCenterLabel())
        return;
    mCenterLabel->assignString(call);
    // The template changes only when the new text was taken without error.
    if (!copyLabelError(mCenterLabel.get()) && mCenterLabel->getText() != nullptr)
        mCenterTemplate = mCenterLabel->getText()->getInputString();
}

void pzPieChartLabels::assignCenterLabelStyle(pzAssign* call) {
    if (call == nullptr || !ensureCenterLabel() || mCenterLabel->getText() == nullptr)
        return;
    // Looks at the fifth argument before the call is read: if it is empty, the centred alignment
    // is put back after assign.
    const bool keepAlignment = !call->isEmpty(call->getArgumentOffset() + 4);
    mCenterLabel->getText()->assign(call);
    if (!copyLabelError(mCenterLabel.get()) && !keepAlignment)
        mCenterLabel->getText()->setHAlignment(pzTextOLD::kHCenter);
}

void pzPieChartLabels::assignCenterLabelBackground(pzAssign* call) {
    if (call == nullptr || !ensureCenterLabel())
        return;
    mCenterLabel->assignBackground(call);
    copyLabelError(mCenterLabel.get());
}

void pzPieChartLabels::assignCenterLabelBackgroundOptions(pzAssign* call) {
    if (call == nullptr || !ensureCenterLabel())
        return;
    mCenterLabel->assignBackgroundOptions(call);
    copyLabelError(mCenterLabel.get());
}

void pzPieChartLabels::assignCenterLabelOptions(pzAssign* call) {
    if (call == nullptr)
        return;
    const std::int32_t o = call->getArgumentOffset();
    // Shifts in addition to the centring: a positive first value moves the label right, a positive
    // second one down.
    mCenterLabelHOffset = call->getFloat(o, 0.0f);
    mCenterLabelVOffset = call->getFloat(o + 1, 0.0f);
}

void pzPieChartLabels::assignInnerLabelTexts(pzAssign* call) {
    if (call == nullptr || !ensureInnerReferenceLabel())
        return;
    try {
        // A new call replaces the whole list. With no arguments it stays empty, and
        // getNthInnerLabelText falls back to kDefaultFormat.
        mInnerLabelTexts.clear();
        const std::int32_t o = call->getArgumentOffset();
        for (std::int32_t k = o; k < call->getNumOfArguments(); ++k)
            mInnerLabelTexts.push_back(call->getString(k, kDefaultFormat));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, where(L"assignInnerLabelTexts"));
    }
}

void pzPieChartLabels::assignInnerLabelStyle(pzAssign* call) {
    if (call == nullptr || !ensureInnerReferenceLabel())
        return;
    try {
        // Every style call starts from the user's font, then reads its own arguments.
        const pzFontOLD font(mUserSettings != nullptr ? mUserSettings->getFontSettings() : nullptr);
        mInnerReferenceLabel->setFont(&font);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, where(L"assignInnerLabelStyle"));
        return;
    }
    if (mInnerReferenceLabel->getText() == nullptr)
        return;
    // As for the centre label, but an empty fifth argument means left alignment here.
    const bool keepAlignment = !call->isEmpty(call->getArgumentOffset() + 4);
    mInnerReferenceLabel->getText()->assign(call);
    if (!copyLabelError(mInnerReferenceLabel.get()) && !keepAlignment)
        mInnerReferenceLabel->getText()->setHAlignment(pzTextOLD::kHLeft);
}

void pzPieChartLabels::assignInnerLabelBackground(pzAssign* call) {
    if (call == nullptr || !ensureInnerReferenceLabel())
        return;
    mInnerReferenceLabel->assignBackground(call);
    copyLabelError(mInnerReferenceLabel.get());
}

void pzPieChartLabels::assignInnerLabelBackgroundOptions(pzAssign* call) {
    if (call == nullptr || !ensureInnerReferenceLabel())
        return;
    mInnerReferenceLabel->assignBackgroundOptions(call);
    copyLabelError(mInnerReferenceLabel.get());
}

// Takes the call and changes nothing; the inner offset comes from assignLabelOptions.
void pzPieChartLabels::assignInnerLabelOptions(pzAssign*) {}

void pzPieChartLabels::assignLabelOptions(pzAssign* call) {
    if (call == nullptr)
        return;
    const std::int32_t o = call->getArgumentOffset();
    mUseRelativeLimits = call->getBoolean(o, kDefaultUseRelativeLimits);
    // Offsets are percentages of the ellipse's half axes, see calculateSliceAxes: outer labels
    // move out by theirs, inner ones in.
    mOuterLabelOffset = call->getFloat(o + 1, kDefaultOuterLabelOffset);
    mInnerLabelOffset = call->getFloat(o + 2, kDefaultInnerLabelOffset);
}

void pzPieChartLabels::assignAuxLines(pzAssign* call) {
    if (call == nullptr)
        return;
    const std::int32_t o = call->getArgumentOffset();
    mAuxLineHLength = call->getFloat(o, kDefaultAuxLineHLength);
    // The extension length is read but drawn nowhere.
    (void)call->getFloat(o + 1, kDefaultAuxLineExtLength);
    mAuxLineAlignment = call->getShort(o + 2, kDefaultAuxLineAlignment);
    // A fresh line per call, so settings of an earlier call do not linger. Its presence is also
    // what makes setUpLabelPositions choose leader lines.
    createAuxReferenceLine();
    if (isError() || !mAuxReferenceLine)
        return;
    // The first three arguments are used up here; the line reads its own from the fourth on.
    call->moveArgumentOffset(3);
    mAuxReferenceLine->assign(call);
    if (mAuxReferenceLine->isError())
        setError(mAuxReferenceLine->getError());
}

// ---- texts ----

void pzPieChartLabels::setUpLabelFlags(const std::vector<double>& values, const pzLabelStyle* style, double total) {
    // Without a style the limits are the widest finite doubles, so they hide no ordinary value.
    const double lower = style != nullptr ? style->getLowerLimit() : -pzLimits::kMaxDoubleValue;
    const double upper = style != nullptr ? style->getUpperLimit() : pzLimits::kMaxDoubleValue;
    try {
        mLabelFlags.assign(values.size(), 0);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, where(L"setUpLabelFlags"));
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // With relative limits a value of 30 in a total of 120 is tested as 25. If value and total
        // are both 0, the NaN fails both comparisons and the label is hidden.
        const double v = mUseRelativeLimits ? values[i] * 100.0 / total : values[i];
        mLabelFlags[i] = lower <= v && v <= upper ? 1 : 0;
    }
}

void pzPieChartLabels::setUpCenterLabel(double total) {
    if (!mCenterLabel || mUserSettings == nullptr || mUserSettings->getFormatSettings() == nullptr)
        return;
    pzFormatNumber formatter(*mUserSettings->getFormatSettings());
    // Formatted from the script's template on every run, so that run five shows what run one did.
    const std::wstring templ = mCenterTemplate == kPlaceholderText ? kDefaultNumberTemplate : mCenterTemplate;
    const std::wstring shown = formatter.toString(total, templ);
    if (formatter.isError()) {
        setError(formatter.getError());
        return;
    }
    mCenterLabel->setString(shown);
    copyLabelError(mCenterLabel.get());
}

bool pzPieChartLabels::formatSliceText(std::wstring& text, double value, double total) {
    // Callers have checked that the user settings and format settings exist.
    pzFormatNumber formatter(*mUserSettings->getFormatSettings());
    const std::wstring templ = text == kPlaceholderText ? kDefaultNumberTemplate : text;
    // Two passes: the value is put in first, and the result serves as template for the percentage.
    // For 30 of 120 the second pass formats 25. On failure text may already be changed.
    text = formatter.toString(value, templ);
    if (!formatter.isError())
        text = formatter.toString(value * 100.0 / total, text);
    if (formatter.isError()) {
        setError(formatter.getError());
        return false;
    }
    return true;
}

void pzPieChartLabels::setUpInnerLabels(const std::vector<double>& values, const std::vector<std::int32_t>& indices,
                                        double total) {
    if (!mInnerReferenceLabel || mUserSettings == nullptr || mUserSettings->getFormatSettings() == nullptr)
        return;
    createInnerLabels();
    if (isError())
        return;
    try {
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The text goes by indices[i], while label, value and flag go by i; indices must be at
            // least as long as values.
            std::wstring text = getNthInnerLabelText(indices[i]);
            mInnerLabels->addLabel(mInnerReferenceLabel.get());
            if (mInnerLabels->isError()) {
                setError(mInnerLabels->getError());
                return;
            }
            // A hidden slice still has its label added above, so that label i belongs to slice i
            // in later lookups.
            if (!doShowLabel(static_cast<std::int32_t>(i)))
                continue;
            if (!formatSliceText(text, values[i], total))
                return;
            mInnerLabels->getNthLabel(static_cast<std::int32_t>(i))->setString(text);
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, where(L"setUpInnerLabels"));
    }
}

void pzPieChartLabels::setUpOuterLabels(const std::vector<double>& values, const std::vector<std::int32_t>& indices,
                                        const pzLabelStyle* style, double total) {
    if (mUserSettings == nullptr || mUserSettings->getFormatSettings() == nullptr)
        return;
    createOuterLabels();
    if (isError())
        return;
    const pzLabelArray* models = style != nullptr ? style->getLabels() : nullptr;
    try {
        for (std::size_t i = 0; i < values.size(); ++i) {
            // A style without labels has nothing to copy: no outer labels at all.
            const pzLabelOLD* model = models != nullptr ? models->getNthLabel(indices[i]) : nullptr;
            if (model == nullptr)
                return;
            // Added before the flag test for the same reason as the inner labels: positions in the
            // array must match the slices.
            mOuterLabels->addLabel(model);
            if (mOuterLabels->isError()) {
                setError(mOuterLabels->getError());
                return;
            }
            if (!doShowLabel(static_cast<std::int32_t>(i)))
                continue;
            // Unlike the inner texts, the template comes from the model label itself, so it can
            // differ between slices.
            std::wstring text = model->getText() != nullptr ? model->getText()->getInputString() : L"";
            if (!formatSliceText(text, values[i], total))
                return;
            mOuterLabels->getNthLabel(static_cast<std::int32_t>(i))->setString(text);
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, where(L"setUpOuterLabels"));
    }
}

// ---- queries ----

bool pzPieChartLabels::doShowLabel(std::int32_t i) const {
    // An index outside the flags counts as hidden, so no slice label shows before setUpLabelFlags
    // has run.
    return i >= 0 && static_cast<std::size_t>(i) < mLabelFlags.size() && mLabelFlags[static_cast<std::size_t>(i)] == 1;
}

std::wstring pzPieChartLabels::getNthInnerLabelText(std::int32_t n) const {
    if (mInnerLabelTexts.empty())
        return kDefaultFormat;
    // Texts repeat in a cycle: with three texts, n = 4 takes index 1. The unsigned cast keeps the
    // index from being negative.
    return mInnerLabelTexts[static_cast<std::uint32_t>(n) % mInnerLabelTexts.size()];
}

// Null without an array or for an index out of range, so callers have to test the result.
pzLabelOLD* pzPieChartLabels::getNthInnerLabel(std::int32_t n) const {
    return mInnerLabels && n >= 0 && n < mInnerLabels->getNumOfLabels() ? mInnerLabels->getNthLabel(n) : nullptr;
}

pzLabelOLD* pzPieChartLabels::getNthOuterLabel(std::int32_t n) const {
    return mOuterLabels && n >= 0 && n < mOuterLabels->getNumOfLabels() ? mOuterLabels->getNthLabel(n) : nullptr;
}

// A flag of 1 marks a label of the side being laid out that has not been placed yet.
bool pzPieChartLabels::isIndexAvailable(std::int32_t i) const {
    return i >= 0 && static_cast<std::size_t>(i) < mIndexFlags.size() && mIndexFlags[static_cast<std::size_t>(i)] == 1;
}

// A slice that is not exploded, or a pie without a manager, has offset 0.
float pzPieChartLabels::radialOffset(const Pie& pie, std::int32_t i) const {
    return pie.manager != nullptr && pie.manager->doRadialExplode(i) ? pie.manager->getNthRadialAbsoluteOffset(i)
                                                                       : 0.0f;
}

float pzPieChartLabels::depthOffset(const Pie& pie, std::int32_t i) const {
    return pie.manager != nullptr && pie.manager->doDepthExplode(i) ? pie.manager->getNthDepthAbsoluteOffset(i) : 0.0f;
}

void pzPieChartLabels::getBounds(float* out) const {
    // out must have room for four floats: left, top, right, bottom. They stay inside out if
    // calculateBounds met no shown label.
    for (std::size_t k = 0; k < 4; ++k)
        out[k] = mBounds[k];
}

float pzPieChartLabels::labelGapFor(float stringHeight) const {
    // The gap is a percentage of the text height, rounded up: height 13 and gap 50 give 6.5, then
    // 7. Taking off epsilon stops a whole number with a tiny float error from going up by one.
    return pzMath::ceil(stringHeight * 0.01f * mAuxLineLabelGap - static_cast<float>(pzMath::kEpsilon));
}

// ---- layer ----

void pzPieChartLabels::addToLayer(pzLayer& layer) const {
    // The centre label has no flag of its own; the slice labels follow, inner before outer, and
    // just those whose flag is 1. The first layer error stops the work.
    if (mCenterLabel) {
        layer.addLabel(*mCenterLabel);
        if (layer.isError())
            return;
    }
    for (const pzLabelArray* labels : {mInnerLabels.get(), mOuterLabels.get()}) {
        if (labels == nullptr)
            continue;
        for (std::int32_t i = 0; i < labels->getNumOfLabels(); ++i) {
            if (!doShowLabel(i))
                continue;
            layer.addShape(labels->getNthLabel(i));
            if (layer.isError())
                return;
        }
    }
}

// ---- positions ----

void pzPieChartLabels::calculateSliceCenter(const float* frame, float a, float depth, float radial,
                                            float depthExplode, bool inner, float* out) {
    const float cx = (frame[0] + frame[2]) * 0.5f;
    float cy = (frame[1] + frame[3]) * 0.5f;
    if (inner) {
        // Inner labels lie on the top face, which is raised by the slice's depth and its depth
        // explode.
        cy -= depth + depthExplode;
    } else {
        const float hx = (frame[2] - frame[0]) * 0.5f;
        float t = hx > pzMath::kEpsilon ? std::atan(depth / hx) : 0.0f;
        if (depth > pzMath::kEpsilon)
            t = 0.1f;
        // Labels of the upper half sit by the top face, those of the lower half by the rim.
        if (a < t + pzMath::kPi050 || a > pzMath::kPi150 - t)
            cy -= depth + depthExplode;
        else
            cy -= depthExplode;
    }
    const float width = frame[2] - frame[0];
    // The radial offset is flattened like the ellipse: in a 200 by 100 frame the ratio is 0.5, so
    // an offset of 20 moves the centre 20 right at 3 o'clock but just 10 up at 12. A frame without
    // width uses 1.
    const float ratio = width > 0.0001f ? (frame[3] - frame[1]) / width : 1.0f;
    // Angles run clockwise from 12 o'clock, so sine gives x and minus cosine gives y, with y
    // growing downwards.
    out[0] = cx + radial * std::sin(a);
    out[1] = cy - ratio * radial * std::cos(a);
}

void pzPieChartLabels::calculateSliceAxes(const float* frame, float lineWidth, float offset, bool inner, float* out) {
    const float hx = (frame[2] - frame[0]) * 0.5f;
    const float hy = (frame[3] - frame[1]) * 0.5f;
    // Half axis 100, line width 2 and offset 10 give (100 + 1) * 1.1 = 111.1 outside and (100 - 1)
    // * 0.9 = 89.1 inside, so the border line is allowed for on either side.
    const float k = inner ? 1.0f - offset / 100.0f : 1.0f + offset / 100.0f;
    const float w = inner ? -lineWidth * 0.5f : lineWidth * 0.5f;
    out[0] = (hx + w) * k;
    out[1] = (hy + w) * k;
}

// Needs the texts in place, since widths and heights are read here. The pie limits passed in are
// not used.
void pzPieChartLabels::setUpLabelPositions(const std::array<float, 4>& pieFrame,
                                           const std::array<float, 2>& pieCenter, const std::array<float, 4>&,
                                           const std::vector<float>& midAngles, const std::vector<float>& pieDepthsDC,
                                           const pzPieChartExplodeManager* manager, float lineWidth,
                                           bool goClockwise) {
    const Pie pie{pieFrame, pieCenter, midAngles, pieDepthsDC, manager, lineWidth, goClockwise};
    if (mCenterLabel)
        setUpCenterLabelPosition(pie);
    if (mInnerLabels)
        setUpInnerLabelPositions(pie);
    // Leader lines need an outer label to measure the gap between stacked labels.
    if (mOuterLabels && mAuxReferenceLine && mOuterLabels->getNumOfLabels() > 0) {
        // The order matters: horizontal starts look for the outermost end point, and vertical
        // starts begin at the end points' heights. A failed allocation skips all three steps.
        setUpAuxLineArrays(pie);
        if (!isError()) {
            setUpAuxLineEndPoints(pie);
            setUpAuxLineHStartPositions(pie);
            setUpAuxLineVStartPositions(pie);
        }
    } else if (mOuterLabels) {
        setUpOuterLabelPositions(pie);
    }
    // Comes last, when the labels have their final positions.
    calculateBounds();
}

void pzPieChartLabels::setUpCenterLabelPosition(const Pie& pie) {
    // Lifted by the deepest slice and the largest depth explode, so that the label lies over the
    // highest top face. With a frame from 0 to 200 and a label 40 wide, left is 80 before the
    // script's offset.
    const float lift = pie.maxDepth() + (pie.manager != nullptr ? pie.manager->getMaxDepthAbsoluteOffset() : 0.0f);
    const float w = mCenterLabel->getWidth();
    const float h = mCenterLabel->getHeight();
    mCenterLabel->setLeft((pie.frame[0] + pie.frame[2] - w) / 2.0f + mCenterLabelHOffset);
    mCenterLabel->setTop(pie.center[1] - h / 2.0f - lift + mCenterLabelVOffset);
}

namespace {
// The label must not be null here, unlike in stringHeightOf; without text or font the result is 0.
float descentOf(pzLabelOLD* label) {
    pzTextOLD* text = label->getText();
    return text != nullptr && text->getFont() != nullptr ? text->getFont()->getDescent() : 0.0f;
}
float stringHeightOf(pzLabelOLD* label) {
    pzTextOLD* text = label != nullptr ? label->getText() : nullptr;
    return text != nullptr && text->getFont() != nullptr ? text->getFont()->getStringHeight() : 0.0f;
}
} // namespace

void pzPieChartLabels::setUpInnerLabelPositions(const Pie& pie) {
    const auto n = static_cast<std::int32_t>(pie.midAngles.size());
    for (std::int32_t i = 0; i < n; ++i) {
        pzLabelOLD* label = getNthInnerLabel(i);
        if (label == nullptr || !doShowLabel(i))
            continue;
        float c[2];
        float axes[2];
        float at[2];
        // The flag true asks for the inner variant: the centre on the raised top face and, below,
        // axes drawn in by the inner offset.
        calculateSliceCenter(pie.frame.data(), pie.direction(i), pie.depth(i), radialOffset(pie, i),
                             depthOffset(pie, i), true, c);
        calculateSliceAxes(pie.frame.data(), pie.lineWidth, mInnerLabelOffset, true, axes);
        pzLabelStyle::calculateInnerOvalLabelPosition(c[0], c[1], axes[0], axes[1], pie.direction(i),
                                                      label->getWidth(), label->getHeight(), descentOf(label), at);
        label->setLeft(at[0]);
        label->setTop(at[1]);
    }
}

// Places a label right by its slice, without a leader line. It does not test the show flag; its
// callers pass shown labels.
void pzPieChartLabels::placeOuterLabel(const Pie& pie, std::int32_t i) {
    pzLabelOLD* label = getNthOuterLabel(i);
    if (label == nullptr)
        return;
    float c[2];
    float axes[2];
    float at[2];
    calculateSliceCenter(pie.frame.data(), pie.direction(i), pie.depth(i), radialOffset(pie, i), depthOffset(pie, i),
                         false, c);
    calculateSliceAxes(pie.frame.data(), pie.lineWidth, mOuterLabelOffset, false, axes);
    pzLabelStyle::calculateOuterOvalLabelPosition(c[0], c[1], axes[0], axes[1], pie.direction(i), label->getWidth(),
                                                  label->getHeight(), descentOf(label), at);
    label->setLeft(at[0]);
    label->setTop(at[1]);
}

void pzPieChartLabels::setUpOuterLabelPositions(const Pie& pie) {
    const auto n = static_cast<std::int32_t>(pie.midAngles.size());
    for (std::int32_t i = 0; i < n; ++i)
        if (doShowLabel(i))
            placeOuterLabel(pie, i);
}

void pzPieChartLabels::setUpAuxLineArrays(const Pie& pie) {
    const std::size_t n = pie.midAngles.size();
    try {
        // Hidden labels keep kUndefined and so fall on neither side; a mid angle of 200 goes left,
        // exactly 180 right.
        mAuxLineLabelLocations.assign(n, pzAlignment::kUndefined);
        for (auto* v : {&mAuxLineHStartPositions, &mAuxLineVStartPositions, &mAuxLineHEndPositions,
                        &mAuxLineVEndPositions})
            v->assign(n, 0.0f);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, where(L"setUpAuxLineArrays"));
        return;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (doShowLabel(static_cast<std::int32_t>(i)))
            mAuxLineLabelLocations[i] = pie.midAngles[i] > 180.0f ? pzAlignment::kLeft : pzAlignment::kRight;
}

void pzPieChartLabels::setUpAuxLineEndPoints(const Pie& pie) {
    // The greatest depth stands in for each slice's own, so the end points do not vary with single
    // depths.
    const float maxDepth = pie.maxDepth();
    const auto n = static_cast<std::int32_t>(pie.midAngles.size());
    for (std::int32_t i = 0; i < n; ++i) {
        if (!doShowLabel(i))
            continue;
        float c[2];
        float axes[2];
        float p[2];
        calculateSliceCenter(pie.frame.data(), pie.direction(i), maxDepth, radialOffset(pie, i), depthOffset(pie, i),
                             false, c);
        calculateSliceAxes(pie.frame.data(), pie.lineWidth, mOuterLabelOffset, false, axes);
        // A label of size 0 yields the bare point on the widened ellipse, where the leader line
        // ends.
        pzLabelStyle::calculateOuterOvalLabelPosition(c[0], c[1], axes[0], axes[1], pie.direction(i), 0.0f, 0.0f,
                                                      0.0f, p);
        mAuxLineHEndPositions[static_cast<std::size_t>(i)] = pzMath::roundToShort(p[0]);
        mAuxLineVEndPositions[static_cast<std::size_t>(i)] = pzMath::roundToShort(p[1]);
    }
}

void pzPieChartLabels::setUpAuxLineHStartPositions(const Pie& pie) {
    const float hLength = (pie.frame[2] - pie.frame[0]) / 2.0f * 0.01f * mAuxLineHLength;
    // Starts on one side share one x. With frame 0 to 200, clearance 10 and a length of 20
    // percent, the right edge is 210 and hLength 100 * 0.01 * 20 = 20, so the right starts lie at
    // 230 unless an end point reaches past 210.
    const float clearance = pie.manager != nullptr ? pie.manager->getMaxRadialAbsoluteOffset() : 1.0f;
    float rightEdge = pie.frame[2] + clearance;
    float leftEdge = pie.frame[0] - clearance;
    const std::size_t n = mAuxLineLabelLocations.size();
    for (std::size_t i = 0; i < n; ++i) {
        // An end point beyond the edge pushes the column out, so that its leader line still runs
        // outwards to the label.
        if (mAuxLineLabelLocations[i] == pzAlignment::kRight)
            rightEdge = pzMath::max(rightEdge, mAuxLineHEndPositions[i]);
        else if (mAuxLineLabelLocations[i] == pzAlignment::kLeft)
            leftEdge = pzMath::min(leftEdge, mAuxLineHEndPositions[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (mAuxLineLabelLocations[i] == pzAlignment::kRight)
            mAuxLineHStartPositions[i] = pzMath::roundToShort(rightEdge + hLength);
        else if (mAuxLineLabelLocations[i] == pzAlignment::kLeft)
            mAuxLineHStartPositions[i] = pzMath::roundToShort(leftEdge - hLength);
    }
}

void pzPieChartLabels::setUpAuxLineVStartPositions(const Pie& pie) {
    const float pieDepth = pie.depths.empty() ? 0.0f : pie.maxDepth();
    // The middle is raised by the greatest depth, towards the level of the top face; heights below
    // it count as the lower half.
    const float middle[2] = {(pie.frame[0] + pie.frame[2]) / 2.0f, (pie.frame[1] + pie.frame[3]) / 2.0f - pieDepth};
    const std::size_t n = mAuxLineLabelLocations.size();
    try {
        mIndexFlags.assign(n, 0);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, where(L"setUpAuxLineVStartPositions"));
        return;
    }
    // Label 0 sets the gap for both sides, whatever its flag.
    const float labelGap = labelGapFor(stringHeightOf(getNthOuterLabel(0)));
    for (std::size_t i = 0; i < n; ++i) {
        // A label starts level with its end point. Below the middle the depth explode is added,
        // and layOutSide and updateLabelPosition reckon with that addition.
        mAuxLineVStartPositions[i] = mAuxLineVEndPositions[i];
        if (mAuxLineVEndPositions[i] > middle[1])
            mAuxLineVStartPositions[i] += depthOffset(pie, static_cast<std::int32_t>(i));
    }
    // mIndexFlags is refilled for each side, so the two sides must be laid out one after the
    // other.
    for (const bool isRight : {true, false}) {
        layOutSide(pie, isRight, middle, labelGap);
        if (isError())
            return;
    }
}

void pzPieChartLabels::layOutSide(const Pie& pie, bool isRight, const float* middle, float labelGap) {
    const std::int16_t side = isRight ? pzAlignment::kRight : pzAlignment::kLeft;
    const std::size_t n = mAuxLineLabelLocations.size();
    for (std::size_t i = 0; i < n; ++i)
        mIndexFlags[i] = mAuxLineLabelLocations[i] == side ? 1 : 0;
    // The label nearest the middle is fixed first, and the others are stacked away from it; -1
    // means the side has no labels.
    const std::int32_t s = findMiddleStartIndex(isRight, middle[1], pie.goClockwise);
    if (s < 0)
        return;
    const auto si = static_cast<std::size_t>(s);
    pzLabelOLD* label = getNthOuterLabel(s);
    if (label == nullptr)
        return;
    const float w = label->getWidth();
    const float h = label->getHeight();
    // The start label drops the depth offset added before, so its line is horizontal.
    mAuxLineVStartPositions[si] = mAuxLineVEndPositions[si];
    const float y0 = mAuxLineVStartPositions[si];
    // With y0 = 100 and height 20 the label covers 90 to 110 when middle-aligned, 100 to 120 for
    // kTop and 80 to 100 for kBottom.
    float top = y0 - h / 2.0f;
    if (mAuxLineAlignment == pzAlignment::kTop)
        top = y0;
    else if (mAuxLineAlignment == pzAlignment::kBottom)
        top = y0 - h;
    const float bottom = top + h;
    storeLabelPosition(s, isRight, mAuxLineHStartPositions[si], top, w);
    // Copies, because storeAuxLinePosition changes the arrays it is given.
    float start[2] = {mAuxLineHStartPositions[si], mAuxLineVStartPositions[si]};
    float end[2] = {mAuxLineHEndPositions[si], mAuxLineVEndPositions[si]};
    float bend[2] = {0.0f, 0.0f};
    storeAuxLinePosition(s, isRight, false, start, end, bend);
    if (isError())
        return;
    // upperLimit is the least y for labels further down, lowerLimit the greatest for labels
    // further up: for a label from 90 to 110 with gap 6 they are 116 and 84.
    float upperLimit = bottom + labelGap;
    float lowerLimit = top - labelGap;
    // Cleared so that neither the walks nor the final loop take this label again.
    mIndexFlags[si] = 0;
    const float startY = y0 + depthOffset(pie, s);
    const auto explodeOf = [&](std::int32_t i) {
        return mAuxLineVEndPositions[static_cast<std::size_t>(i)] > middle[1] ? depthOffset(pie, i) : 0.0f;
    };
    // Upwards labels can only rise, downwards only sink, so the start label keeps its place.
    for (std::int32_t index = s;;) {
        // The walk upwards uses quadrant 1 on the right and 4 on the left, and ends at the first
        // label whose start lies below startY.
        index = findNextLabelIndex(index, isRight ? 1 : 4, pie.goClockwise);
        if (index < 0 || mAuxLineVStartPositions[static_cast<std::size_t>(index)] > startY)
            break;
        mIndexFlags[static_cast<std::size_t>(index)] = 0;
        lowerLimit = updateLabelPosition(isRight, false, index, lowerLimit, labelGap, explodeOf(index), middle);
        if (isError())
            return;
    }
    for (std::int32_t index = s;;) {
        // The same downwards with quadrants 2 and 3, ending at a label that starts higher than
        // startY.
        index = findNextLabelIndex(index, isRight ? 2 : 3, pie.goClockwise);
        if (index < 0 || mAuxLineVStartPositions[static_cast<std::size_t>(index)] < startY)
            break;
        mIndexFlags[static_cast<std::size_t>(index)] = 0;
        upperLimit = updateLabelPosition(isRight, true, index, upperLimit, labelGap, explodeOf(index), middle);
        if (isError())
            return;
    }
    // A label the walks could not reach still sits by its slice, without a leader line.
    for (std::size_t i = 0; i < n; ++i)
        if (mIndexFlags[i] == 1)
            placeOuterLabel(pie, static_cast<std::int32_t>(i));
}

std::int32_t pzPieChartLabels::findMiddleStartIndex(bool isRight, float middle, bool goClockwise) const {
    std::vector<std::int32_t> bottomIndexList;
    std::vector<std::int32_t> topIndexList;
    float bestBottom = pzLimits::kMaxFloatValue;
    float bestTop = pzLimits::kMaxFloatValue;
    const auto consider = [](std::vector<std::int32_t>& list, float& best, float d, std::int32_t i) {
        // Distances within 0.01 count as equal and are collected; a clearly smaller one starts the
        // list anew. The first distance meets the largest float, so it takes the second branch.
        if (pzMath::abs(best - d) <= 0.01f) {
            list.push_back(i);
        } else if (best - d > 0.01f) {
            list.assign(1, i);
            best = d;
        }
    };
    for (std::size_t i = 0; i < mIndexFlags.size(); ++i) {
        if (mIndexFlags[i] != 1)
            continue;
        const float dy = mAuxLineVStartPositions[i] - middle;
        if (dy >= 0.0f)
            consider(bottomIndexList, bestBottom, dy, static_cast<std::int32_t>(i));
        else
            consider(topIndexList, bestTop, -dy, static_cast<std::int32_t>(i));
    }
    if (bottomIndexList.empty() && topIndexList.empty())
        return -1;
    // At equal distances the label below the middle wins.
    const bool takeBottom = topIndexList.empty() || (!bottomIndexList.empty() && bestBottom <= bestTop);
    const std::vector<std::int32_t>& list = takeBottom ? bottomIndexList : topIndexList;
    if (list.size() == 1)
        return list.front();
    // Clockwise slices run down the right side and up the left, so this picks the tied label
    // furthest on the way down, for either direction.
    return isRight == goClockwise ? list.back() : list.front();
}

std::int32_t pzPieChartLabels::findNextLabelIndex(std::int32_t index, std::int16_t quadrant, bool goClockwise) const {
    const auto n = static_cast<std::int32_t>(mIndexFlags.size());
    if (n <= 0 || (quadrant < 1 || quadrant > 4))
        return -1;
    // Decides whether the walk goes to lower indices: up the right side (1) or down the left (3)
    // when clockwise, 2 and 4 otherwise.
    const bool back = (quadrant == 1 || quadrant == 3) == goClockwise;
    // Adding n - 1 modulo n steps back by one without a negative number: from 0 with n = 5 it
    // gives 4.
    const std::int32_t step = back ? n - 1 : 1;
    // Slices whose label is hidden are stepped over, so that every shown label is reached.
    std::int32_t candidate = index;
    for (std::int32_t k = 1; k < n; ++k) {
        candidate = (candidate + step) % n;
        if (!doShowLabel(candidate))
            continue;
        // The first shown neighbour decides: if it lies on the other side or is already placed,
        // the walk ends.
        return isIndexAvailable(candidate) && candidate != index ? candidate : -1;
    }
    return -1;
}

// Moves label i off the labels already stacked if it has to, stores it with its line and returns
// the limit for the next label. A missing label leaves the limit as it was.
float pzPieChartLabels::updateLabelPosition(bool isRight, bool downwards, std::int32_t i, float limit, float gap,
                                            float e, const float* middle) {
    pzLabelOLD* label = getNthOuterLabel(i);
    if (label == nullptr)
        return limit;
    const auto k = static_cast<std::size_t>(i);
    const float w = label->getWidth();
    const float h = label->getHeight();
    float start[2] = {mAuxLineHStartPositions[k], mAuxLineVStartPositions[k]};
    float end[2] = {mAuxLineHEndPositions[k], mAuxLineVEndPositions[k]};
    const std::int16_t align = mAuxLineAlignment;
    bool moved = false;
    float top = 0.0f;
    float bottom = 0.0f;
    if (downwards) {
        // The start height already contains the depth offset e, so adding e to the limit compares
        // the position without it.
        if (align == pzAlignment::kTop) {
            if (start[1] < limit + e)
                start[1] = limit;
            bottom = start[1] + h;
        } else if (align == pzAlignment::kBottom) {
            if (start[1] - h < limit + e)
                start[1] = limit + h;
            bottom = start[1];
        } else {
            // With limit 116, e 0, height 20 and start 120, the label's top would be 110; start
            // becomes 126, bottom 136, and with gap 6 the next limit is 142.
            if (start[1] - h / 2.0f < limit + e) {
                start[1] = limit + h / 2.0f;
                moved = true;
            }
            bottom = start[1] + h / 2.0f;
        }
        top = bottom - h;
    } else {
        if (align == pzAlignment::kTop) {
            if (start[1] + h > limit)
                start[1] = limit - h;
            top = start[1];
        } else if (align == pzAlignment::kBottom) {
            if (start[1] > limit)
                start[1] = limit;
            top = start[1] - h;
        } else {
            // Upwards in mirror image: limit 84, height 20 and start 80 would end at 90, so start
            // becomes 74, top 64, and with gap 6 the next limit is 58.
            if (start[1] + h / 2.0f > limit) {
                start[1] = limit - h / 2.0f;
                moved = true;
            }
            top = start[1] - h / 2.0f;
        }
        bottom = top + h;
    }
    const bool middleAligned = align != pzAlignment::kTop && align != pzAlignment::kBottom;
    bool hasBend = false;
    float bend[2] = {start[0], start[1]};
    // A middle-aligned label that stayed in place gets a straight line; the others look for a
    // bend.
    if (!middleAligned || moved) {
        float b[2];
        // A second point at the same height makes a horizontal line through start. The bend is
        // where it meets the line from the pie's middle through the end point.
        const float s2[2] = {start[0] + 10.0f, start[1]};
        if (!pzLine2DOLD::intersectLines(start, s2, middle, end, b)) {
            // Without a crossing the bend stays at start, and counts only if the heights differ by
            // more than 0.1.
            hasBend = pzMath::abs(end[1] - start[1]) > 0.1f;
        } else {
            // The crossing is used only between the end point and the label, with 0.1 of
            // tolerance; beyond that the line would double back.
            const bool between = isRight ? end[0] - 0.1f <= b[0] && b[0] <= start[0] + 0.1f
                                         : start[0] - 0.1f <= b[0] && b[0] <= end[0] + 0.1f;
            if (between) {
                hasBend = true;
                bend[0] = b[0];
                bend[1] = b[1];
            } else {
                hasBend = !middleAligned;
            }
        }
    }
    // Must come before storeAuxLinePosition, which shifts start to leave room for margins or to
    // run along the label.
    storeLabelPosition(i, isRight, start[0], top, w);
    if (hasBend) {
        const bool above = end[1] <= middle[1];
        // A bend nearer the middle's height than the end point would lead the line back towards
        // the pie, so it moves out to the start's x.
        if ((above && end[1] < bend[1]) || (!above && end[1] > bend[1]))
            bend[0] = start[0];
    }
    storeAuxLinePosition(i, isRight, hasBend, start, end, bend);
    return downwards ? bottom + gap : top - gap;
}

// x is the label's edge facing the pie, so on the left the width is taken off. A background shadow
// can shift the label: under kTop a y offset of -3 moves a top of 100 to 97, under kBottom an
// offset of 4 moves it to 105, and otherwise half the offset is added.
void pzPieChartLabels::storeLabelPosition(std::int32_t i, bool isRight, float x, float top, float width) {
    pzLabelOLD* label = getNthOuterLabel(i);
    if (label == nullptr)
        return;
    float sx = 0.0f;
    float sy = 0.0f;
    const pzPath2DOLD* background = label->getBackground();
    if (label->hasBackground() && background != nullptr && background->hasShadow() &&
        background->getShadow() != nullptr) {
        sx = background->getShadow()->getXOffset();
        sy = background->getShadow()->getYOffset();
    }
    if (mAuxLineAlignment == pzAlignment::kTop)
        label->setTop(sy >= 0.0f ? top : top + sy);
    else if (mAuxLineAlignment == pzAlignment::kBottom)
        label->setTop(sy <= 0.0f ? top : top + sy + 1.0f);
    else
        label->setTop(top + sy / 2.0f);
    if (isRight)
        label->setLeft(sx >= 0.0f ? x : x + sx);
    else
        label->setLeft(sx <= 0.0f ? x - width : x - width + sx);
}

// Changes start, end and bend in the caller's arrays, so the caller must be done with their old
// values.
void pzPieChartLabels::storeAuxLinePosition(std::int32_t i, bool isRight, bool hasBend, float* start, float* end,
                                            float* bend) {
    pzLabelOLD* label = getNthOuterLabel(i);
    if (label == nullptr)
        return;
    const float w = label->getWidth();
    if (mAuxLineAlignment == pzAlignment::kTop || mAuxLineAlignment == pzAlignment::kBottom) {
        // The line runs on along the label's top or bottom edge.
        start[0] += sideFactor(isRight) * w;
        // A bottom line lies one lower; the three points move together, which keeps its shape.
        if (mAuxLineAlignment == pzAlignment::kBottom) {
            start[1] += 1.0f;
            end[1] += 1.0f;
            bend[1] += 1.0f;
        }
    } else {
        float m[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        // With a background the margins stay 0, so the line stops 1 before the label's edge.
        if (!label->hasBackground()) {
            label->getMargins(m);
            if (label->getUseRelativeMargins()) {
                // Relative margins are percentages of the text height, rounded up: height 12 and
                // margin 25 give 3.
                const float f = stringHeightOf(label);
                for (float& margin : m)
                    margin = pzMath::ceil(f * 0.01f * margin - static_cast<float>(pzMath::kEpsilon));
            }
        }
        // The line stops short of the label by the margin facing the pie, plus one.
        if (isRight) {
            // If the shortened start would pass the bend, the bend is dropped: with margin 3 and a
            // bend 3 away, 4 > 3 leaves a straight line.
            if (m[0] + 1.0f > start[0] - bend[0])
                hasBend = false;
            start[0] -= m[0] + 1.0f;
        } else {
            if (m[2] + 1.0f > bend[0] - start[0])
                hasBend = false;
            start[0] += m[2] + 1.0f;
        }
    }
    // The reference line goes to the label first, and the points are then set on the line the
    // label returns.
    label->setAuxiliaryLine(mAuxReferenceLine.get());
    if (mOuterLabels->isError()) {
        setError(mOuterLabels->getError());
        return;
    }
    pzAuxiliaryLine2D* line = label->getAuxiliaryLine();
    if (line == nullptr)
        return;
    // With a bend the line runs from P1Extension at the label over P1 to P2 at the slice;
    // otherwise P1 is the label's end.
    if (hasBend) {
        line->setP1Extension(start);
        line->setP1(bend);
    } else {
        line->setP1(start);
    }
    line->setP2(end);
}

void pzPieChartLabels::calculateBounds() {
    mBounds = {pzLimits::kMaxFloatValue, pzLimits::kMaxFloatValue, -pzLimits::kMaxFloatValue,
               -pzLimits::kMaxFloatValue};
    // Only shown inner and outer labels count; the centre label is left out.
    for (const pzLabelArray* labels : {mInnerLabels.get(), mOuterLabels.get()}) {
        if (labels == nullptr)
            continue;
        for (std::int32_t i = 0; i < labels->getNumOfLabels(); ++i) {
            if (!doShowLabel(i))
                continue;
            float b[4];
            labels->getNthLabel(i)->getBounds(b);
            mBounds[0] = pzMath::min(mBounds[0], b[0]);
            mBounds[1] = pzMath::min(mBounds[1], b[1]);
            mBounds[2] = pzMath::max(mBounds[2], b[2]);
            mBounds[3] = pzMath::max(mBounds[3], b[3]);
        }
    }
}

void pzPieChartLabels::dump(std::int16_t level) const {
    if (level == 0)
        return;
    pzLogFile::writeClassHeader(kClassName, L"");
    pzLogFile::write(L"labelFlags: ", mLabelFlags);
    pzLogFile::writeUnicode(L"centerTemplate: ", mCenterTemplate);
    pzLogFile::write(L"offsets (outer, inner): ", mOuterLabelOffset, mInnerLabelOffset);
    pzLogFile::write(L"auxLineHStartPositions: ", mAuxLineHStartPositions);
    pzLogFile::write(L"auxLineVStartPositions: ", mAuxLineVStartPositions);
    pzLogFile::write(L"auxLineHEndPositions: ", mAuxLineHEndPositions);
    pzLogFile::write(L"auxLineVEndPositions: ", mAuxLineVEndPositions);
    pzLogFile::write(L"bounds: ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
}
