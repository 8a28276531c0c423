/*
 * Keeps a text, a background path and an auxiliary line together as one drawable and works out the
 * box around them. Setters mark the cached bounds stale, and the bounds getters then run
 * calculateBounds, which sizes the background to the text and passes the box on to the selection
 * knobs. Placement goes the other way: setLeft and setTop push a position down to background and
 * text using margins and border, without recalculating the size. An error in a part is copied up
 * to the label, and drawing stops at the first one. The assign and read methods fill the text and
 * background from script arguments.
 */
#include "text/pzLabelOLD.h"

#include "text/pzBoundsBox.h"
#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "base/pzString.h"
#include "errors/pzError.h"
#include "graphics/pzAuxiliaryLine2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzGObject2D.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "script/pzAssign.h"
#include "script/pzLimits.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"

#include <algorithm>

// Defined here and not in the header, so that the header need not include pzGObject2D and
// pzBasicPaint for the values.
const std::int16_t pzLabelOLD::kDefaultBackgroundShape = pzGObject2D::kShapeRect;
const std::int16_t pzLabelOLD::kDefaultBackgroundFillPattern = pzBasicPaint::kNoPattern;
const std::int16_t pzLabelOLD::kDefaultBackgroundBorderPattern = pzBasicPaint::kNoPattern;

namespace {
using Trelvin::pzMath;

// The default background is a figure in this box; sizing and moving fit it to the label.
constexpr float kFigureBox = 100.0f;
constexpr std::int32_t kBackgroundCapacity = 5;
// Has to match the four entries of kDefaultBackgroundFillColor and kDefaultBackgroundBorderColor,
// which are passed as bare pointers along with this count.
constexpr std::int16_t kColorComponents = 4;

} // namespace

// resetLabel comes first because mMargins and mBounds have no initializers of their own. If the
// text can't be created the error stays on the label and the defaults are skipped. The qualified
// setDefaults call spells out that no override in a derived class runs during construction.
pzLabelOLD::pzLabelOLD(const pzUserSettings* settings) : pzGObjectOLD(settings), mClassName(kClassName) {
    resetLabel();
    setUserSettings(settings);
    createText();
    if (!isError())
        pzLabelOLD::setDefaults();
}

// Creates a text of its own first, which set() then fills or deletes to match the source. When the
// source is in error, set() stops after taking over that error, so the new label keeps its fresh
// text and the default margins.
pzLabelOLD::pzLabelOLD(const pzLabelOLD& other) : pzGObjectOLD(other.getUserSettings()), mClassName(kClassName) {
    resetLabel();
    setUserSettings(other.getUserSettings());
    createText();
    if (!isError())
        set(other);
}

// Dereferences the pointer before any check, so null must be ruled out by the caller.
pzLabelOLD::pzLabelOLD(const pzLabelOLD* other) : pzLabelOLD(*other) {}

pzLabelOLD::~pzLabelOLD() {
    mText.reset();
    mBackground.reset();
    mAuxiliaryLine.reset();
}

std::int32_t pzLabelOLD::getID() const { return pzGObjectOLD::kLabel; }

// Touches only the label's own fields and leaves the three parts alone, so it can run before any
// part exists.
void pzLabelOLD::resetLabel() {
    mUseRelativeMargins = kDefaultUseRelativeMargins;
    mDoRecalcBounds = true;
    std::copy(kDefaultMargins, kDefaultMargins + 4, mMargins);
    pzBoundsBox::setEmpty(mBounds);
}

// An existing text is kept and reset in place, while background and auxiliary line are removed. A
// text that was deleted earlier is not created again here; setText and setString do that.
void pzLabelOLD::setDefaults() {
    pzGObjectOLD::setDefaults();
    if (mText != nullptr)
        mText->setDefaults();
    deleteBackground();
    deleteAuxiliaryLine();
    resetLabel();
}

// ---- parts ---------------------------------------------------------------------------

// Builds the new part before it replaces the old one; on failure the part is none and the
// label records the failure at the site given.
template <typename Make> bool pzLabelOLD::replacePart(Make make, const wchar_t* site) {
    // Any exception, whatever its type, ends here and is recorded as out of memory, so none leaves
    // the callers. The site string is appended to the class name to tell which creator failed.
    try {
        make();
        return true;
    } catch (...) {
        setError(pzError::kOutOfMemory, mClassName + site);
        return false;
    }
}

// The old text is released before the new one is made. If make_unique throws, the assignment never
// happens and mText stays null, which is why the other methods test it before use.
void pzLabelOLD::createText() {
    mText.reset();
    replacePart([this] { mText = std::make_unique<pzTextOLD>(getUserSettings()); }, L"/createText/1");
}

void pzLabelOLD::deleteText() { mText.reset(); }

// Builds a rectangle with the default border and fill in a local path and hands it to the label
// only when every step has run. An exception halfway discards the local path and leaves the label
// with no background.
void pzLabelOLD::createBackground() {
    deleteBackground();
    std::unique_ptr<pzPath2DOLD> path;
    const bool made = replacePart(
        [this, &path] {
            path = std::make_unique<pzPath2DOLD>(getUserSettings(), kBackgroundCapacity);
            path->addRect();
            const pzBasicStroke stroke(kDefaultBackgroundBorderWidth);
            path->setBorderStroke(&stroke);
            const pzBasicPaint border(kColorComponents, kDefaultBackgroundBorderColor, kDefaultBackgroundBorderPattern);
            path->setBorderPaint(&border);
            const pzBasicPaint fill(kColorComponents, kDefaultBackgroundFillColor, kDefaultBackgroundFillPattern);
            path->setFillPaint(&fill);
        },
        L"/createBackground/1");
    if (!made)
        return;
    // A path can be built without an exception and still carry an error. The label takes over the
    // error and the path is installed all the same, so callers check isError() before going on.
    if (path->isError())
        setError(path->getError());
    mBackground = std::move(path);
}

// Null means no background. Otherwise the label owns a copy and the caller keeps its path. The old
// background is gone before the copy is made, so the argument must not point to it.
void pzLabelOLD::createBackground(const pzPath2DOLD* background) {
    deleteBackground();
    if (background == nullptr)
        return;
    replacePart([this, background] { mBackground = std::make_unique<pzPath2DOLD>(background); },
                L"/createBackground/2");
}

void pzLabelOLD::deleteBackground() { mBackground.reset(); }

void pzLabelOLD::createAuxiliaryLine() {
    mAuxiliaryLine.reset();
    replacePart([this] { mAuxiliaryLine = std::make_unique<pzAuxiliaryLine2D>(getUserSettings()); },
                L"/createAuxiliaryLine/1");
}

// Always copies from the pointer it is given; setAuxiliaryLine sends null to the overload without
// arguments instead.
void pzLabelOLD::createAuxiliaryLine(const pzAuxiliaryLine2D* line) {
    mAuxiliaryLine.reset();
    replacePart([this, line] { mAuxiliaryLine = std::make_unique<pzAuxiliaryLine2D>(line); },
                L"/createAuxiliaryLine/2");
}

void pzLabelOLD::deleteAuxiliaryLine() { mAuxiliaryLine.reset(); }

// More than a query: when the text has an error it is also copied to the label. The background and
// auxiliary line versions below work the same way, and a missing part counts as no error.
bool pzLabelOLD::isTextError() {
    if (mText == nullptr || !mText->isError())
        return false;
    setError(mText->getError());
    return true;
}

bool pzLabelOLD::isBackgroundError() {
    if (mBackground == nullptr || !mBackground->isError())
        return false;
    setError(mBackground->getError());
    return true;
}

bool pzLabelOLD::isAuxiliaryLineError() {
    if (mAuxiliaryLine == nullptr || !mAuxiliaryLine->isError())
        return false;
    setError(mAuxiliaryLine->getError());
    return true;
}

// Zero without a text or font, which makes relative margins collapse to zero as well.
float pzLabelOLD::getLineHeight() const {
    pzFontOLD* font = mText != nullptr ? mText->getFont() : nullptr;
    return font != nullptr ? font->getStringHeight() : 0.0f;
}

float pzLabelOLD::getBorderWidth() const {
    const pzStrokeOLD* stroke = mBackground != nullptr ? mBackground->getBorderStroke() : nullptr;
    return stroke != nullptr ? stroke->getLineWidth() : 0.0f;
}

// Reads the shadow of the background only; without a background or a shadow the offset is zero.
float pzLabelOLD::getXShadowOffset() const {
    return mBackground != nullptr && mBackground->hasShadow() ? mBackground->getShadow()->getXOffset() : 0.0f;
}

float pzLabelOLD::getYShadowOffset() const {
    return mBackground != nullptr && mBackground->hasShadow() ? mBackground->getShadow()->getYOffset() : 0.0f;
}

// ---- setters -------------------------------------------------------------------------

// After the text has done its work: its error becomes the label's, else the size is stale.
bool pzLabelOLD::afterTextStep() {
    if (isTextError())
        return false;
    mDoRecalcBounds = true;
    return true;
}

// Creates the text if it was deleted, as setString does. The font and script setters below do
// nothing in that case.
void pzLabelOLD::setText(const pzTextOLD* text) {
    if (mText == nullptr) {
        createText();
        if (isError())
            return;
    }
    mText->set(text);
    afterTextStep();
}

void pzLabelOLD::setString(const std::wstring& text) {
    if (mText == nullptr) {
        createText();
        if (isError())
            return;
    }
    mText->setString(text);
    afterTextStep();
}

void pzLabelOLD::setFont(const pzFontOLD* font) {
    if (mText == nullptr)
        return;
    mText->setFont(font);
    afterTextStep();
}

void pzLabelOLD::assignString(pzAssign* call) {
    if (mText == nullptr)
        return;
    mText->assignString(call);
    afterTextStep();
}

void pzLabelOLD::assignFont(pzAssign* call) {
    if (mText == nullptr)
        return;
    mText->assignFont(call);
    afterTextStep();
}

// Null goes the same way: the background is removed and the bounds are marked stale, so the next
// calculation falls back to the text's own box.
void pzLabelOLD::setBackground(const pzPath2DOLD* background) {
    createBackground(background);
    mDoRecalcBounds = true;
}

// Null gives a default line here, whereas null passed to setBackground removes the background. To
// remove the line, call deleteAuxiliaryLine.
void pzLabelOLD::setAuxiliaryLine(const pzAuxiliaryLine2D* line) {
    if (line != nullptr)
        createAuxiliaryLine(line);
    else
        createAuxiliaryLine();
    mDoRecalcBounds = true;
}

void pzLabelOLD::getMargins(float* out) const { std::copy(mMargins, mMargins + 4, out); }

void pzLabelOLD::setMargins(const float* margins) { setMargins(margins[0], margins[1], margins[2], margins[3]); }

void pzLabelOLD::setMargins(float margin) { setMargins(margin, margin, margin, margin); }

// The first value goes to left and right, the second to top and bottom, following the left, top,
// right, bottom order of mMargins.
void pzLabelOLD::setMargins(float horizontal, float vertical) { setMargins(horizontal, vertical, horizontal, vertical); }

void pzLabelOLD::setMargins(float left, float top, float right, float bottom) {
    mMargins[0] = left;
    mMargins[1] = top;
    mMargins[2] = right;
    mMargins[3] = bottom;
    mDoRecalcBounds = true;
}

// ---- copies --------------------------------------------------------------------------

void pzLabelOLD::set(const pzLabelOLD& other) {
    // Copying a label onto itself must stop here: setBackground and setAuxiliaryLine release the
    // old part before copying, so they would read from a part just destroyed.
    if (&other == this)
        return;
    // The error is taken over before anything else. If that leaves the label in error, its parts,
    // margins and bounds stay as they were.
    setError(other.getError());
    if (isError())
        return;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    setState(other.getState());
    if (other.mText == nullptr)
        deleteText();
    else
        setText(other.mText.get());
    if (other.mBackground == nullptr)
        deleteBackground();
    else
        setBackground(other.mBackground.get());
    if (other.mAuxiliaryLine == nullptr)
        deleteAuxiliaryLine();
    else
        setAuxiliaryLine(other.mAuxiliaryLine.get());
    setMargins(other.mMargins);
    mUseRelativeMargins = other.mUseRelativeMargins;
    // Has to come after the setters above, since setText, setBackground and setMargins each mark
    // the bounds stale. Copied last, the flag and the box agree with each other just as they do in
    // the source.
    mDoRecalcBounds = other.mDoRecalcBounds;
    std::copy(other.mBounds, other.mBounds + 4, mBounds);
}

void pzLabelOLD::set(const pzLabelOLD* other) {
    if (other == nullptr)
        setDefaults();
    else
        set(*other);
}

// ---- size ----------------------------------------------------------------------------

// Relative margins are hundredths of the font's string height; absolute ones are points.
float pzLabelOLD::marginFactor() const {
    // With a string height of 12 the relative factor is 0.12, so a margin of 20 becomes 2.4
    // points. Without a text there is no height to scale by and relative margins come to zero.
    if (!mUseRelativeMargins)
        return 1.0f;
    return mText != nullptr ? getLineHeight() * 0.01f : 0.0f;
}

// Rounds after scaling, so 2.4 becomes 2 points. calculateBounds and the two position setters all
// go through here, which keeps the background's size and the text's inset in step.
float pzLabelOLD::marginPoints(std::size_t side) const {
    const float scaled = marginFactor() * mMargins[side];
    return static_cast<float>(pzMath::roundToShort(scaled));
}

// Without a background the box is the text's own. With neither part, mBounds keeps its last value,
// and the flag is cleared all the same.
void pzLabelOLD::calculateBounds() {
    float w = 0.0f;
    float h = 0.0f;
    if (mText != nullptr) {
        w = mText->getWidth();
        h = mText->getHeight();
        mText->getBounds(mBounds);
    }
    if (mBackground != nullptr) {
        const float b = getBorderWidth();
        // The border counts once in full, half of it for each side. For a text 50 wide and 12
        // high, a string height of 12, a border of 1 and the default relative margins 20, 10, 20,
        // 10, the width is 50 + (1 + (2 + 2)) = 55 and the height 12 + (1 + (1 + 1)) = 15.
        mBackground->setWidth(w + (b + (marginPoints(0) + marginPoints(2))));
        mBackground->setHeight(h + (b + (marginPoints(1) + marginPoints(3))));
        // Replaces the text's box read above, because the background encloses the text.
        mBackground->getBounds(mBounds);
    }
    // The only place where the knobs get their rectangle, so they are as fresh as the last
    // calculation.
    getSelectionKnobs()->setRect(mBounds);
    mDoRecalcBounds = false;
}

float pzLabelOLD::getLeft() {
    refreshBounds();
    return mBounds[0];
}

float pzLabelOLD::getTop() {
    refreshBounds();
    return mBounds[1];
}

float pzLabelOLD::getWidth() {
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float pzLabelOLD::getHeight() {
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// Points into the label itself: the values change with later calculations and moves, and the
// pointer is valid only as long as the label lives. The overload with an out array copies instead.
const float* pzLabelOLD::getBounds() {
    refreshBounds();
    return mBounds;
}

void pzLabelOLD::getBounds(float* out) {
    refreshBounds();
    std::copy(mBounds, mBounds + 4, out);
}

void pzLabelOLD::getBoundsCenter(float* out) {
    refreshBounds();
    pzBoundsBox::center(mBounds, out);
}

// The background's edge goes to x; the text sits the rounded margin and half the border
// further in. The size stays that of the last calculation.
void pzLabelOLD::setLeft(float x) {
    pzBoundsBox::moveLeft(mBounds, x);
    float textLeft = x;
    if (mBackground != nullptr) {
        mBackground->setLeft(x);
        // With x = 100, a left margin of 2 points and a border of 1, the text starts at 102.5. If
        // it is 50 wide it ends at 152.5, leaving the same 2.5 before the right edge of a
        // background 55 wide.
        textLeft = marginPoints(0) + (x + getBorderWidth() * 0.5f);
    }
    if (mText != nullptr)
        mText->setLeft(textLeft);
}

void pzLabelOLD::setTop(float y) {
    pzBoundsBox::moveTop(mBounds, y);
    float textTop = y;
    if (mBackground != nullptr) {
        mBackground->setTop(y);
        textTop = marginPoints(1) + (y + getBorderWidth() * 0.5f);
    }
    if (mText != nullptr)
        mText->setTop(textTop);
}

// Moves only the cached right edge; text and background keep their size, and the next
// calculateBounds overwrites the value.
void pzLabelOLD::setWidth(float w) { mBounds[2] = mBounds[0] + w; }

void pzLabelOLD::setHeight(float h) { mBounds[3] = mBounds[1] + h; }

bool pzLabelOLD::contains(float x, float y) {
    return pzBoundsBox::contains(mBounds, x, y);
}

bool pzLabelOLD::contains(const float* r) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, r);
}

bool pzLabelOLD::contains(float x, float y, float w, float h) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, x, y, w, h);
}

// Asks text, background and line in that order and stops at the first one that answers true.
bool pzLabelOLD::getSpecs(pzObjectSpecs* specs) {
    if (mText != nullptr && mText->getSpecs(specs))
        return true;
    if (mBackground != nullptr && mBackground->getSpecs(specs))
        return true;
    return mAuxiliaryLine != nullptr && mAuxiliaryLine->getSpecs(specs);
}

// ---- transforms: every part that is present ------------------------------------------

template <typename Step> void pzLabelOLD::forEachPart(Step step) {
    if (mText != nullptr)
        step(static_cast<pzGObjectOLD&>(*mText));
    if (mBackground != nullptr)
        step(static_cast<pzGObjectOLD&>(*mBackground));
    if (mAuxiliaryLine != nullptr)
        step(static_cast<pzGObjectOLD&>(*mAuxiliaryLine));
    // The cached box is not transformed itself. It is read anew from the parts the next time a
    // getter needs it.
    mDoRecalcBounds = true;
}

void pzLabelOLD::transform(const pzTransform2DOLD* t) {
    forEachPart([t](pzGObjectOLD& part) { part.transform(t); });
}

void pzLabelOLD::translate(float dx, float dy) {
    forEachPart([dx, dy](pzGObjectOLD& part) { part.translate(dx, dy); });
}

void pzLabelOLD::translate(float d, bool horizontal) {
    forEachPart([d, horizontal](pzGObjectOLD& part) { part.translate(d, horizontal); });
}

// When doRotate turns the angle down, neither the parts nor the cached bounds are touched.
void pzLabelOLD::rotate(float angle, float cx, float cy) {
    if (doRotate(angle))
        forEachPart([angle, cx, cy](pzGObjectOLD& part) { part.rotate(angle, cx, cy); });
}

void pzLabelOLD::rotate(float angle) {
    if (doRotate(angle))
        forEachPart([angle](pzGObjectOLD& part) { part.rotate(angle); });
}

void pzLabelOLD::flip(std::int16_t axis, float cx, float cy) {
    forEachPart([axis, cx, cy](pzGObjectOLD& part) { part.flip(axis, cx, cy); });
}

void pzLabelOLD::flip(std::int16_t axis) {
    forEachPart([axis](pzGObjectOLD& part) { part.flip(axis); });
}

// ---- drawing -------------------------------------------------------------------------

void pzLabelOLD::draw(pzDevice_OLD* device) {
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

// The background's shadow decides for the whole label: without it the method returns before the
// auxiliary line is looked at, even if that line has a shadow of its own.
void pzLabelOLD::drawShadowOnly(pzDevice_OLD* device) {
    if (!getIsVisible() || mBackground == nullptr || !mBackground->hasShadow())
        return;
    mBackground->drawShadowOnly(device);
    if (isBackgroundError() || mAuxiliaryLine == nullptr)
        return;
    // A leader line without a shadow of its own takes the background's, and keeps it.
    if (!mAuxiliaryLine->hasShadow()) {
        mAuxiliaryLine->setShadow(mBackground->getShadow());
        if (isAuxiliaryLineError())
            return;
    }
    mAuxiliaryLine->drawShadowOnly(device);
}

// Later parts cover earlier ones, so the background hides whatever of the line runs beneath it and
// the text stays on top. An error in one part ends the pass before the next is drawn.
void pzLabelOLD::drawWithoutShadow(pzDevice_OLD* device) {
    if (!getIsVisible())
        return;
    if (mAuxiliaryLine != nullptr) {
        mAuxiliaryLine->drawWithoutShadow(device);
        if (isAuxiliaryLineError())
            return;
    }
    if (mBackground != nullptr) {
        mBackground->drawWithoutShadow(device);
        if (isBackgroundError())
            return;
    }
    if (mText != nullptr) {
        mText->draw(device);
        // Called for its side effect of copying the text's error to the label; nothing follows
        // that would need the result.
        isTextError();
    }
}

void pzLabelOLD::drawSelectionKnobs(pzDevice_OLD* device) {
    if (!getIsVisible())
        return;
    // The knobs take their rectangle from calculateBounds, so stale bounds have to be renewed
    // before they are drawn.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// ---- script readers of the background ------------------------------------------------

void pzLabelOLD::assignBackground(pzAssign* call) {
    createBackground();
    if (isError())
        return;
    const std::int32_t n = call->getNumOfArguments();
    mBackground->assignFillPaint(call);
    call->moveArgumentOffset(2);
    mBackground->assignBorderStroke(call);
    call->moveArgumentOffset(1);
    mBackground->assignBorderPaint(call);
    if (n > 5) {
        call->moveArgumentOffset(2);
        mBackground->assignShadow(call);
    }
    mDoRecalcBounds = true;
}

// Keeps an existing background and changes only what is given: margins at the current offset, the
// shape one after it and the shape's options two after it. Empty arguments leave their setting
// alone, and the offset itself is not moved.
void pzLabelOLD::assignBackgroundOptions(pzAssign* call) {
    if (mBackground == nullptr) {
        createBackground();
        if (isError())
            return;
    }
    const std::int32_t o = call->getArgumentOffset();
    if (!call->isEmpty(o))
        readMargins(call, o);
    if (!call->isEmpty(o + 1))
        readShape(call, o + 1);
    mDoRecalcBounds = true;
}

// A list of 2, 3 or 5 items: the relative flag, then all margins, horizontal and
// vertical, or left, top, right and bottom. Any other length is ignored.
void pzLabelOLD::readMargins(pzAssign* call, std::int32_t at) {
    const std::int32_t items = call->getNumOfItems(at);
    if (items != 2 && items != 3 && items != 5)
        return;
    // Read only once the length is accepted, so an ignored list changes neither the flag nor the
    // margins. The flag is item 0 and the margins start at item 1: true, 20, 10 gives relative
    // margins of 20 left and right and 10 top and bottom.
    mUseRelativeMargins = call->getNthBoolean(at, 0);
    const auto item = [call, at](std::int32_t n) { return call->getNthFloat(at, n); };
    if (items == 2)
        setMargins(item(1));
    else if (items == 3)
        setMargins(item(1), item(2));
    else
        setMargins(item(1), item(2), item(3), item(4));
}

void pzLabelOLD::readShape(pzAssign* call, std::int32_t at) {
    const std::int16_t shape = call->getShort(at, kDefaultBackgroundShape);
    const std::int32_t options = at + 1;
    const std::int32_t items = call->isEmpty(options) ? 0 : call->getNumOfItems(options);
    // Clears the path so that the chosen shape takes the place of the old one instead of joining
    // it.
    mBackground->reset();
    switch (shape) {
    case pzGObject2D::kShapeRect: mBackground->addRect(); break;
    case pzGObject2D::kShapeOval: mBackground->addOval(); break;
    case pzGObject2D::kShapeRoundRect:
        if (items == 0) {
            mBackground->addRoundRect();
        } else {
            // Corner sizes are in units of the 100 by 100 figure box, not of the finished label. A
            // single item serves both directions, so 20 alone gives corners of 20 by 20.
            const float cornerWidth = call->getNthFloat(options, 0);
            const float cornerHeight = items >= 2 ? call->getNthFloat(options, 1) : cornerWidth;
            mBackground->addRoundRect(0.0f, 0.0f, kFigureBox, kFigureBox, cornerWidth, cornerHeight);
        }
        break;
    case pzGObject2D::kShapeDiamond: mBackground->addMultigon(4, 0.0f); break;
    case pzGObject2D::kShapeHexagon: mBackground->addMultigon(6, static_cast<float>(pzMath::kPi100 / 6.0)); break;
    case pzGObject2D::kShapeOctagon: mBackground->addMultigon(8, static_cast<float>(pzMath::kPi100 * 0.125)); break;
    case pzGObject2D::kShapeMultigon: {
        const std::int32_t corners = items >= 1 ? call->getNthShort(options, 0) : 3;
        // The script gives the start angle in degrees and it is converted to radians here. Options
        // 5 and 90 give five corners starting at about 1.571; with no options it is three corners
        // starting at 0.
        const float start = items >= 2 ? pzMath::degToRad(call->getNthFloat(options, 1)) : 0.0f;
        mBackground->addMultigon(corners, start);
        break;
    }
    // An unknown shape code adds no figure, and the path stays as reset left it.
    default: break;
    }
}

void pzLabelOLD::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzLabelOLD");
    pzLogFile::write("float mMargins[4]:        ", mMargins[0], mMargins[1], mMargins[2], mMargins[3]);
    pzLogFile::write("bool  mUseRelativeMargins: ", mUseRelativeMargins);
    // Printed as cached, since a const method can't recalculate them. The flag on the next line
    // tells whether they were stale at that moment.
    pzLogFile::write("float mBounds[4]:         ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    pzLogFile::write("bool  mDoRecalcBounds:    ", mDoRecalcBounds);
    pzGObjectOLD::dump(indent, scope.getPath());
}
