/*
 * Turns script calls into an axis title, then works out the title's string and place. assign()
 * sends a call to the owned label or into the placement fields, distributeInputString() picks one
 * string out of the list, and the methods for cartesian, radar, spider and polar strings run the
 * text's input string through a number format. The two position methods then combine the label's
 * size, the gap and the offsets. setUpDefaultLocation() has to run before
 * setUpCartesianPosition(), which reads mLocation directly. Errors of the label, font, number
 * format and layer are copied into this object, so a caller has one place to ask.
 */
#include "chart/axes/pzAxisLabel.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/axes/pzAxisPartError.h"
#include "chart/styles/pzLabelStyle.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "layers/pzLayer.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzFontOLD.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzFormatNumber.h"

#include <algorithm>
#include <cmath>
#include <new>

using Trelvin::pzAlignment;
using Trelvin::pzMath;

// Both values come from pzTextOLD, whose header pzAxisLabel.h does not include, so they are set
// here.
const std::int16_t pzAxisLabel::kDefaultAlignment = pzTextOLD::kHCenter;
const float pzAxisLabel::kDefaultOrientation = pzTextOLD::kHorizontal;

namespace {

// Equal edges do not count as inverted: they are a real extent of size 0.
bool isInverted(float low, float high) { return low > high; }

} // namespace

pzAxisLabel::pzAxisLabel(const pzUserSettings* settings) : mUserSettings(settings) {
    if (isError())
        throw std::bad_alloc();
    // setDefaults() is virtual, but inside a constructor the call runs this class's version, so a
    // derived class has to apply its own defaults itself.
    setDefaults();
    if (isError())
        throw std::bad_alloc();
}

// Delegating first gives the copy a label and a font of its own, which set() then fills from the
// other title. The delegated constructor has finished by then, so a throw from this body still
// runs the destructor.
pzAxisLabel::pzAxisLabel(const pzAxisLabel* other)
    : pzAxisLabel(other != nullptr ? other->mUserSettings : nullptr) {
    set(other);
    if (isError())
        throw std::bad_alloc();
}

// The parts go in the order the font, the label, then the error (the base).
pzAxisLabel::~pzAxisLabel() {
    mInputStrings.clear();
    mDefaultFont.reset();
    mLabel.reset();
}

// Records a failure under a path such as pzAxisLabel/createLabel/1; the number marks the failing
// place within the method.
void pzAxisLabel::setMemoryError(const wchar_t* method, int number) {
    setError(pzError::kOutOfMemory,
             std::wstring(kClassName) + L"/" + method + L"/" + std::to_wstring(number));
}

void pzAxisLabel::setDefaults() {
    mInputStrings.clear();
    // The font goes first, and the label is tried only if that worked. After a failure the method
    // leaves at the next check, so the placement fields keep their former values.
    createDefaultFont();
    if (!isError())
        createLabel();
    if (isError())
        return;
    mDefaultOrientation = kDefaultOrientation;
    mDefaultLocation = pzAlignment::kUndefined;
    mLocation = pzAlignment::kUndefined;
    mHOffset = kDefaultHOffset;
    mVOffset = kDefaultVOffset;
    mGap = kDefaultGap;
    mUseRelativeGaps = kDefaultUseRelativeGaps;
}

void pzAxisLabel::createLabel() {
    // The old label goes first and the new one is handed over only once its alignment is set, so
    // mLabel is null after a failure. That is why the other methods test it before use.
    mLabel.reset();
    try {
        auto label = std::make_unique<pzLabelOLD>(mUserSettings);
        if (label->getText() != nullptr)
            label->getText()->setHAlignment(kDefaultAlignment);
        mLabel = std::move(label);
    } catch (...) {
        // Any exception, not just bad_alloc, is recorded as out of memory.
        setMemoryError(L"createLabel", 1);
    }
}

void pzAxisLabel::createDefaultFont() {
    mDefaultFont.reset();
    try {
        mDefaultFont = std::make_unique<pzFontOLD>(mUserSettings != nullptr ? mUserSettings->getFontSettings()
                                                                            : nullptr);
    } catch (...) {
        setMemoryError(L"createDefaultFont", 1);
    }
}

void pzAxisLabel::set(const pzAxisLabel* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    // Taken over before any part is made, since createLabel() and createDefaultFont() pass these
    // settings on.
    mUserSettings = other->mUserSettings;
    // A title in error hands over only its error; the strings, label and placement values here
    // stay as they were.
    if (other->isError()) {
        setError(other->getError());
        return;
    }
    setInputStrings(other->mInputStrings);
    if (isError())
        return;
    if (mLabel == nullptr) {
        createLabel();
        if (isError())
            return;
    }
    mLabel->set(other->mLabel.get());
    // The label's error is taken over and ends the copy, so the placement fields change only after
    // both label and font have been copied.
    if (isLabelError())
        return;
    if (mDefaultFont == nullptr) {
        createDefaultFont();
        if (isError())
            return;
    }
    mDefaultFont->set(other->mDefaultFont.get());
    if (isDefaultFontError())
        return;
    mDefaultOrientation = other->mDefaultOrientation;
    mDefaultLocation = other->mDefaultLocation;
    mLocation = other->mLocation;
    mHOffset = other->mHOffset;
    mVOffset = other->mVOffset;
    mGap = other->mGap;
    mUseRelativeGaps = other->mUseRelativeGaps;
}

// ---- script calls ----------------------------------------------------------------------

void pzAxisLabel::assign(pzAssign* call) {
    if (call == nullptr || mLabel == nullptr)
        return;
    switch (call->getFnIndex()) {
    case pzFunction::kAxisLabelText:
        mLabel->assignString(call);
        // One string per axis: a polar chart hands them out to its spokes in turn.
        if (!isLabelError() && call->getNumOfArguments() > 1)
            assignInputStrings(call);
        break;
    case pzFunction::kAxisLabelStyle:
        assignStyle(call);
        break;
    case pzFunction::kAxisLabelBackground:
        mLabel->assignBackground(call);
        // Called for its side effect of copying the label's error into this title; the answer is
        // not needed, as nothing follows.
        isLabelError();
        break;
    case pzFunction::kAxisLabelOptions:
        assignOptions(call);
        break;
    default:
        break;
    }
}

void pzAxisLabel::assignStyle(pzAssign* call) {
    // mLabel is used without a null test because assign(), the caller, has already made it.
    pzTextOLD* text = mLabel->getText();
    if (text == nullptr)
        return;
    // Read before text->assign() runs, so the alignment test below counts from where the style
    // arguments began, even if that call moves the offset.
    const std::int32_t off = call->getArgumentOffset();
    text->assign(call);
    if (text->isError()) {
        setError(text->getError());
        return;
    }
    // A title is centred on its axis unless the style call says otherwise.
    if (call->isEmpty(off + 4))
        text->setHAlignment(kDefaultAlignment);
    mLabel->calculateBounds();
}

void pzAxisLabel::assignOptions(pzAssign* call) {
    // A value left out falls back to its default, so each call replaces all three: one that names
    // only the location also sets both offsets back to 0.
    const std::int32_t off = call->getArgumentOffset();
    mLocation = call->getShort(off, mDefaultLocation);
    mHOffset = call->getFloat(off + 1, kDefaultHOffset);
    mVOffset = call->getFloat(off + 2, kDefaultVOffset);
}

// ---- input strings ---------------------------------------------------------------------

void pzAxisLabel::assignInputStrings(pzAssign* call) {
    // The strings begin at the argument offset, after the axis number: with offset 1 and 3
    // arguments, positions 1 and 2 give two strings. The old list is dropped first, so the strings
    // of two calls do not mix.
    mInputStrings.clear();
    try {
        for (std::int32_t i = call->getArgumentOffset(); i < call->getNumOfArguments(); ++i)
            mInputStrings.push_back(call->getString(i, kDefaultString));
    } catch (const std::bad_alloc&) {
        setMemoryError(L"assignInputStrings", 1);
    }
}

void pzAxisLabel::setInputStrings(const std::vector<std::wstring>& strings) {
    // Assigning the list to itself has to stop here, as the clear() below would empty the source
    // too.
    if (&strings == &mInputStrings)
        return;
    mInputStrings.clear();
    try {
        mInputStrings = strings;
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setInputStrings", 1);
    }
}

std::wstring pzAxisLabel::textInputString() const {
    if (mLabel == nullptr || mLabel->getText() == nullptr)
        return kDefaultString;
    return mLabel->getText()->getInputString();
}

std::wstring pzAxisLabel::getNthInputString(std::int32_t n) const {
    // Without a list, every n gets the label's own input string. With 3 strings they repeat in
    // turn: n = 4 gives position 1, the second string.
    if (mInputStrings.empty())
        return textInputString();
    // A negative position counts as the unsigned 32-bit number of its bits.
    const auto at = static_cast<std::uint32_t>(n) % static_cast<std::uint32_t>(mInputStrings.size());
    return mInputStrings[at];
}

void pzAxisLabel::distributeInputString(std::int32_t n) {
    if (mLabel == nullptr)
        return;
    mLabel->setString(getNthInputString(n));
    isLabelError();
}

// ---- shown string ----------------------------------------------------------------------

void pzAxisLabel::formatInputString(double value) {
    // The pattern is read from the text itself, not from mInputStrings, so a list entry plays no
    // part here unless the label already holds it.
    if (mLabel == nullptr || mLabel->getText() == nullptr)
        return;
    const pzFormatSettings* settings = mUserSettings != nullptr ? mUserSettings->getFormatSettings() : nullptr;
    try {
        pzFormatNumber format = settings != nullptr ? pzFormatNumber(*settings) : pzFormatNumber();
        const std::wstring shown = format.toString(value, textInputString());
        // Tested before setString(): with an invalid format the label keeps the string it had.
        if (isFormatNumberError(format))
            return;
        mLabel->setString(shown);
        isLabelError();
    } catch (const std::bad_alloc&) {
        setMemoryError(L"formatInputString", 1);
    }
}

void pzAxisLabel::setUpCartesianString(std::int32_t axisNumber) { formatInputString(static_cast<double>(axisNumber)); }

void pzAxisLabel::setUpRadarString(std::int32_t axisNumber) { formatInputString(static_cast<double>(axisNumber)); }

void pzAxisLabel::setUpSpiderString(std::int32_t axisNumber) { formatInputString(static_cast<double>(axisNumber)); }

// The spoke's angle from the first spoke in the drawing direction, in whole degrees to
// three decimals; the tiny lift keeps the first spoke at 0 instead of a hair below 360.
void pzAxisLabel::setUpPolarString(float startAngle, float axisAngle, bool clockwise) {
    // Swapping the operands reverses the direction. For a start of 0 and an axis at a quarter
    // turn, clockwise gives 90; counterclockwise the difference is minus a quarter turn, which the
    // added full turn makes 270.
    const float d = clockwise ? axisAngle - startAngle : startAngle - axisAngle;
    const double turned = pzMath::mod(static_cast<double>(d) + pzMath::kPi200 + pzMath::kEpsilon, pzMath::kPi200);
    formatInputString(pzMath::round(pzMath::radToDeg(turned), static_cast<std::int16_t>(3)));
}

// ---- placement -------------------------------------------------------------------------

void pzAxisLabel::setUpDimension() {
    // Both position methods read the label's width and height, so text and style have to be final
    // before placement; nothing here moves the label again afterwards.
    if (mLabel != nullptr)
        mLabel->calculateBounds();
}

void pzAxisLabel::setUpDefaultLocation(std::int32_t axisNumber, bool relocated) {
    if (mLabel == nullptr)
        return;
    if (axisNumber == kXAxisNumber)
        mDefaultLocation = relocated ? pzAlignment::kTopCenter : pzAlignment::kBottomCenter;
    else if (axisNumber == kYAxisNumber)
        mDefaultLocation = relocated ? pzAlignment::kCenterRight : pzAlignment::kCenterLeft;
    else
        mDefaultLocation = pzAlignment::kCenterCenter;
    // Only an undefined location is filled in, so one given by the script or by setLocation()
    // wins.
    if (mLocation == pzAlignment::kUndefined)
        mLocation = mDefaultLocation;
}

void pzAxisLabel::setUpCartesianPosition(const float* plotRect, const float* outerRect, std::int32_t axisNumber,
                                         bool relocated) {
    if (mLabel == nullptr)
        return;
    const float w = mLabel->getWidth();
    const float h = mLabel->getHeight();
    const float g = getGapDC();
    const float* p = plotRect;
    // A copy, because edges may be replaced below while the caller's rectangle has to stay as it
    // is.
    float r[4] = {outerRect[0], outerRect[1], outerRect[2], outerRect[3]};
    // Nothing drawn across the axis (no line, no marks): the title goes against the plot
    // edge the axis lies on instead of somewhere near the largest float.
    if (axisNumber == kXAxisNumber && isInverted(r[1], r[3]))
        r[1] = r[3] = relocated ? p[1] : p[3];
    if (axisNumber == kYAxisNumber && isInverted(r[0], r[2]))
        r[0] = r[2] = relocated ? p[2] : p[0];
    // Both stay 0 for other axis numbers and for unknown locations, so such a title ends up at its
    // offsets alone.
    float left = 0.0f;
    float top = 0.0f;
    const std::int16_t loc = mLocation;
    const bool known = loc >= pzAlignment::kTopLeft && loc <= pzAlignment::kBottomRight;
    if (known && axisNumber == kXAxisNumber) {
        // Locations run row by row, three to a row, from 1: location 8 gives column 7 % 3 = 1 and
        // row 7 / 3 = 2, the middle of the bottom row.
        const std::int16_t column = static_cast<std::int16_t>((loc - 1) % 3);
        const std::int16_t row = static_cast<std::int16_t>((loc - 1) / 3);
        const float lineY = relocated ? p[1] : p[3];
        // Along the axis the title lines up with the plot: with edges at 100 and 500 and a width
        // of 60, the middle column starts at (600 - 60) / 2 = 270.
        left = column == 0 ? p[0] : (column == 1 ? ((p[0] + p[2]) - w) / 2.0f : p[2] - w);
        // The top and bottom rows clear the line and tick marks by the gap, while the middle row
        // centres on the axis line and uses no gap. With r[3] = 400 and a gap of 3, the bottom row
        // starts at 403.
        top = row == 0 ? (r[1] - h) - g : (row == 1 ? lineY - h / 2.0f : r[3] + g);
    } else if (known && axisNumber == kYAxisNumber) {
        const std::int16_t column = static_cast<std::int16_t>((loc - 1) % 3);
        const std::int16_t row = static_cast<std::int16_t>((loc - 1) / 3);
        // For a y-axis the roles swap: the column decides the distance from the axis, the row the
        // place along it.
        const float lineX = relocated ? p[2] : p[0];
        left = column == 0 ? (r[0] - w) - g : (column == 1 ? lineX - w / 2.0f : r[2] + g);
        top = row == 0 ? p[1] : (row == 1 ? ((p[1] + p[3]) - h) / 2.0f : p[3] - h);
    }
    mLabel->setLeft(left + mHOffset);
    mLabel->setTop(top + mVOffset);
}

void pzAxisLabel::setUpPolarPosition(const float* centre, const float* radii, float angle) {
    if (mLabel == nullptr)
        return;
    const float w = mLabel->getWidth();
    const float h = mLabel->getHeight();
    const float g = getGapDC();
    // The font's descent keeps the title clear of the oval on the sides it approaches.
    const float d = mLabel->getText() != nullptr && mLabel->getText()->getFont() != nullptr
                        ? mLabel->getText()->getFont()->getDescent()
                        : 0.0f;
    float out[2] = {0.0f, 0.0f};
    // The gap is added to both radii, so the label is placed against a larger oval.
    pzLabelStyle::calculateOuterOvalLabelPosition(centre[0], centre[1], radii[0] + g, radii[1] + g, angle, w, h, d,
                                                  out);
    mLabel->setLeft(out[0] + mHOffset);
    mLabel->setTop(out[1] + mVOffset);
}

// ---- queries ---------------------------------------------------------------------------

std::int16_t pzAxisLabel::getLocation() const {
    return mLocation == pzAlignment::kUndefined ? mDefaultLocation : mLocation;
}

float pzAxisLabel::getGapDC() const {
    // An absolute gap is used as it stands. A relative one is a percentage of the font's string
    // height: the default of 25 with a height of 12 gives 25 * 0.01 * 12 = 3. Without a font there
    // is no height to measure by, and the gap is 0.
    if (!mUseRelativeGaps)
        return mGap;
    if (mLabel == nullptr || mLabel->getText() == nullptr || mLabel->getText()->getFont() == nullptr)
        return 0.0f;
    return mGap * 0.01f * mLabel->getText()->getFont()->getStringHeight();
}

float pzAxisLabel::getWidth() const { return mLabel != nullptr ? mLabel->getWidth() : 0.0f; }

float pzAxisLabel::getHeight() const { return mLabel != nullptr ? mLabel->getHeight() : 0.0f; }

void pzAxisLabel::getBounds(float* rect) {
    // The caller provides room for four floats.
    if (mLabel == nullptr) {
        std::fill(rect, rect + 4, 0.0f);
        return;
    }
    mLabel->getBounds(rect);
}

void pzAxisLabel::addToLayer(pzLayer& layer) {
    if (mLabel == nullptr)
        return;
    layer.addLabel(*mLabel);
    // This sees whatever error the layer holds, including one from before this label was added.
    if (layer.isError())
        setError(layer.getError());
}

// ---- errors ----------------------------------------------------------------------------

bool pzAxisLabel::isLabelError() { return takePartError(*this, mLabel.get()); }

bool pzAxisLabel::isDefaultFontError() { return takePartError(*this, mDefaultFont.get()); }

bool pzAxisLabel::isFormatNumberError(const pzFormatNumber& format) { return takePartError(*this, &format); }

void pzAxisLabel::dump(std::int16_t level, const std::wstring& path) const {
    // The level limits the depth: nested parts get one less, and 0 writes nothing.
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzAxisLabel");
    pzLogFile::write("float defaultOrientation:     ", mDefaultOrientation);
    pzLogFile::write("short defaultLocation:        ", mDefaultLocation);
    pzLogFile::write("short location:               ", mLocation);
    pzLogFile::write("float hOffset,vOffset:        ", mHOffset, mVOffset);
    pzLogFile::write("float gap:                    ", mGap);
    pzLogFile::write("bool  useRelativeGaps:        ", mUseRelativeGaps);
    pzLogFile::write("vector<std::wstring> inputStrings: ", mInputStrings);
    const auto lower = static_cast<std::int16_t>(level - 1);
    if (mLabel != nullptr)
        mLabel->dump(lower, scope.getPath());
    if (mDefaultFont != nullptr)
        mDefaultFont->dump(lower, scope.getPath());
    if (getError() != nullptr)
        getError()->dump(lower, scope.getPath());
}
