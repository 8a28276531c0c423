/*
 * Builds a chart's title block from up to two texts and a background path, sizes and places it,
 * and hands the parts over as one layer. Script calls create or change the parts; setUpDimension
 * then measures them, one of the positionings turns the location into a corner, and setLeft and
 * setTop carry that corner on to the parts. The size has to be set first, because the positionings
 * read width and height back from mBounds. An error found in a part is copied into the title, and
 * the running step stops there.
 */
#include "layers/pzTitle.h"

#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "layers/pzLayerRects.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzGObject2D.h"
#include "graphics/pzObjectPick.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzFloatArray.h"
#include "values/pzRect.h"

#include <algorithm>

namespace {

using Trelvin::pzAlignment;
using Trelvin::pzMath;

// Gives the place named in an error report, such as "pzTitle/createTitle/1".
std::wstring at(const wchar_t* suffix) { return std::wstring(pzTitle::kClassName) + suffix; }

float centerX(const float* r) { return (r[0] + r[2]) * 0.5f; }
float centerY(const float* r) { return (r[1] + r[3]) * 0.5f; }

// A missing text counts as 0 wide and 0 high, so the placement code can add and compare sizes
// without testing for each text.
float widthOf(pzTextOLD* text) { return text ? text->getWidth() : 0.0f; }
float heightOf(pzTextOLD* text) { return text ? text->getHeight() : 0.0f; }

// Where a location puts the room's left (or top) edge along one axis: at the near edge,
// centred, or against the far edge. Any other location is user-defined.
enum class Side { kNear, kMiddle, kFar, kUser };

// Lists the same nine locations as verticalSide, so kUser on one axis means kUser on both; the
// positionings rely on this and test only the horizontal side. kTopRight, for example, is kFar
// here and kNear there. A location added to one switch must be added to the other.
Side horizontalSide(std::int16_t location) {
    switch (location) {
    case pzAlignment::kTopLeft:
    case pzAlignment::kCenterLeft:
    case pzAlignment::kBottomLeft: return Side::kNear;
    case pzAlignment::kTopCenter:
    case pzAlignment::kCenterCenter:
    case pzAlignment::kBottomCenter: return Side::kMiddle;
    case pzAlignment::kTopRight:
    case pzAlignment::kCenterRight:
    case pzAlignment::kBottomRight: return Side::kFar;
    default: return Side::kUser;
    }
}

Side verticalSide(std::int16_t location) {
    switch (location) {
    case pzAlignment::kTopLeft:
    case pzAlignment::kTopCenter:
    case pzAlignment::kTopRight: return Side::kNear;
    case pzAlignment::kCenterLeft:
    case pzAlignment::kCenterCenter:
    case pzAlignment::kCenterRight: return Side::kMiddle;
    case pzAlignment::kBottomLeft:
    case pzAlignment::kBottomCenter:
    case pzAlignment::kBottomRight: return Side::kFar;
    default: return Side::kUser;
    }
}

// The start of the narrower of two texts so that it is aligned to the wider one, which
// starts at x.
float alignedStart(float x, float own, float other, std::int16_t alignment) {
    // The wider text, or either of two equal ones, stays at x. For x = 10, own = 120 and other =
    // 200 the start becomes 50 when centred and 90 when aligned right.
    if (own >= other)
        return x;
    if (alignment == pzAlignment::kCenter)
        return x + (other - own) * 0.5f;
    if (alignment == pzAlignment::kRight)
        return x + other - own;
    // An alignment that is neither centre nor right counts as left.
    return x;
}

} // namespace

// Construction and parts ---------------------------------------------------------------------

pzTitle::pzTitle(const pzUserSettings* settings) : pzGObjectOLD(settings) { initFields(); }

// The fields get their defaults before set runs, because set returns early when the other title
// carries an error and would otherwise leave that to chance.
pzTitle::pzTitle(const pzTitle* other) : pzGObjectOLD(other->getUserSettings()) {
    initFields();
    set(other);
}

// Defined here and not in the header, because the unique_ptr members need the complete text and
// path types to delete them.
pzTitle::~pzTitle() = default;

void pzTitle::initFields() {
    mDoPlaceInside = kDefaultDoPlaceInside;
    mLocation = kDefaultLocation;
    mXOffsetDC = kDefaultXOffsetDC;
    mYOffsetDC = kDefaultYOffsetDC;
    mTitleAlignment = kDefaultTitleAlignment;
    mSubTitleOffsetDC = kDefaultSubTitleOffsetDC;
    mMargins.fill(kDefaultMargin);
    mUseRelativeMargins = kDefaultUseRelativeMargins;
    mDoRecalcBounds = true;
    mBounds.fill(0.0f);
}

// Leaves a title without texts and background; only the settings return to their default values.
void pzTitle::setDefaults() {
    pzGObjectOLD::setDefaults();
    deleteTitle();
    deleteSubTitle();
    deleteBackground();
    initFields();
}

namespace {

std::unique_ptr<pzTextOLD> makeText(const pzUserSettings* settings, std::int16_t style) {
    auto text = std::make_unique<pzTextOLD>(settings);
    text->setHAlignment(pzTitle::kDefaultTextAlignment);
    // A text may come without a font, in which case the style is skipped.
    if (text->getFont())
        text->getFont()->setStyle(style);
    return text;
}

} // namespace

void pzTitle::createTitle() {
    try {
        mTitle = makeText(getUserSettings(), kDefaultTitleStyle);
    } catch (...) {
        // makeText can throw before the assignment happens, so an earlier title would survive; the
        // reset makes a failure always end with no title.
        mTitle.reset();
        setError(pzError::kOutOfMemory, at(L"/createTitle/1"));
    }
}

void pzTitle::createSubTitle() {
    try {
        mSubTitle = makeText(getUserSettings(), kDefaultSubTitleStyle);
    } catch (...) {
        mSubTitle.reset();
        setError(pzError::kOutOfMemory, at(L"/createSubTitle/1"));
    }
}

// Builds the path in a local pointer and moves it into the member as the last step, so an
// exception on the way leaves no background instead of a half-built one.
void pzTitle::createBackground() {
    mBackground.reset();
    try {
        auto path = std::make_unique<pzPath2DOLD>(getUserSettings(), 5);
        // The 100 by 100 size is only a start: setUpDimension stretches the path to the measured
        // block.
        path->addRect(0.0f, 0.0f, 100.0f, 100.0f);
        const pzBasicStroke stroke(kDefaultBackgroundBorderWidth);
        path->setBorderStroke(&stroke);
        if (!isError()) {
            const pzBasicPaint border(4, kDefaultBackgroundBorderColor, kDefaultBackgroundBorderPattern);
            path->setBorderPaint(&border);
        }
        if (!isError()) {
            const pzBasicPaint fill(4, kDefaultBackgroundFillColor, kDefaultBackgroundFillPattern);
            path->setFillPaint(&fill);
        }
        mBackground = std::move(path);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createBackground/1"));
    }
}

// Copies the given text; null simply leaves the block without a title. The old title goes first,
// so a failed copy also ends with none.
void pzTitle::createTitle(const pzTextOLD* text) {
    mTitle.reset();
    try {
        if (text)
            mTitle = std::make_unique<pzTextOLD>(text);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createTitle/2"));
    }
}

void pzTitle::createSubTitle(const pzTextOLD* text) {
    mSubTitle.reset();
    try {
        if (text)
            mSubTitle = std::make_unique<pzTextOLD>(text);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createSubTitle/2"));
    }
}

void pzTitle::createBackground(const pzPath2DOLD* path) {
    mBackground.reset();
    try {
        if (path)
            mBackground = std::make_unique<pzPath2DOLD>(path);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createBackground/2"));
    }
}

void pzTitle::deleteTitle() { mTitle.reset(); }
void pzTitle::deleteSubTitle() { mSubTitle.reset(); }
void pzTitle::deleteBackground() { mBackground.reset(); }

namespace {

// Copies a part's error into the title and tells whether there was one. The is...Error methods
// built on it are therefore not plain queries: calling one can put the title itself into the error
// state. A missing part counts as free of errors.
template <class Part>
bool takePartError(pzTitle& title, const Part* part) {
    if (!part || !part->isError())
        return false;
    title.setError(part->getError());
    return true;
}

} // namespace

bool pzTitle::isTitleError() { return takePartError(*this, mTitle.get()); }
bool pzTitle::isSubTitleError() { return takePartError(*this, mSubTitle.get()); }
bool pzTitle::isBackgroundError() { return takePartError(*this, mBackground.get()); }
bool pzTitle::isLayerError(const pzLayer& layer) { return takePartError(*this, &layer); }

// Makes this title a deep copy: each part is duplicated, so the two titles share no text or path.
// Null means a return to the defaults, and copying from itself does nothing.
void pzTitle::set(const pzTitle* other) {
    if (!other) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    deleteTitle();
    deleteSubTitle();
    deleteBackground();
    // The other title's error state is taken over too. If it has an error, this title ends up
    // without parts and keeps its previous settings.
    setError(other->getError());
    if (isError())
        return;
    setUserSettings(other->getUserSettings());
    setSelectionKnobs(other->getSelectionKnobs());
    setAppearance(other->getAppearance());
    setState(other->getState());
    createTitle(other->mTitle.get());
    createSubTitle(other->mSubTitle.get());
    createBackground(other->mBackground.get());
    // When copying a part failed, the placement settings and bounds below stay as they were.
    if (isError())
        return;
    mDoPlaceInside = other->mDoPlaceInside;
    mLocation = other->mLocation;
    mXOffsetDC = other->mXOffsetDC;
    mYOffsetDC = other->mYOffsetDC;
    mTitleAlignment = other->mTitleAlignment;
    mSubTitleOffsetDC = other->mSubTitleOffsetDC;
    mMargins = other->mMargins;
    mUseRelativeMargins = other->mUseRelativeMargins;
    mDoRecalcBounds = other->mDoRecalcBounds;
    mBounds = other->mBounds;
}

void pzTitle::getMargins(float* out) const { std::copy(mMargins.begin(), mMargins.end(), out); }

void pzTitle::setMargins(const float* margins) { std::copy(margins, margins + 4, mMargins.begin()); }

void pzTitle::setMargins(float left, float top, float right, float bottom) { mMargins = {left, top, right, bottom}; }

// Script calls --------------------------------------------------------------------------------

void pzTitle::assign(pzAssign* call) {
    switch (call->getFnIndex()) {
    case pzFunction::kTitleText: assignText(call); break;
    case pzFunction::kTitleStyle: assignStyle(call, false); break;
    case pzFunction::kTitleSubStyle: assignStyle(call, true); break;
    case pzFunction::kTitleBackground: assignBackground(call); break;
    case pzFunction::kTitleBackgroundOptions: assignBackgroundOptions(call); break;
    case pzFunction::kTitleOptions: assignOptions(call); break;
    default: break;
    }
}

// The first argument is the title and the second the subtitle; an empty one removes its text. An
// existing text only gets a new string, so the style given to it by an earlier call is not thrown
// away with the object.
void pzTitle::assignText(pzAssign* call) {
    const std::int32_t o = call->getArgumentOffset();
    if (call->isEmpty(o)) {
        deleteTitle();
    } else {
        if (!mTitle)
            createTitle();
        if (isError())
            return;
        mTitle->setString(call->getString(o));
        if (isTitleError())
            return;
    }
    if (call->isEmpty(o + 1)) {
        deleteSubTitle();
        return;
    }
    if (!mSubTitle)
        createSubTitle();
    if (isError())
        return;
    mSubTitle->setString(call->getString(o + 1));
    // The result is not needed at the end of the method; the call is made to copy a subtitle error
    // into the title.
    isSubTitleError();
}

void pzTitle::assignStyle(pzAssign* call, bool forSubTitle) {
    // A reference to the member itself, so that it sees the text which createTitle or
    // createSubTitle stores two lines further down.
    std::unique_ptr<pzTextOLD>& text = forSubTitle ? mSubTitle : mTitle;
    if (!text)
        forSubTitle ? createSubTitle() : createTitle();
    if (isError())
        return;
    const std::int32_t o = call->getArgumentOffset();
    text->assign(call);
    // Puts the offset back to where this call found it, whatever the text did with it while
    // reading its arguments.
    call->setArgumentOffset(o);
    if (takePartError(*this, text.get()))
        return;
    // Empty style and alignment arguments mean the title block's own defaults, which differ
    // between title (bold) and subtitle (plain). They are set after the text has read the call, so
    // that they have the last word.
    if (call->isEmpty(o + 2) && text->getFont())
        text->getFont()->setStyle(forSubTitle ? kDefaultSubTitleStyle : kDefaultTitleStyle);
    if (call->isEmpty(o + 4))
        text->setHAlignment(kDefaultTextAlignment);
}

// Starts from a fresh rectangle, so a shape chosen earlier by assignBackgroundOptions is lost and
// has to be set again after this call. The arguments are read by moving the offset: fill paint at
// 0, border stroke at 2, border paint at 3 and shadow at 5.
void pzTitle::assignBackground(pzAssign* call) {
    createBackground();
    if (isError())
        return;
    mBackground->assignFillPaint(call);
    if (isBackgroundError())
        return;
    call->moveArgumentOffset(2);
    mBackground->assignBorderStroke(call);
    if (isBackgroundError())
        return;
    call->moveArgumentOffset(1);
    mBackground->assignBorderPaint(call);
    if (isBackgroundError())
        return;
    // The shadow is optional and is read only if the call has more than five arguments.
    if (call->getNumOfArguments() > 5) {
        call->moveArgumentOffset(2);
        mBackground->assignShadow(call);
        if (isBackgroundError())
            return;
    }
    mDoRecalcBounds = true;
}

void pzTitle::assignBackgroundOptions(pzAssign* call) {
    if (!mBackground)
        createBackground();
    if (isError())
        return;
    const std::int32_t o = call->getArgumentOffset();
    if (!call->isEmpty(o)) {
        if (const pzFloatArray* items = call->getFloatArray(o)) {
            const auto& v = items->getValues();
            // The first item switches relative margins on or off, the rest are the margins: one
            // for all sides, two for left/right and top/bottom, or four in the order left, top,
            // right, bottom. {1, 10, 20} gives relative margins of 10 left and right and 20 top
            // and bottom. A list of another length changes nothing.
            if (v.size() == 2) {
                mUseRelativeMargins = v[0] != 0.0f;
                mMargins.fill(v[1]);
            } else if (v.size() == 3) {
                mUseRelativeMargins = v[0] != 0.0f;
                mMargins = {v[1], v[2], v[1], v[2]};
            } else if (v.size() == 5) {
                mUseRelativeMargins = v[0] != 0.0f;
                mMargins = {v[1], v[2], v[3], v[4]};
            }
        }
    }
    // An empty shape argument keeps the current outline, so margins can be changed alone.
    if (!call->isEmpty(o + 1))
        rebuildBackgroundShape(call->getShort(o + 1), call, o + 2);
    mDoRecalcBounds = true;
}

// Replaces the outline in the existing path object. The parameters are optional: a rounded
// rectangle takes one or two corner values, the second defaulting to the first, and a multigon
// takes its corner count and a rotation in degrees, defaulting to 3 and 0.
void pzTitle::rebuildBackgroundShape(std::int16_t shape, pzAssign* call, std::int32_t parameters) {
    const pzFloatArray* items = call->isEmpty(parameters) ? nullptr : call->getFloatArray(parameters);
    const std::vector<float> none;
    const std::vector<float>& v = items ? items->getValues() : none;
    // The old outline has to go first, since the add calls below would otherwise join the new
    // shape to it.
    mBackground->reset();
    switch (shape) {
    case pzGObject2D::kShapeRect: mBackground->addRect(); break;
    case pzGObject2D::kShapeOval: mBackground->addOval(); break;
    case pzGObject2D::kShapeRoundRect:
        if (v.empty())
            mBackground->addRoundRect();
        else
            mBackground->addRoundRect(0.0f, 0.0f, 100.0f, 100.0f, v[0], v.size() > 1 ? v[1] : v[0]);
        break;
    case pzGObject2D::kShapeDiamond: mBackground->addMultigon(4, 0.0f); break;
    case pzGObject2D::kShapeHexagon: mBackground->addMultigon(6, static_cast<float>(pzMath::kPi100 / 6.0)); break;
    case pzGObject2D::kShapeOctagon: mBackground->addMultigon(8, static_cast<float>(pzMath::kPi100 / 8.0)); break;
    case pzGObject2D::kShapeMultigon:
        mBackground->addMultigon(v.empty() ? 3 : static_cast<std::int32_t>(v[0]),
                                 v.size() > 1 ? pzMath::degToRad(v[1]) : 0.0f);
        break;
    default: break;   // an unknown shape leaves the path empty
    }
}

// Only stores the values. The block moves when the placement methods run next.
void pzTitle::assignOptions(pzAssign* call) {
    const std::int32_t o = call->getArgumentOffset();
    mLocation = call->getShort(o, kDefaultLocation);
    mDoPlaceInside = call->getBoolean(o + 1, false);
    mXOffsetDC = call->getFloat(o + 2, 0.0f);
    mYOffsetDC = call->getFloat(o + 3, 0.0f);
    mSubTitleOffsetDC = call->getFloat(o + 4, 0.0f);
    mTitleAlignment = call->getShort(o + 5, kDefaultTitleAlignment);
}

// Layer -----------------------------------------------------------------------------------------

void pzTitle::setUpLayer(pzLayerManager* manager) {
    try {
        pzLayer layer(pzLayer::kTitle, manager->getCurrentClipRect());
        if (mBackground) {
            layer.addPath(*mBackground);
            if (isLayerError(layer))
                return;
        }
        if (mSubTitle) {
            layer.addText(*mSubTitle);
            if (isLayerError(layer))
                return;
        }
        if (mTitle) {
            layer.addText(*mTitle);
            if (isLayerError(layer))
                return;
        }
        if (layer.isEmpty())
            return;
        manager->addLayer(layer);
        // The manager keeps its own error state, so a failure there has to be copied by hand.
        if (manager->isError())
            setError(manager->getError());
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/setUpLayer/1"));
    }
}

// Bounds, hit tests and transforms -------------------------------------------------------------

// Hands the parts' extent to the selection knobs; the block's own bounds stay as the
// placement set them.
void pzTitle::calculateBounds() {
    float box[4];
    // The background's bounds stand for the whole block when there is one; the texts are joined
    // only without it.
    if (mBackground) {
        mBackground->getBounds(box);
    } else {
        // The inverted start rectangle makes the first union yield exactly that text's bounds.
        pzLayerRects::setEmpty(box);
        for (pzTextOLD* text : {mTitle.get(), mSubTitle.get()}) {
            if (!text)
                continue;
            float part[4];
            text->getBounds(part);
            pzRect::unionRect(box, part, box);
        }
    }
    if (getSelectionKnobs())
        getSelectionKnobs()->setRect(box);
    mDoRecalcBounds = false;
}

// Brings the selection knobs up to date if needed, then returns a pointer into mBounds. The
// pointer shows later placements too, so copy the values to keep them.
const float* pzTitle::getBounds() {
    if (mDoRecalcBounds)
        calculateBounds();
    return mBounds.data();
}

void pzTitle::getBounds(float* out) {
    const float* b = getBounds();
    std::copy(b, b + 4, out);
}

void pzTitle::getBoundsCenter(float* out) {
    const float* b = getBounds();
    out[0] = centerX(b);
    out[1] = centerY(b);
}

bool pzTitle::contains(float x, float y) {
    return mBounds[0] <= x && x <= mBounds[2] && mBounds[1] <= y && y <= mBounds[3];
}

// Edges count as inside, so a rectangle equal to the bounds is contained.
bool pzTitle::contains(const float* rect) {
    const float* b = getBounds();
    return rect[0] >= b[0] && rect[2] <= b[2] && rect[1] >= b[1] && rect[3] <= b[3];
}

bool pzTitle::contains(float x, float y, float w, float h) {
    const float rect[4] = {x, y, x + w, y + h};
    return contains(rect);
}

// Fills specs only on a hit, which needs both tests: the bounds must lie within the specs' area
// and the cursor within the bounds.
bool pzTitle::getSpecs(pzObjectSpecs* specs) {
    if (!specs->contains(getBounds()) || !contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(static_cast<std::int16_t>(getID()));
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

void pzTitle::drawSelectionKnobs(pzDevice_OLD* device) {
    if (!getIsVisible())
        return;
    if (mDoRecalcBounds)
        calculateBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// Applies one change to each part present and marks the selection knobs as outdated. The
// transforms go through here so that texts and background stay together and the mark is not
// forgotten.
template <class Change>
void pzTitle::changeParts(Change change) {
    if (mTitle)
        change(*mTitle);
    if (mSubTitle)
        change(*mSubTitle);
    if (mBackground)
        change(*mBackground);
    mDoRecalcBounds = true;
}

void pzTitle::transform(const pzTransform2DOLD* t) {
    changeParts([t](pzGObjectOLD& o) { o.transform(t); });
}

void pzTitle::translate(float dx, float dy) {
    changeParts([dx, dy](pzGObjectOLD& o) { o.translate(dx, dy); });
}

void pzTitle::translate(float d, bool horizontal) {
    changeParts([d, horizontal](pzGObjectOLD& o) { o.translate(d, horizontal); });
}

void pzTitle::rotate(float angle, float cx, float cy) {
    // The parts and the recalculation mark stay untouched when doRotate turns the angle down.
    if (doRotate(angle))
        changeParts([angle, cx, cy](pzGObjectOLD& o) { o.rotate(angle, cx, cy); });
}

void pzTitle::rotate(float angle) {
    if (doRotate(angle))
        changeParts([angle](pzGObjectOLD& o) { o.rotate(angle); });
}

void pzTitle::flip(std::int16_t kind, float cx, float cy) {
    changeParts([kind, cx, cy](pzGObjectOLD& o) { o.flip(kind, cx, cy); });
}

void pzTitle::flip(std::int16_t kind) {
    changeParts([kind](pzGObjectOLD& o) { o.flip(kind); });
}

// Measurements ------------------------------------------------------------------------------------

// A text without lines has no line height (instead of a division by zero).
float pzTitle::getLineHeight() {
    // The title sets the line height; the subtitle is asked only when there is no title. A title
    // 40 high with 2 lines gives 20.
    pzTextOLD* text = mTitle ? mTitle.get() : mSubTitle.get();
    if (!text)
        return 0.0f;
    const std::int32_t lines = text->getNumOfLines();
    return lines > 0 ? text->getHeight() / static_cast<float>(lines) : 0.0f;
}

float pzTitle::getBorderWidth() const {
    if (!mBackground || !mBackground->getBorderStroke())
        return 0.0f;
    return mBackground->getBorderStroke()->getLineWidth();
}

// Space between title and subtitle: the mean of the two fonts' leadings plus the user's offset.
// Leadings of 4 and 2 with an offset of 1 give 4. A missing title or font counts with a leading of
// 0.
float pzTitle::getSubTitleGap() const {
    if (!mSubTitle)
        return 0.0f;
    const float titleLeading = mTitle && mTitle->getFont() ? mTitle->getFont()->getLeading() : 0.0f;
    const float subLeading = mSubTitle->getFont() ? mSubTitle->getFont()->getLeading() : 0.0f;
    return (titleLeading + subLeading) * 0.5f + mSubTitleOffsetDC;
}

float pzTitle::getXShadowOffset() const {
    return mBackground && mBackground->hasShadow() ? mBackground->getShadow()->getXOffset() : 0.0f;
}

float pzTitle::getYShadowOffset() const {
    return mBackground && mBackground->hasShadow() ? mBackground->getShadow()->getYOffset() : 0.0f;
}

// Relative margins are percentages of the line height: a margin of 25 at a line height of 20 gives
// 5. The result is rounded to a whole number. setUpDimension, setLeft and setTop all use it, so
// the size and the text positions agree.
float pzTitle::getMargin(std::int32_t side) {
    const float scale = mUseRelativeMargins ? getLineHeight() * 0.01f : 1.0f;
    return static_cast<float>(pzMath::roundToShort(scale * mMargins[static_cast<std::size_t>(side)]));
}

// Placement -------------------------------------------------------------------------------------

void pzTitle::setUpDimension() {
    const float wT = widthOf(mTitle.get());
    const float hT = heightOf(mTitle.get());
    const float wS = widthOf(mSubTitle.get());
    const float hS = heightOf(mSubTitle.get());
    float w = pzMath::max(wT, wS);
    float h = getSubTitleGap() + (hT + hS);
    if (mBackground) {
        // One border width covers the two inner halves, as the stroke is centred on the path;
        // getRoom adds the outer halves.
        const float bw = getBorderWidth();
        w = w + (bw + (getMargin(0) + getMargin(2)));
        h = h + (bw + (getMargin(1) + getMargin(3)));
        mBackground->setWidth(w);
        mBackground->setHeight(h);
    }
    setWidth(w);
    setHeight(h);
}

void pzTitle::setLeft(float x) {
    const float wT = widthOf(mTitle.get());
    const float wS = widthOf(mSubTitle.get());
    // The right edge must move before the left one is overwritten, since the shift is taken from
    // the old left edge. This keeps the width.
    mBounds[2] = mBounds[2] + (x - mBounds[0]);
    mBounds[0] = x;
    if (mBackground) {
        mBackground->setLeft(x);
        // From here on x is where the wider text starts: inside the inner half of the border and
        // the left margin.
        x = getMargin(0) + (x + getBorderWidth() * 0.5f);
    }
    if (mTitle)
        mTitle->setLeft(alignedStart(x, wT, wS, mTitleAlignment));
    if (mSubTitle)
        mSubTitle->setLeft(alignedStart(x, wS, wT, mTitleAlignment));
}

void pzTitle::setTop(float y) {
    const float hT = heightOf(mTitle.get());
    mBounds[3] = mBounds[3] + (y - mBounds[1]);
    mBounds[1] = y;
    if (mBackground) {
        mBackground->setTop(y);
        y = getMargin(1) + (y + getBorderWidth() * 0.5f);
    }
    if (mTitle)
        mTitle->setTop(y);
    // The subtitle hangs below the title's height plus the gap, matching the height summed in
    // setUpDimension. Without a title hT is 0.
    if (mSubTitle)
        mSubTitle->setTop(getSubTitleGap() + (hT + y));
}

// mBounds describes the path, while the room is what the block covers on the chart. A path width
// of 211 with a border of 1 and a shadow offset of 3 or -3 needs 215.
void pzTitle::getRoom(float* width, float* height) {
    const float bw = getBorderWidth();
    *width = (bw + getWidth()) + pzMath::abs(getXShadowOffset());
    *height = (bw + getHeight()) + pzMath::abs(getYShadowOffset());
}

void pzTitle::placeRoomAt(float x, float y, bool roundToWhole) {
    const float hb = getBorderWidth() * 0.5f;
    const float sx = getXShadowOffset();
    const float sy = getYShadowOffset();
    x = x + hb;
    y = y + hb;
    // A shadow to the left or above takes up the start of the room, so the path moves over by its
    // reach; one to the right or below needs no shift. With x = 10, a border of 2 and a shadow
    // offset of -3 the path starts at 14.
    if (sx < 0.0f)
        x = x - sx;
    if (sy < 0.0f)
        y = y - sy;
    // Rounded last, so that the path position itself is whole and not just the room's corner.
    if (roundToWhole) {
        x = pzMath::round(x);
        y = pzMath::round(y);
    }
    setLeft(x);
    setTop(y);
}

// Places the block within the area and cuts its room off the free rectangle, so that what is
// placed next does not cover it. A corner location cuts both a side and the top or bottom.
void pzTitle::setUpPositionInside(const float* area, float* free) {
    float w = 0.0f, h = 0.0f;
    getRoom(&w, &h);
    const Side hs = horizontalSide(mLocation);
    const Side vs = verticalSide(mLocation);
    // A user-defined location counts from the area's top-left corner and reserves nothing.
    if (hs == Side::kUser) {
        placeRoomAt(area[0] + mXOffsetDC, area[1] + mYOffsetDC, false);
        return;
    }
    // Near and far edges come from what is still free, but centring uses the whole area, so blocks
    // placed earlier don't push the middle aside. Both coordinates are worked out before free
    // changes below, or a far block would be moved by its size twice. The offsets shift only the
    // block, not the space reserved for it.
    const float x = (hs == Side::kNear ? free[0] : hs == Side::kFar ? free[2] - w : centerX(area) - w * 0.5f) + mXOffsetDC;
    const float y = (vs == Side::kNear ? free[1] : vs == Side::kFar ? free[3] - h : centerY(area) - h * 0.5f) + mYOffsetDC;
    if (hs == Side::kNear)
        free[0] += w;
    if (hs == Side::kFar)
        free[2] -= w;
    if (vs == Side::kNear)
        free[1] += h;
    if (vs == Side::kFar)
        free[3] -= h;
    placeRoomAt(x, y, false);
}

// Works like setUpPositionInside, but centres on the free rectangle, adds a gap to the space it
// cuts off and rounds the position. With free starting at 0, a room 50 high and a top gap of 5, a
// block at the top leaves free starting at 55.
void pzTitle::setUpPositionOutside1(const float* anchor, const float* gaps, float* free) {
    float w = 0.0f, h = 0.0f;
    getRoom(&w, &h);
    const Side hs = horizontalSide(mLocation);
    const Side vs = verticalSide(mLocation);
    if (hs == Side::kUser) {
        placeRoomAt(anchor[0] + mXOffsetDC, anchor[1] + mYOffsetDC, true);
        return;
    }
    // Taken before free is cut, so the centre is that of the rectangle as passed in.
    const float cx = centerX(free);
    const float cy = centerY(free);
    const float x = (hs == Side::kNear ? free[0] : hs == Side::kFar ? free[2] - w : cx - w * 0.5f) + mXOffsetDC;
    const float y = (vs == Side::kNear ? free[1] : vs == Side::kFar ? free[3] - h : cy - h * 0.5f) + mYOffsetDC;
    if (hs == Side::kNear)
        free[0] += w + gaps[0];
    if (hs == Side::kFar)
        free[2] -= w + gaps[2];
    if (vs == Side::kNear)
        free[1] += h + gaps[1];
    if (vs == Side::kFar)
        free[3] -= h + gaps[3];
    placeRoomAt(x, y, true);
}

// Puts the block against the outside of the outer rectangle and grows that rectangle around it, so
// the next block lands further out. With outer's top at 40 and a room 30 high, a top block starts
// at 10, which is also the new top. Centring follows the area instead, which stays fixed while
// outer grows.
void pzTitle::setUpPositionOutside2(const float* area, const float* anchor, float* outer) {
    float w = 0.0f, h = 0.0f;
    getRoom(&w, &h);
    const Side hs = horizontalSide(mLocation);
    const Side vs = verticalSide(mLocation);
    if (hs == Side::kUser) {
        placeRoomAt(anchor[0] + mXOffsetDC, anchor[1] + mYOffsetDC, false);
        return;
    }
    const float x = (hs == Side::kNear ? outer[0] - w : hs == Side::kFar ? outer[2] : centerX(area) - w * 0.5f) + mXOffsetDC;
    const float y = (vs == Side::kNear ? outer[1] - h : vs == Side::kFar ? outer[3] : centerY(area) - h * 0.5f) + mYOffsetDC;
    if (hs == Side::kNear)
        outer[0] -= w;
    if (hs == Side::kFar)
        outer[2] += w;
    if (vs == Side::kNear)
        outer[1] -= h;
    if (vs == Side::kFar)
        outer[3] += h;
    placeRoomAt(x, y, false);
}

// Re-centres the block on the final plot rectangle. The block's bounds already hold path
// positions, so a kept coordinate stays as it is and only a re-centred one is computed
// from the room (instead of shifting both by the border and shadow once more).
void pzTitle::fineTunePosition(const float* rect) {
    float x = getLeft();
    float y = getTop();
    // Inside blocks keep their position. For the others, each axis is re-centred only if its
    // location is in the middle.
    if (!mDoPlaceInside) {
        const Side hs = horizontalSide(mLocation);
        const Side vs = verticalSide(mLocation);
        const float hb = getBorderWidth() * 0.5f;
        const float sx = getXShadowOffset();
        const float sy = getYShadowOffset();
        float w = 0.0f, h = 0.0f;
        getRoom(&w, &h);
        // The same border and shadow shift as in placeRoomAt: for a centre of 200, a room of 100,
        // a border of 2 and a shadow offset of -4, x becomes 150 + 1 + 4 = 155.
        if (hs == Side::kMiddle && vs != Side::kUser)
            x = (centerX(rect) - w * 0.5f) + mXOffsetDC + hb - (sx < 0.0f ? sx : 0.0f);
        if (vs == Side::kMiddle && hs != Side::kUser)
            y = (centerY(rect) - h * 0.5f) + mYOffsetDC + hb - (sy < 0.0f ? sy : 0.0f);
    }
    setLeft(x);
    setTop(y);
}

// Writes only in debug mode. The depth limits the nesting: a depth of 2 hands 1 to the parts and
// the base class, and 0 writes nothing here.
void pzTitle::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzTitle");
    pzLogFile::write("bool  doPlaceInside:      ", mDoPlaceInside);
    pzLogFile::write("short location:           ", mLocation);
    pzLogFile::write("float xOffsetDC:          ", mXOffsetDC);
    pzLogFile::write("float yOffsetDC:          ", mYOffsetDC);
    pzLogFile::write("short titleAlignment:     ", mTitleAlignment);
    pzLogFile::write("float subTitleOffsetDC:   ", mSubTitleOffsetDC);
    pzLogFile::write("float margins[4]:         ", mMargins[0], mMargins[1], mMargins[2], mMargins[3]);
    pzLogFile::write("bool  useRelativeMargins: ", mUseRelativeMargins);
    pzLogFile::write("float bounds[4]:          ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    pzLogFile::write("bool  doRecalcBounds:     ", mDoRecalcBounds);
    const auto childDepth = static_cast<std::int16_t>(depth - 1);
    if (mTitle)
        mTitle->dump(childDepth, scope.getPath());
    if (mSubTitle)
        mSubTitle->dump(childDepth, scope.getPath());
    if (mBackground)
        mBackground->dump(childDepth, scope.getPath());
    pzGObjectOLD::dump(childDepth, scope.getPath());
}
