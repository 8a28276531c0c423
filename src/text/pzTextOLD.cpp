/*
 * Keeps one text block, lays it out on demand and draws it. Setters and script readers store
 * fields and raise one or both recalculation flags; size and bounds getters run the calculation
 * only when its flag is up. Layout runs from the input string through wrapping, cutting and
 * measuring by the font to a size, then through the alignments and rotation to two boxes and the
 * selection knobs. Changes to text, font or maxima raise both flags, while moving, aligning or
 * turning raises only the bounds flag. Failures are stored as an error in the object, so steps
 * that depend on an earlier one test isError first.
 */
#include "text/pzTextOLD.h"

#include "text/pzBoundsBox.h"
#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "base/pzString.h"
#include "errors/pzError.h"
#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzObjectPick.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzLimits.h"
#include "text/pzFontOLD.h"
#include "values/pzStringOLD.h"

#include <cmath>

namespace {
using Trelvin::pzMath;

// Angles closer than this to a multiple of a right angle count as that angle (about 0.01
// degree), as for every rotation of the retained model.
constexpr float kAngleTolerance = 0.0001745f;

// The test is strict and done in double, because the targets are double constants while the stored
// angle is a float.
bool near(float angle, double target) {
    return std::fabs(static_cast<double>(angle) - target) < static_cast<double>(kAngleTolerance);
}

} // namespace

pzTextOLD::pzTextOLD(const pzUserSettings* settings) : pzGObjectOLD(settings), mClassName(kClassName) {
    setUserSettings(settings);
    createFont(getFontSettings());
    if (!isError())
        pzTextOLD::setDefaults();
}

pzTextOLD::pzTextOLD(pzAssign* call) : pzGObjectOLD(call->getUserSettings()), mClassName(kClassName) {
    setUserSettings(call->getUserSettings());
    createFont(getFontSettings());
    if (!isError()) {
        pzTextOLD::setDefaults();
        assign(call);
    }
    if (isError())
        deleteFont();
}

// The font must exist before set runs, because setFont copies into the present font and returns
// quietly when there is none. resetFields comes first because the two bounds arrays have no
// initialisers and would stay undefined if the font failed.
pzTextOLD::pzTextOLD(const pzTextOLD& other) : pzGObjectOLD(other.getUserSettings()), mClassName(kClassName) {
    resetFields();
    createFont(other.getFontSettings());
    if (!isError())
        set(other);
    if (isError())
        deleteFont();
}

pzTextOLD::pzTextOLD(const pzTextOLD* other) : pzTextOLD(*other) {}

// Defined here rather than in the header because the owning pointer needs the complete font type,
// which the header only forward-declares.
pzTextOLD::~pzTextOLD() = default;

std::int32_t pzTextOLD::getID() const { return pzGObjectOLD::kText; }

// ---- the font ------------------------------------------------------------------------

template <typename Make> void pzTextOLD::makeFont(Make make, const wchar_t* site) {
    // The old font is released before the new one is made, so a failure leaves no font at all. No
    // flag is raised here; callers that change a laid-out text have to do that.
    deleteFont();
    try {
        mFont = make();
    } catch (...) {
        // Whatever was thrown is recorded as out of memory; the site suffix tells which createFont
        // overload failed.
        setError(pzError::kOutOfMemory, mClassName + site);
    }
}

void pzTextOLD::deleteFont() { mFont.reset(); }

// The argument must not be this text's own font, which is already destroyed when the copy is made.
void pzTextOLD::createFont(const pzFontOLD* font) {
    makeFont([font] { return std::make_unique<pzFontOLD>(font); }, L"/createFont/1");
}

void pzTextOLD::createFont(const pzFontSettings* settings) {
    makeFont([settings] { return std::make_unique<pzFontOLD>(settings); }, L"/createFont/2");
}

void pzTextOLD::createFont(pzAssign* call) {
    makeFont([call] { return std::make_unique<pzFontOLD>(call); }, L"/createFont/3");
}

// Passing null leaves the text without a font, which layout then treats as an empty block.
void pzTextOLD::adoptFont(std::unique_ptr<pzFontOLD> font) {
    mFont = std::move(font);
    raiseAllFlags();
}

// ---- defaults and copies -------------------------------------------------------------

void pzTextOLD::resetFields() {
    mInputString.clear();
    mOutputString.clear();
    mNumOfLines = 0;
    mVAlignment = kVBaseline;
    mHAlignment = kHLeft;
    mEllipsisPosition = kEllipsisEnd;
    mStringWidth = mStringHeight = 0.0f;
    mOrientation = 0.0f;
    mXAnchor = mYAnchor = 0.0f;
    mMaxWidth = kNoMaxWidth;
    mMaxHeight = kNoMaxHeight;
    pzBoundsBox::setEmpty(mStringBounds);
    pzBoundsBox::setEmpty(mBounds);
    raiseAllFlags();
}

// An error from the paint ends this early, with the text, anchor and maxima left as they were.
void pzTextOLD::setDefaults() {
    pzGObjectOLD::setDefaults();
    const pzBasicPaint paint;
    setPaint(&paint);
    if (isError())
        return;
    resetFields();
    getSelectionKnobs()->setDoShowMidKnobs(true);
}

// Cached sizes and boxes travel together with their flags, so a copy of a measured text needs no
// new layout and a stale one stays stale. This must follow setFont in set, which raises both flags
// that are overwritten here.
void pzTextOLD::copyFields(const pzTextOLD& other) {
    mInputString = other.mInputString;
    mOutputString = other.mOutputString;
    mXAnchor = other.mXAnchor;
    mYAnchor = other.mYAnchor;
    mVAlignment = other.mVAlignment;
    mHAlignment = other.mHAlignment;
    mOrientation = other.mOrientation;
    mMaxWidth = other.mMaxWidth;
    mMaxHeight = other.mMaxHeight;
    mNumOfLines = other.mNumOfLines;
    mEllipsisPosition = other.mEllipsisPosition;
    mStringWidth = other.mStringWidth;
    mStringHeight = other.mStringHeight;
    pzBoundsBox::copy(other.mStringBounds, mStringBounds);
    mDoRecalcStringDimension = other.mDoRecalcStringDimension;
    pzBoundsBox::copy(other.mBounds, mBounds);
    mDoRecalcBounds = other.mDoRecalcBounds;
}

void pzTextOLD::set(const pzTextOLD& other) {
    if (&other == this)
        return;
    // An error in the source is taken over and ends the copy before any other field changes.
    setError(other.getError());
    if (isError())
        return;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    setState(other.getState());
    setFont(other.getFont());
    if (isError())
        return;
    copyFields(other);
}

void pzTextOLD::set(const pzTextOLD* other) {
    if (other != nullptr)
        set(*other);
}

// Everything but the font goes back to defaults first, so earlier alignments, maxima and
// orientation are lost. The flags are already up from resetFields.
void pzTextOLD::set(float x, float y, const std::wstring& text) {
    setDefaults();
    mXAnchor = x;
    mYAnchor = y;
    mInputString = text;
    mOutputString = text;
}

void pzTextOLD::set(float x, float y, const std::wstring& text, const pzFontOLD* font) {
    set(x, y, text);
    if (mFont == nullptr)
        return;
    // The flags are still up from the call above, so the next size query measures with this font.
    mFont->set(font);
    if (mFont->isError())
        setError(mFont->getError());
}

// ---- setters -------------------------------------------------------------------------

void pzTextOLD::setString(const std::wstring& text) {
    // The output starts as the raw text, so getOutputString and hasVisibleText have something to
    // read before the first layout.
    mInputString = text;
    mOutputString = text;
    raiseAllFlags();
}

// The font object is changed in place, so pointers handed out by getFont stay valid. When the copy
// fails, its error is taken over and the flags are left alone.
void pzTextOLD::setFont(const pzFontOLD* font) {
    if (mFont == nullptr)
        return;   // a text whose font could not be made keeps its error
    if (font == nullptr) {
        mFont->setDefaults();
    } else {
        mFont->set(font);
        if (mFont->isError()) {
            setError(mFont->getError());
            return;
        }
    }
    raiseAllFlags();
}

pzPaintOLD* pzTextOLD::getPaint() const { return getFillPaint(); }

void pzTextOLD::setPaint(const pzPaintOLD* paint) { setFillPaint(paint); }

void pzTextOLD::getAnchor(float* xy) const {
    xy[0] = mXAnchor;
    xy[1] = mYAnchor;
}

// Moving the anchor cannot change wrapping or size, so only the bounds are marked stale; the other
// anchor, alignment and orientation setters follow the same rule.
void pzTextOLD::setXAnchor(float x) {
    mXAnchor = x;
    mDoRecalcBounds = true;
}

void pzTextOLD::setYAnchor(float y) {
    mYAnchor = y;
    mDoRecalcBounds = true;
}

void pzTextOLD::setAnchor(float x, float y) {
    mXAnchor = x;
    mYAnchor = y;
    mDoRecalcBounds = true;
}

void pzTextOLD::setHAlignment(std::int16_t alignment) {
    mHAlignment = alignment;
    mDoRecalcBounds = true;
}

void pzTextOLD::setVAlignment(std::int16_t alignment) {
    mVAlignment = alignment;
    mDoRecalcBounds = true;
}

void pzTextOLD::setOrientation(float angle) {
    // Angles are in radians: -0.5 is stored as about 5.783. Only one turn is added, so an angle
    // below minus one turn stays negative, and large positive angles are kept as given.
    mOrientation = angle < 0.0f ? static_cast<float>(static_cast<double>(angle) + pzMath::kPi200) : angle;
    mDoRecalcBounds = true;
}

// A maximum changes where lines break or how many remain, so the string has to be laid out again,
// not just placed.
void pzTextOLD::setMaxWidth(float width) {
    mMaxWidth = width;
    raiseAllFlags();
}

void pzTextOLD::setMaxHeight(float height) {
    mMaxHeight = height;
    raiseAllFlags();
}

void pzTextOLD::setEllipsisPosition(std::int16_t position) {
    mEllipsisPosition = position;
    raiseAllFlags();
}

void pzTextOLD::setWidth(float w) { setMaxWidth(w); }

void pzTextOLD::setHeight(float h) { setMaxHeight(h); }

bool pzTextOLD::isHorizontal() const { return std::fabs(mOrientation) < kAngleTolerance; }

bool pzTextOLD::doRunHorizontal() const { return isHorizontal() || near(mOrientation, pzMath::kPi100); }

bool pzTextOLD::doRunVertical() const { return near(mOrientation, pzMath::kPi050) || near(mOrientation, pzMath::kPi150); }

// Tests for the automatic marker -2, which differs from -1 for no maximum. Both are negative, so
// hasMaxWidth is false for either until setMaxDimension puts in a real width.
bool pzTextOLD::useAutoWidth() const {
    return std::fabs(static_cast<double>(mMaxWidth) + 2.0) < pzMath::kEpsilon;
}

bool pzTextOLD::useAutoHeight() const {
    return std::fabs(static_cast<double>(mMaxHeight) + 2.0) < pzMath::kEpsilon;
}

// Bar and Gantt labels offer the text a rectangle; automatic maxima take its room less a
// part of the line height, and never less than one point.
void pzTextOLD::setMaxDimension(const float* rect) {
    // With a line height of 20, a is 13 and b is 7. A rectangle 100 wide and 40 high then offers
    // horizontal text 87 by 33.
    const float h = mFont != nullptr ? mFont->getStringHeight() : 0.0f;
    const float a = h * 0.65f;
    const float b = h * 0.35f;
    const float across = rect[2] - rect[0];
    const float down = rect[3] - rect[1];
    float width = across - a;
    float height = down - b;
    // Vertical text runs along the rectangle's height, so the two extents swap: the same rectangle
    // gives a width of 33 and a height of 87. At oblique angles the larger part is taken off both
    // sides, giving 87 by 27.
    if (!doRunHorizontal() && doRunVertical()) {
        width = down - b;
        height = across - a;
    } else if (!doRunHorizontal()) {
        height = down - a;
    }
    // Only a maximum still marked automatic is replaced. Once resolved it is an ordinary maximum,
    // so a later call with another rectangle leaves it unchanged.
    if (useAutoWidth())
        setMaxWidth(pzMath::max(width, 1.0f));
    if (useAutoHeight())
        setMaxHeight(pzMath::max(height, 1.0f));
}

// ---- script reading ------------------------------------------------------------------

void pzTextOLD::assign(pzAssign* call) {
    // Raised up front because the two readers below write most fields directly instead of through
    // the setters.
    raiseAllFlags();
    if (call->getFnIndex() == pzFunction::kAddText)
        assignAddText(call);
    else
        assignStyle(call);
    // The readers bypass setOrientation, so a negative angle gets its turn added here.
    if (mOrientation < 0.0f)
        mOrientation = static_cast<float>(static_cast<double>(mOrientation) + pzMath::kPi200);
}

void pzTextOLD::assignAddText(pzAssign* call) {
    // From offset 0 the arguments are x, y and text at 0 to 2, the font at 3 to 5, its paint at 6,
    // then horizontal and vertical alignment, orientation, both maxima and the ellipsis position
    // at 7 to 12.
    std::int32_t at = call->getArgumentOffset();
    setAnchor(call->getFloat(at), call->getFloat(at + 1));
    setString(call->getString(at + 2));
    call->moveArgumentOffset(3);
    assignFont(call);
    if (isError())
        return;
    // The offset has to be read again, since assignFont has moved it past the four font and paint
    // arguments.
    at = call->getArgumentOffset();
    mHAlignment = call->getShort(at, kHLeft);
    mVAlignment = call->getShort(at + 1, kVBaseline);
    mOrientation = call->getFloat(at + 2, kHorizontal);
    mMaxWidth = call->getFloat(at + 3, kNoMaxWidth);
    mMaxHeight = call->getFloat(at + 4, kNoMaxHeight);
    mEllipsisPosition = call->getShort(at + 5, kEllipsisEnd);
}

// This form has no anchor, string or vertical alignment, and those fields keep their values. From
// offset 0 the font and paint take 0 to 3 and the five layout values 4 to 8.
void pzTextOLD::assignStyle(pzAssign* call) {
    assignFont(call);
    if (isError())
        return;
    const std::int32_t at = call->getArgumentOffset();
    mHAlignment = call->getShort(at, kHLeft);
    mOrientation = call->getFloat(at + 1, kHorizontal);
    mMaxWidth = call->getFloat(at + 2, kNoMaxWidth);
    mMaxHeight = call->getFloat(at + 3, kNoMaxHeight);
    mEllipsisPosition = call->getShort(at + 4, kEllipsisEnd);
}

// Reads one string at the current offset without moving it, so a caller that reads on must advance
// it.
void pzTextOLD::assignString(pzAssign* call) {
    try {
        const std::wstring text = call->getString(call->getArgumentOffset());
        mInputString = text;
        mOutputString = text;
        raiseAllFlags();
    } catch (...) {
        setError(pzError::kOutOfMemory, mClassName + L"/assignString/1");
    }
}

// The offset moves in two steps, three for the font and one for the paint, each only after that
// part was read without error. The paint reader relies on the first step.
void pzTextOLD::assignFont(pzAssign* call) {
    createFont(call);
    if (isError())
        return;
    raiseAllFlags();
    call->moveArgumentOffset(3);
    assignTextPaint(call);
    if (!isError())
        call->moveArgumentOffset(1);
}

// ---- measuring and placing -----------------------------------------------------------

std::wstring pzTextOLD::adjust(const std::wstring& s, float maxWidth) const {
    // Without a font nothing can be measured, so the result is empty rather than the unwrapped
    // string.
    if (mFont == nullptr)
        return std::wstring();
    return pzTextLayout(*mFont).adjust(s, maxWidth, mEllipsisPosition);
}

std::wstring pzTextOLD::truncate(const std::wstring& s, float maxWidth, float maxHeight, float lineHeight,
                                 float leading, std::int16_t ellipsisPosition) const {
    if (mFont == nullptr)
        return std::wstring();
    return pzTextLayout(*mFont).truncate(s, maxWidth, maxHeight, lineHeight, leading, ellipsisPosition);
}

void pzTextOLD::calculateStringDimension() {
    // Cleared before the font test, so a text without a font is not laid out again on each query.
    mDoRecalcStringDimension = false;
    if (mFont == nullptr) {
        // Nothing can be measured without a font: an empty block, and the error stays.
        mOutputString.clear();
        mNumOfLines = 0;
        mStringWidth = mStringHeight = 0.0f;
        return;
    }
    // Wrapping starts from the input string each time, so a text cut for a small maximum gets its
    // words back when the maximum grows. It comes before the cut because the height limit applies
    // to the wrapped lines.
    mOutputString = adjust(mInputString, mMaxWidth);
    mOutputString = truncate(mOutputString, mMaxWidth, mMaxHeight, mFont->getStringHeight(), mFont->getLeading(),
                             mEllipsisPosition);
    float size[2] = {0.0f, 0.0f};
    mNumOfLines = mFont->getDimension(mOutputString, size);
    mStringHeight = size[1];
    // With a maximum width the block is as wide as the maximum, even if its lines are shorter:
    // lines measuring 150 under a maximum of 200 give 200. Without one the measured 150 is used.
    mStringWidth = hasMaxWidth() ? mMaxWidth : size[0];
}

void pzTextOLD::calculateBounds() {
    // The size must be current before it is placed; this is what lets bounds getters refresh only
    // the bounds.
    refreshDimension();
    const float w = mStringWidth;
    const float h = mStringHeight;
    // With the anchor at 100 and a width of 40, left alignment spans 100 to 140, centre 80 to 120
    // and right 60 to 100. Any value other than left or centre is treated as right.
    switch (mHAlignment) {
    case kHLeft:
        mStringBounds[0] = mXAnchor;
        mStringBounds[2] = mXAnchor + w;
        break;
    case kHCenter:
        mStringBounds[0] = mXAnchor - w * 0.5f;
        mStringBounds[2] = mStringBounds[0] + w;
        break;
    default:
        mStringBounds[0] = mXAnchor - w;
        mStringBounds[2] = mXAnchor;
        break;
    }
    // Y grows downwards. An anchor at 50 with a height of 30 and an ascent of 12 gives 38 to 68 on
    // the baseline, which is also the choice for unknown values.
    switch (mVAlignment) {
    case kVTop:
        mStringBounds[1] = mYAnchor;
        mStringBounds[3] = mYAnchor + h;
        break;
    case kVCenter:
        mStringBounds[1] = mYAnchor - h * 0.5f;
        mStringBounds[3] = mStringBounds[1] + h;
        break;
    case kVBottom:
        mStringBounds[1] = mYAnchor - h;
        mStringBounds[3] = mYAnchor;
        break;
    default:
        mStringBounds[1] = mYAnchor - (mFont != nullptr ? mFont->getAscent() : 0.0f);
        mStringBounds[3] = mStringBounds[1] + h;
        break;
    }
    // The unrotated box is kept apart because drawing passes it along with the orientation, while
    // picking, positions and knobs use the rotated one.
    pzBoundsBox::copy(mStringBounds, mBounds);
    if (doRotate(mOrientation)) {
        // The block turns about its own centre, not about the anchor.
        pzTransform2DOLD rotation;
        rotation.setToRotation(mOrientation, (mStringBounds[0] + mStringBounds[2]) * 0.5f,
                               (mStringBounds[1] + mStringBounds[3]) * 0.5f);
        rotation.transformBounds(mBounds);
    }
    getSelectionKnobs()->setRect(mBounds);
    mDoRecalcBounds = false;
}

float pzTextOLD::getStringWidth() {
    refreshDimension();
    return mStringWidth;
}

float pzTextOLD::getStringHeight() {
    refreshDimension();
    return mStringHeight;
}

std::int32_t pzTextOLD::getNumOfLines() {
    refreshDimension();
    return mNumOfLines;
}

void pzTextOLD::getDimension(float* wh) {
    refreshDimension();
    wh[0] = mStringWidth;
    wh[1] = mStringHeight;
}

float pzTextOLD::getMaxDimension() {
    refreshDimension();
    return mStringWidth > mStringHeight ? mStringWidth : mStringHeight;
}

// The returned pointer refers to the member array, so its values change at the next recalculation;
// the overload with an output array gives a lasting copy.
const float* pzTextOLD::getStringBounds() {
    refreshBounds();
    return mStringBounds;
}

void pzTextOLD::getStringBounds(float* out) {
    refreshBounds();
    pzBoundsBox::copy(mStringBounds, out);
}

const float* pzTextOLD::getBounds() {
    refreshBounds();
    return mBounds;
}

void pzTextOLD::getBounds(float* out) {
    refreshBounds();
    pzBoundsBox::copy(mBounds, out);
}

void pzTextOLD::getBoundsCenter(float* out) {
    refreshBounds();
    pzBoundsBox::center(mBounds, out);
}

float pzTextOLD::getLeft() {
    refreshBounds();
    return mBounds[0];
}

float pzTextOLD::getTop() {
    refreshBounds();
    return mBounds[1];
}

// This is the extent of the rotated box, so it need not equal the maximum given to setWidth.
float pzTextOLD::getWidth() {
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float pzTextOLD::getHeight() {
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// The anchor moves by the distance the box has to travel, which works for any alignment and
// rotation. With the left edge at 80 and the anchor at 100, asking for 30 moves the anchor to 50.
// Stale bounds would give a wrong distance, hence the refresh.
void pzTextOLD::setLeft(float x) {
    refreshBounds();
    mXAnchor = (x - mBounds[0]) + mXAnchor;
    mDoRecalcBounds = true;
}

void pzTextOLD::setTop(float y) {
    refreshBounds();
    mYAnchor = (y - mBounds[1]) + mYAnchor;
    mDoRecalcBounds = true;
}

bool pzTextOLD::contains(float x, float y) {
    // Does not refresh, so a caller needs current bounds beforehand.
    return pzBoundsBox::contains(mBounds, x, y);
}

bool pzTextOLD::contains(const float* r) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, r);
}

bool pzTextOLD::contains(float x, float y, float w, float h) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, x, y, w, h);
}

bool pzTextOLD::getSpecs(pzObjectSpecs* specs) {
    // The order matters: getBounds refreshes the box that the cursor test then reads as it stands.
    if (!specs->contains(getBounds()) || !contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(static_cast<std::int16_t>(getID()));
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

// ---- geometry: the anchor moves; the alignments stay ---------------------------------

void pzTextOLD::translate(float dx, float dy) { setAnchor(mXAnchor + dx, mYAnchor + dy); }

void pzTextOLD::translate(float d, bool horizontal) {
    if (horizontal)
        setXAnchor(mXAnchor + d);
    else
        setYAnchor(mYAnchor + d);
}

// Only the anchor goes through the transform. Any rotation or scaling in it leaves the
// orientation, font and maxima unchanged.
void pzTextOLD::transform(const pzTransform2DOLD* t) {
    float x = mXAnchor;
    float y = mYAnchor;
    t->transform(1, &x, &y);
    setAnchor(x, y);
}

// Carries the anchor around the given centre without turning the text itself; the overload with
// one argument changes the orientation.
void pzTextOLD::rotate(float angle, float cx, float cy) {
    if (!doRotate(angle))
        return;
    pzTransform2DOLD rotation;
    rotation.setToRotation(angle, cx, cy);
    transform(&rotation);
}

void pzTextOLD::rotate(float angle) {
    mOrientation = mOrientation + angle;
    mDoRecalcBounds = true;
}

// The anchor is mirrored at the given point: with x at 50, an anchor at 30 goes to 70. The letters
// and the orientation are not mirrored.
void pzTextOLD::flip(std::int16_t axis, float x, float y) {
    if (axis == pzTransform2DOLD::kFlipHorizontal || axis == pzTransform2DOLD::kFlipBothAxes)
        mXAnchor = 2.0f * x - mXAnchor;
    if (axis == pzTransform2DOLD::kFlipVertical || axis == pzTransform2DOLD::kFlipBothAxes)
        mYAnchor = 2.0f * y - mYAnchor;
    mDoRecalcBounds = true;
}

void pzTextOLD::flip(std::int16_t) {}

// ---- drawing -------------------------------------------------------------------------

bool pzTextOLD::hasVisibleText() const {
    // Text made only of trailing white space counts as invisible. This reads the output string
    // without running a layout.
    return mFont != nullptr && !pzStringOLD::dropWhiteSpacesEnding(mOutputString).empty();
}

void pzTextOLD::draw(pzDevice_OLD* device) {
    // The shadow goes first so that the text is painted over it.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void pzTextOLD::drawWithoutShadow(pzDevice_OLD* device) {
    if (!getIsVisible() || !hasVisibleText())
        return;
    pzFontOLD* font = getFont();
    const pzPaintOLD* paint = getPaint();
    // Fetching the box may run the layout, which rewrites the output string, so it has to happen
    // before the string is passed on.
    const float* box = getStringBounds();
    device->drawText2D(mOutputString, font, paint, box, mHAlignment, mVAlignment, mOrientation);
}

void pzTextOLD::drawShadowOnly(pzDevice_OLD* device) {
    if (!getIsVisible() || !hasShadow() || !hasVisibleText())
        return;
    float box[4];
    // A copy is taken because the offsets below would otherwise shift the cached box itself.
    getStringBounds(box);
    const pzShadowOLD* shadow = getShadow();
    box[0] += shadow->getXOffset();
    box[2] += shadow->getXOffset();
    box[1] += shadow->getYOffset();
    box[3] += shadow->getYOffset();
    // The shadow takes the place of the paint; everything else matches the normal drawing call.
    device->drawText2D(mOutputString, getFont(), shadow, box, mHAlignment, mVAlignment, mOrientation);
}

void pzTextOLD::drawSelectionKnobs(pzDevice_OLD* device) {
    if (!getIsVisible())
        return;
    // The knobs get their rectangle in calculateBounds, so they would sit at an old place without
    // this.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// Being const, this writes the cached values without refreshing them; the two flags in the output
// tell whether they are stale.
void pzTextOLD::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzTextOLD");
    pzLogFile::write("wstring inputString:    ", mInputString);
    pzLogFile::write("wstring outputString:   ", mOutputString);
    pzLogFile::write("float xAnchor,yAnchor:  ", mXAnchor, mYAnchor);
    pzLogFile::write("short vAlignment:       ", mVAlignment);
    pzLogFile::write("short hAlignment:       ", mHAlignment);
    pzLogFile::write("float orientation:      ", mOrientation);
    pzLogFile::write("float maxWidth:         ", mMaxWidth);
    pzLogFile::write("float maxHeight:        ", mMaxHeight);
    pzLogFile::write("long numOfLines:        ", mNumOfLines);
    pzLogFile::write("short ellipsisPosition: ", mEllipsisPosition);
    pzLogFile::write("float stringWidth:      ", mStringWidth);
    pzLogFile::write("float stringHeight:     ", mStringHeight);
    pzLogFile::write("float stringBounds[4]:  ", mStringBounds[0], mStringBounds[1], mStringBounds[2], mStringBounds[3]);
    pzLogFile::write("bool doRecalcStringDimension: ", mDoRecalcStringDimension);
    pzLogFile::write("float bounds[4]:        ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    pzLogFile::write("bool doRecalcBounds: ", mDoRecalcBounds);
    if (mFont != nullptr)
        mFont->dump(indent, scope.getPath());
    pzGObjectOLD::dump(indent, scope.getPath());
}
