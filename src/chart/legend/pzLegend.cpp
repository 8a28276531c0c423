/*
 * Holds a chart legend: its texts, the items made from them, an optional background path, and the
 * layout settings that scripts change through assign(). The texts come first, from addText(),
 * assignTexts() or setUpTexts(); createItems() then turns them into items using the current marker
 * settings and reference text, and setUpLayer() puts background and items into a layer. Failures
 * do not leave as exceptions except from the constructors: they are stored as this object's error,
 * and isPartError() copies errors up from the parts. Moving or turning the parts sets
 * mDoRecalcBounds, and the bounds queries call refreshBounds() before reading mBounds.
 */
#include "chart/legend/pzLegend.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/legend/pzLegendItem.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzObjectPick.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzDevice_OLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzLimits.h"
#include "script/pzLocalization.h"
#include "settings/pzUserSettings.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzRect.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

using Trelvin::pzMath;

// setDefaults() can only report failure through the error state, so the constructor turns that
// into an exception and no legend without its reference text comes into being here.
pzLegend::pzLegend(const pzUserSettings* settings) : pzGObjectOLD(settings) {
    mLanguageID = settings ? settings->getLanguageID() : 0;
    setDefaults();
    if (isError())
        throw std::runtime_error("pzLegend: no defaults");
}

// A null source is accepted and gives a legend with default settings, because set() treats null
// that way.
pzLegend::pzLegend(const pzLegend* other) : pzGObjectOLD(other ? other->getUserSettings() : nullptr) {
    set(other);
    if (isError())
        throw std::runtime_error("pzLegend: copy failed");
}

pzLegend::~pzLegend() = default;

// The catch blocks here take any std::exception, so this error code also covers exceptions other
// than a failed allocation. The site suffix tells which method and which overload it was.
void pzLegend::outOfMemory(const wchar_t* site) { setError(pzError::kOutOfMemory, std::wstring(kClassName) + site); }

std::int32_t pzLegend::getID() const { return pzGObjectOLD::kLegend; }

// Leaves the legend without texts, items or background; only the reference text is made anew. If
// that fails, the method returns early and the plain settings keep their earlier values.
void pzLegend::setDefaults() {
    mRowHeightsDC.clear();
    mColumnWidthsDC.clear();
    deleteReferenceText();
    mTexts.clear();
    deleteItems();
    deleteBackground();
    createReferenceText();
    if (isError())
        return;
    mLanguageID = getUserSettings() ? getUserSettings()->getLanguageID() : 0;
    mDoPlaceInside = kDefaultDoPlaceInside;
    mLocation = kDefaultLocation;
    mXOffsetDC = kDefaultXOffsetDC;
    mYOffsetDC = kDefaultYOffsetDC;
    mNumOfRows = kDefaultNumOfRows;
    mNumOfColumns = kDefaultNumOfColumns;
    mDoArrangeColumnByColumn = mDoArrangeReversed = false;
    mUseEquidstantColumnWidths = mUseEquidstantRowHeights = mDoCenterIfIncomplete = false;
    mMarkerType = kDefaultMarkerType;
    mMarkerShape = kDefaultMarkerShape;
    mMarkerWidthDC = kDefaultMarkerWidthDC;
    mMarkerHeightDC = kDefaultMarkerHeightDC;
    mTextLocation = kDefaultTextLocation;
    mMarkerGap = kDefaultMarkerGap;
    mRowGap = kDefaultRowGap;
    mColumnGap = kDefaultColumnGap;
    mUseRelativeMarkerGap = mUseRelativeRowGap = mUseRelativeColumnGap = mUseRelativeMargins = false;
    mMargins = {kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin};
    mBounds = {0.0f, 0.0f, 0.0f, 0.0f};
    mDoRecalcBounds = true;
}

// Copies settings, reference text and background, but not texts or items: this legend's own are
// dropped and have to be supplied again, followed by createItems().
void pzLegend::set(const pzLegend* other) {
    if (!other) {
        setDefaults();
        return;
    }
    // This must come before the clearing below, which would otherwise destroy the parts that are
    // about to be copied.
    if (other == this)
        return;
    mRowHeightsDC.clear();
    mColumnWidthsDC.clear();
    mTexts.clear();
    deleteReferenceText();
    deleteItems();
    deleteBackground();
    setUserSettings(other->getUserSettings());
    // A source in error passes on its error instead of its contents, so this legend ends up
    // without parts and with its previous layout settings.
    if (other->isError()) {
        setError(other->getError());
        return;
    }
    if (other->mReferenceText)
        createReferenceText(other->mReferenceText.get());
    if (!isError() && other->mBackground)
        createBackground(other->mBackground.get());
    if (isError())
        return;
    mLanguageID = other->mLanguageID;
    mDoPlaceInside = other->mDoPlaceInside;
    mLocation = other->mLocation;
    mXOffsetDC = other->mXOffsetDC;
    mYOffsetDC = other->mYOffsetDC;
    mNumOfRows = other->mNumOfRows;
    mNumOfColumns = other->mNumOfColumns;
    mDoArrangeColumnByColumn = other->mDoArrangeColumnByColumn;
    mDoArrangeReversed = other->mDoArrangeReversed;
    mUseEquidstantColumnWidths = other->mUseEquidstantColumnWidths;
    mUseEquidstantRowHeights = other->mUseEquidstantRowHeights;
    mDoCenterIfIncomplete = other->mDoCenterIfIncomplete;
    mMarkerType = other->mMarkerType;
    mMarkerShape = other->mMarkerShape;
    mMarkerWidthDC = other->mMarkerWidthDC;
    mMarkerHeightDC = other->mMarkerHeightDC;
    mTextLocation = other->mTextLocation;
    mRowGap = other->mRowGap;
    mColumnGap = other->mColumnGap;
    mMarkerGap = other->mMarkerGap;
    mUseRelativeRowGap = other->mUseRelativeRowGap;
    mUseRelativeColumnGap = other->mUseRelativeColumnGap;
    mUseRelativeMarkerGap = other->mUseRelativeMarkerGap;
    mMargins = other->mMargins;
    mUseRelativeMargins = other->mUseRelativeMargins;
    mRowHeightsDC = other->mRowHeightsDC;
    mColumnWidthsDC = other->mColumnWidthsDC;
}

// Parts.

void pzLegend::createReferenceText() {
    deleteReferenceText();
    try {
        mReferenceText = std::make_unique<pzTextOLD>(getUserSettings());
    } catch (const std::exception&) {
        outOfMemory(L"/createReferenceText/1");
    }
}

// Null means no reference text. The argument must not be this legend's own text, since that is
// deleted before the copy is made.
void pzLegend::createReferenceText(const pzTextOLD* text) {
    deleteReferenceText();
    if (!text)
        return;
    try {
        mReferenceText = std::make_unique<pzTextOLD>(text);
    } catch (const std::exception&) {
        outOfMemory(L"/createReferenceText/2");
    }
}

void pzLegend::deleteReferenceText() { mReferenceText.reset(); }

// The path is completed in a local pointer and moved into mBackground last, so a failure on the
// way leaves no background rather than a half-styled one.
void pzLegend::createBackground() {
    deleteBackground();
    try {
        auto background = std::make_unique<pzPath2DOLD>(getUserSettings(), 5);
        background->addRect();
        const pzBasicStroke stroke(kDefaultBackgroundBorderWidth);
        const pzBasicPaint border(static_cast<std::int16_t>(4), kDefaultBackgroundBorderColor,
                                  kDefaultBackgroundBorderPattern);
        const pzBasicPaint fill(static_cast<std::int16_t>(4), kDefaultBackgroundFillColor,
                                kDefaultBackgroundFillPattern);
        background->setBorderStroke(&stroke);
        background->setBorderPaint(&border);
        background->setFillPaint(&fill);
        mBackground = std::move(background);
    } catch (const std::exception&) {
        outOfMemory(L"/createBackground/1");
    }
}

void pzLegend::createBackground(const pzPath2DOLD* path) {
    deleteBackground();
    if (!path)
        return;
    try {
        mBackground = std::make_unique<pzPath2DOLD>(path);
    } catch (const std::exception&) {
        outOfMemory(L"/createBackground/2");
    }
}

void pzLegend::deleteBackground() { mBackground.reset(); }

// The border width and the shadow offsets below are 0 when the background or the part in question
// is absent, so callers can add them in without testing.
float pzLegend::getBorderWidth() const {
    if (!mBackground || !mBackground->getBorderStroke())
        return 0.0f;
    return mBackground->getBorderStroke()->getLineWidth();
}

float pzLegend::getXShadowOffset() const {
    return mBackground && mBackground->hasShadow() ? mBackground->getShadow()->getXOffset() : 0.0f;
}

float pzLegend::getYShadowOffset() const {
    return mBackground && mBackground->hasShadow() ? mBackground->getShadow()->getYOffset() : 0.0f;
}

// Serves as the 100 percent mark for relative gaps and margins. Without a reference text or font
// it is 0, which makes those gaps 0 too.
float pzLegend::getLineHeight() const {
    return mReferenceText && mReferenceText->getFont() ? mReferenceText->getFont()->getStringHeight() : 0.0f;
}

void pzLegend::getMargins(float* out) const {
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = mMargins[i];
}

// Expects four values in the order left, top, right, bottom, which is also the index order of
// mMargins.
void pzLegend::setMargins(const float* margins) { setMargins(margins[0], margins[1], margins[2], margins[3]); }

void pzLegend::setMargins(float left, float top, float right, float bottom) { mMargins = {left, top, right, bottom}; }

// Texts and items.

std::wstring pzLegend::getNthDefaultText(std::int32_t n) const {
    // Language index 1 selects the second default text; any other index falls back to the first.
    // Numbers count from 1, so n = 0 ends in "1", and the 64-bit sum cannot overflow for the
    // largest n.
    const auto index = static_cast<std::size_t>(pzLocalization::getLanguageIndex(mLanguageID) == 1 ? 1 : 0);
    return std::wstring(kDefaultText[index]) + std::to_wstring(static_cast<std::int64_t>(n) + 1);
}

void pzLegend::addText(const std::wstring& text) {
    try {
        mTexts.push_back(text);
    } catch (const std::exception&) {
        outOfMemory(L"/addText/1");
    }
}

// Expects one flag per legend entry and brings the texts to that number before dropping the
// entries flagged 1. Afterwards the texts no longer line up with the flags, so a second call with
// the same flags would pair them differently.
void pzLegend::setUpTexts(const std::vector<std::int16_t>& flags) {
    try {
        const std::size_t n = flags.size();
        if (mTexts.size() > n)
            mTexts.resize(n);
        // Defaults are filled in before the filtering, so they keep the number of their original
        // position: one text "a" with flags 0, 1, 0 leaves "a" and the default text numbered 3.
        for (std::size_t i = mTexts.size(); i < n; ++i)
            mTexts.push_back(getNthDefaultText(static_cast<std::int32_t>(i)));
        std::vector<std::wstring> shown;
        for (std::size_t i = 0; i < n; ++i)
            if (flags[i] != 1)
                shown.push_back(std::move(mTexts[i]));
        mTexts = std::move(shown);
    } catch (const std::exception&) {
        outOfMemory(L"/setUpTexts/1");
    }
}

void pzLegend::deleteItems() { mItems.clear(); }

// Has to run again after a change to the texts, the marker settings, the marker gap or the
// reference text, because existing items were built from the earlier values. On an exception the
// items finished so far stay in the list.
void pzLegend::createItems() {
    deleteItems();
    try {
        const float gap = getMarkerGapDC();
        // A working copy receives each string in turn, so the reference text keeps its own string.
        auto work = mReferenceText ? std::make_unique<pzTextOLD>(mReferenceText.get())
                                   : std::make_unique<pzTextOLD>(getUserSettings());
        for (const std::wstring& text : mTexts) {
            work->setString(text);
            auto item = std::make_unique<pzLegendStandardItem>(getUserSettings(), mMarkerType, mMarkerShape,
                                                               mMarkerWidthDC, mMarkerHeightDC, gap, mTextLocation);
            item->setText(*work);
            mItems.push_back(std::move(item));
        }
    } catch (const std::exception&) {
        outOfMemory(L"/createItems/1");
    }
}

pzLegendItem* pzLegend::getNthItem(std::int32_t n) const {
    if (mItems.empty())
        return nullptr;
    // Indices past the end wrap round: with three items, n = 4 gives item 1. The test above keeps
    // the divisor from being zero.
    return mItems[static_cast<std::uint32_t>(n) % mItems.size()].get();
}

// Gaps.

float pzLegend::getMarkerGapDC() const {
    // A relative gap is a percentage of the line height: a height of 12 and a gap of 50 give 6.
    // The row and column gaps work the same way, each with its own flag.
    return mUseRelativeMarkerGap ? static_cast<float>(getLineHeight() * 0.01 * mMarkerGap) : mMarkerGap;
}

float pzLegend::getRowGapDC() const {
    return mUseRelativeRowGap ? static_cast<float>(getLineHeight() * 0.01 * mRowGap) : mRowGap;
}

float pzLegend::getColumnGapDC() const {
    return mUseRelativeColumnGap ? static_cast<float>(getLineHeight() * 0.01 * mColumnGap) : mColumnGap;
}

// Margins only count when there is a background; side runs from 0 for left to 3 for bottom. The
// result is rounded in both modes: with a line height of 20, a relative margin of 25 gives 5.
float pzLegend::getMarginDC(int side) const {
    if (!mBackground)
        return 0.0f;
    const float factor = mUseRelativeMargins ? (mReferenceText ? getLineHeight() * 0.01f : 0.0f) : 1.0f;
    return pzMath::roundToShort(factor * mMargins[static_cast<std::size_t>(side)]);
}

// Script calls.

void pzLegend::assign(pzAssign* call) {
    // Each branch reads its arguments from the call's current argument offset. Functions not
    // listed here change nothing.
    switch (call->getFnIndex()) {
    case pzFunction::kLegendTexts:
        assignTexts(call);
        break;
    case pzFunction::kLegendStyle:
        assignStyle(call);
        break;
    case pzFunction::kLegendBackground:
        assignBackground(call);
        break;
    case pzFunction::kLegendBackgroundOptions:
        assignBackgroundOptions(call);
        break;
    case pzFunction::kLegendOptions:
        assignOptions(call);
        break;
    default:
        break;
    }
}

void pzLegend::assignOptions(pzAssign* call) {
    const std::int32_t k = call->getArgumentOffset();
    // The list at k + 4 may be short or absent, and entries it lacks are not written below.
    // Resetting first keeps values of an earlier call from showing through.
    mNumOfRows = kDefaultNumOfRows;
    mNumOfColumns = kDefaultNumOfColumns;
    mDoArrangeColumnByColumn = mDoArrangeReversed = false;
    mUseEquidstantColumnWidths = mUseEquidstantRowHeights = mDoCenterIfIncomplete = false;
    mLocation = call->getShort(k, kDefaultLocation);
    mDoPlaceInside = call->getBoolean(k + 1, false);
    mXOffsetDC = call->getFloat(k + 2, 0.0f);
    mYOffsetDC = call->getFloat(k + 3, 0.0f);
    const std::int32_t n = call->getNumOfItems(k + 4);
    if (n > 0)
        mNumOfRows = call->getNthLong(k + 4, 0);
    if (n > 1)
        mNumOfColumns = call->getNthLong(k + 4, 1);
    // The order must match items 2 to 6 of the list. With n = 4 only the first two flags are set;
    // the bound of 7 keeps surplus items from running past the array.
    bool* flags[] = {&mDoArrangeColumnByColumn, &mDoArrangeReversed, &mUseEquidstantColumnWidths,
                     &mUseEquidstantRowHeights, &mDoCenterIfIncomplete};
    for (std::int32_t i = 2; i < n && i < 7; ++i)
        *flags[i - 2] = call->getNthBoolean(k + 4, i);
    mMarkerType = call->getShort(k + 5, 0);
    mMarkerWidthDC = call->getFloat(k + 6, kDefaultMarkerWidthDC);
    mMarkerHeightDC = call->getFloat(k + 7, kDefaultMarkerHeightDC);
    // The three gaps are stored as given. The flags that make them relative are not touched here,
    // so they are read in whichever mode is already set.
    mMarkerGap = call->getFloat(k + 8, kDefaultMarkerGap);
    mRowGap = call->getFloat(k + 9, kDefaultRowGap);
    mColumnGap = call->getFloat(k + 10, kDefaultColumnGap);
    mTextLocation = call->getShort(k + 11, kDefaultTextLocation);
    mMarkerShape = call->getShort(k + 12, kDefaultMarkerShape);
}

void pzLegend::assignStyle(pzAssign* call) {
    const std::int32_t k = call->getArgumentOffset();
    if (!mReferenceText) {
        createReferenceText();
        if (isError())
            return;
    }
    mReferenceText->assign(call);
    if (isPartError(mReferenceText.get()))
        return;
    // Style and alignment left empty take the legend's own defaults. This has to follow the
    // reference text's assign() so that those defaults have the last word.
    if (call->isEmpty(k + 2) && mReferenceText->getFont())
        mReferenceText->getFont()->setStyle(kDefaultTextStyle);
    if (call->isEmpty(k + 4))
        mReferenceText->setHAlignment(kDefaultTextAlignment);
}

// Replaces the whole list. An empty argument still takes a place and gets the default text for its
// position, so an empty second argument yields the one numbered 2.
void pzLegend::assignTexts(pzAssign* call) {
    const std::int32_t k = call->getArgumentOffset();
    mTexts.clear();
    for (std::int32_t i = 0; k + i < call->getNumOfArguments() && !isError(); ++i)
        addText(call->isEmpty(k + i) ? getNthDefaultText(i) : call->getString(k + i));
}

void pzLegend::assignBackground(pzAssign* call) {
    // Starting from a fresh background discards an outline chosen earlier through
    // assignBackgroundOptions(), so that call has to come second.
    createBackground();
    if (isError())
        return;
    mBackground->assignFillPaint(call);
    if (isPartError(mBackground.get()))
        return;
    // The offset moves on by what each part has consumed: fill at 0, border stroke at 2, border
    // paint at 3, shadow at 5. This is why the shadow needs more than five arguments. The call
    // keeps the moved offset afterwards.
    call->moveArgumentOffset(2);
    mBackground->assignBorderStroke(call);
    if (isPartError(mBackground.get()))
        return;
    call->moveArgumentOffset(1);
    mBackground->assignBorderPaint(call);
    if (isPartError(mBackground.get()))
        return;
    if (call->getNumOfArguments() > 5) {
        call->moveArgumentOffset(2);
        mBackground->assignShadow(call);
        if (isPartError(mBackground.get()))
            return;
    }
    mDoRecalcBounds = true;
}

void pzLegend::assignBackgroundOptions(pzAssign* call) {
    const std::int32_t k = call->getArgumentOffset();
    if (!mBackground) {
        createBackground();
        if (isError())
            return;
    }
    if (!call->isEmpty(k)) {
        const std::int32_t n = call->getNumOfItems(k);
        auto at = [&](std::int32_t i) { return call->getNthFloat(k, i); };
        // The first item says whether margins are relative; the rest are one value for all sides,
        // a horizontal and a vertical one, or all four. Items true, 10, 20 give left and right 10,
        // top and bottom 20. Lists of other lengths leave the margins alone.
        if (n == 2 || n == 3 || n == 5)
            mUseRelativeMargins = call->getNthBoolean(k, 0);
        if (n == 2)
            mMargins = {at(1), at(1), at(1), at(1)};
        else if (n == 3)
            mMargins = {at(1), at(2), at(1), at(2)};
        else if (n == 5)
            mMargins = {at(1), at(2), at(3), at(4)};
    }
    if (!call->isEmpty(k + 1)) {
        // This is the path's own reset(), called through the pointer, not the smart pointer's: the
        // background object must survive because the new outline is added to it below.
        mBackground->reset();
        const std::int32_t p = k + 2;
        const bool noParameters = call->isEmpty(p);
        const std::int32_t count = call->getNumOfItems(p);
        switch (call->getShort(k + 1)) {
        case pzGObject2D::kShapeRect:
            mBackground->addRect();
            break;
        case pzGObject2D::kShapeOval:
            mBackground->addOval();
            break;
        case pzGObject2D::kShapeRoundRect:
            // A single parameter serves for both corner values; a second one sets them separately.
            if (noParameters)
                mBackground->addRoundRect();
            else
                mBackground->addRoundRect(0.0f, 0.0f, 100.0f, 100.0f, call->getNthFloat(p, 0),
                                          call->getNthFloat(p, count > 1 ? 1 : 0));
            break;
        case pzGObject2D::kShapeDiamond:
            mBackground->addMultigon(4, 0.0f);
            break;
        case pzGObject2D::kShapeHexagon:
            mBackground->addMultigon(6, static_cast<float>(pzMath::kPi100 / 6.0));
            break;
        case pzGObject2D::kShapeOctagon:
            mBackground->addMultigon(8, static_cast<float>(pzMath::kPi100 * 0.125));
            break;
        case pzGObject2D::kShapeMultigon: {
            // Without parameters the shape is a triangle. The optional second parameter is the
            // starting angle in degrees, so 90 is passed on as a quarter turn in radians.
            const std::int32_t corners = noParameters || count < 1 ? 3 : call->getNthShort(p, 0);
            const float start = !noParameters && count > 1 ? pzMath::degToRad(call->getNthFloat(p, 1)) : 0.0f;
            mBackground->addMultigon(corners, start);
            break;
        }
        default:
            break;   // an empty background draws nothing
        }
    }
    mDoRecalcBounds = true;
}

// Returns true when the caller has to stop, having already taken over the part's error. A null
// part counts as free of errors.
bool pzLegend::isPartError(const pzErrorOwner* part) {
    if (!part || !part->isError())
        return false;
    setError(part->getError());
    return true;
}

// Layer.

void pzLegend::setUpLayer(pzLayerManager* layers) {
    // A legend with no items adds nothing at all, not even its background.
    if (getNumOfItems() < 1)
        return;
    try {
        pzLayer layer(pzLayer::kLegend, layers->getCurrentClipRect());
        if (mBackground) {
            layer.addPath(*mBackground);
            if (isPartError(&layer))
                return;
        }
        // The items laid out: as many as there are texts, the last ones when reversed.
        const std::size_t count = std::min(mTexts.size(), mItems.size());
        // With five items and three texts, reversed order takes items 2 to 4 and normal order
        // items 0 to 2. Because count is the smaller of the two sizes, the index stays in range
        // even if texts were added after createItems().
        const std::size_t first = mDoArrangeReversed ? mItems.size() - count : 0;
        for (std::size_t i = first; i < first + count; ++i) {
            mItems[i]->addToLayer(layer);
            if (isPartError(&layer))
                return;
        }
        if (layer.isEmpty())
            return;
        // The manager is checked after the layer is added, since a failure there would otherwise
        // not show on the legend.
        layers->addLayer(layer);
        if (layers->isError())
            setError(layers->getError());
    } catch (const std::exception&) {
        outOfMemory(L"/setUpLayer/1");
    }
}

// Bounds and transforms.

void pzLegend::calculateBounds() {
    // An inverted rectangle is the neutral start for the unions: the first item's bounds replace
    // it completely. With neither background nor items it stays inverted, and contains() then
    // finds no point inside.
    mBounds = {pzLimits::kMaxFloatValue, pzLimits::kMaxFloatValue, -pzLimits::kMaxFloatValue,
               -pzLimits::kMaxFloatValue};
    // A background alone determines the bounds, so items reaching beyond it are not counted.
    if (mBackground) {
        mBackground->getBounds(mBounds.data());
    } else {
        float part[4];
        for (const auto& item : mItems) {
            item->getBounds(part);
            pzRect::unionRect(mBounds.data(), part, mBounds.data());
        }
    }
    // The selection knobs follow the bounds here, which is why drawSelectionKnobs() refreshes the
    // bounds before drawing.
    if (getSelectionKnobs())
        getSelectionKnobs()->setRect(mBounds.data());
    mDoRecalcBounds = false;
}

float pzLegend::getLeft() {
    refreshBounds();
    return mBounds[0];
}

float pzLegend::getTop() {
    refreshBounds();
    return mBounds[1];
}

// The pointer refers to mBounds itself: it must not outlive the legend, and its values change with
// the next recalculation. The overload below fills a caller's array of four instead.
const float* pzLegend::getBounds() {
    refreshBounds();
    return mBounds.data();
}

void pzLegend::getBounds(float* out) {
    refreshBounds();
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = mBounds[i];
}

void pzLegend::getBoundsCenter(float* out) {
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

// The edges count as inside, in this and in both rectangle overloads.
bool pzLegend::contains(float x, float y) {
    refreshBounds();
    return mBounds[0] <= x && x <= mBounds[2] && mBounds[1] <= y && y <= mBounds[3];
}

// r holds left, top, right, bottom and must lie inside entirely; overlapping is not enough.
bool pzLegend::contains(const float* r) {
    refreshBounds();
    return r[0] >= mBounds[0] && r[2] <= mBounds[2] && r[1] >= mBounds[1] && r[3] <= mBounds[3];
}

// Here w and h are extents: x = 10 with w = 5 needs a right bound of at least 15.
bool pzLegend::contains(float x, float y, float w, float h) {
    refreshBounds();
    return x >= mBounds[0] && x + w <= mBounds[2] && y >= mBounds[1] && y + h <= mBounds[3];
}

// Reports the legend as picked when its bounds pass specs->contains() and the cursor lies within
// them. The specs are written only on success, so after false the caller can go on to test other
// objects with them.
bool pzLegend::getSpecs(pzObjectSpecs* specs) {
    refreshBounds();
    if (!specs || !specs->contains(mBounds.data()) || !contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(static_cast<std::int16_t>(getID()));
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

void pzLegend::drawSelectionKnobs(pzDevice_OLD* device) {
    if (!device || !getIsVisible())
        return;
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// A template because items and background have different types, which the generic lambdas below
// accept alike. The reference text is left out, as it only supplies fonts and sizes. Marking the
// bounds stale at the end spares each transform from doing so.
template <class Visit>
void pzLegend::forEachPart(Visit visit) {
    for (auto& item : mItems)
        visit(*item);
    if (mBackground)
        visit(*mBackground);
    mDoRecalcBounds = true;
}

void pzLegend::transform(const pzTransform2DOLD* t) {
    forEachPart([&](auto& part) { part.transform(t); });
}

void pzLegend::translate(float dx, float dy) {
    forEachPart([&](auto& part) { part.translate(dx, dy); });
}

void pzLegend::translate(float d, bool horizontal) {
    forEachPart([&](auto& part) { part.translate(d, horizontal); });
}

// An angle that doRotate() turns down leaves the parts untouched and the cached bounds valid.
void pzLegend::rotate(float angle, float cx, float cy) {
    if (doRotate(angle))
        forEachPart([&](auto& part) { part.rotate(angle, cx, cy); });
}

// No centre is passed on, so the point to turn about is left to each part; the overload above
// turns them all about one common point.
void pzLegend::rotate(float angle) {
    if (doRotate(angle))
        forEachPart([&](auto& part) { part.rotate(angle); });
}

void pzLegend::flip(std::int16_t kind, float cx, float cy) {
    forEachPart([&](auto& part) { part.flip(kind, cx, cy); });
}

void pzLegend::flip(std::int16_t kind) {
    forEachPart([&](auto& part) { part.flip(kind); });
}

void pzLegend::dump(std::int16_t indent, const std::wstring& path) const {
    // indent is the remaining depth, not a width: with 1 the legend writes its own fields and
    // hands 0 to its parts.
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzLegend");
    pzLogFile::write("short languageID: ", mLanguageID);
    pzLogFile::write("bool  doPlaceInside: ", mDoPlaceInside);
    pzLogFile::write("short location: ", mLocation);
    pzLogFile::write("float xOffsetDC: ", mXOffsetDC);
    pzLogFile::write("float yOffsetDC: ", mYOffsetDC);
    pzLogFile::write("long  numOfRows: ", mNumOfRows);
    pzLogFile::write("long  numOfColumns: ", mNumOfColumns);
    pzLogFile::write("bool  doArrangeColumnByColumn: ", mDoArrangeColumnByColumn);
    pzLogFile::write("bool  doArrangeReversed: ", mDoArrangeReversed);
    pzLogFile::write("bool  useEquidstantColumnWidths: ", mUseEquidstantColumnWidths);
    pzLogFile::write("bool  useEquidstantRowHeights: ", mUseEquidstantRowHeights);
    pzLogFile::write("bool  doCenterIfIncomplete: ", mDoCenterIfIncomplete);
    pzLogFile::write("short markerType: ", mMarkerType);
    pzLogFile::write("short markerShape: ", mMarkerShape);
    pzLogFile::write("float markerWidthDC: ", mMarkerWidthDC);
    pzLogFile::write("float markerHeightDC: ", mMarkerHeightDC);
    pzLogFile::write("short textLocation: ", mTextLocation);
    pzLogFile::write("float rowGap: ", mRowGap);
    pzLogFile::write("float columnGap: ", mColumnGap);
    pzLogFile::write("float markerGap: ", mMarkerGap);
    pzLogFile::write("bool  useRelativeRowGap: ", mUseRelativeRowGap);
    pzLogFile::write("bool  useRelativeColumnGap: ", mUseRelativeColumnGap);
    pzLogFile::write("bool  useRelativeMarkerGap: ", mUseRelativeMarkerGap);
    pzLogFile::write("float margins[4]: ", mMargins[0], mMargins[1], mMargins[2], mMargins[3]);
    pzLogFile::write("bool  useRelativeMargins: ", mUseRelativeMargins);
    pzLogFile::write("vector<wstring> texts: ", mTexts);
    pzLogFile::write("vector<float> rowHeightsDC: ", mRowHeightsDC);
    pzLogFile::write("vector<float> columnWidthsDC: ", mColumnWidthsDC);
    // The flag is written next to the bounds because dump() is const and does not refresh them;
    // when it is set, the four values that follow may be out of date.
    pzLogFile::write("bool  doRecalcBounds: ", mDoRecalcBounds);
    pzLogFile::write("float bounds[4]: ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    const auto child = static_cast<std::int16_t>(indent - 1);
    if (mReferenceText)
        mReferenceText->dump(child, scope.getPath());
    if (mBackground)
        mBackground->dump(child, scope.getPath());
    for (const auto& item : mItems)
        item->dump(child, scope.getPath());
    pzGObjectOLD::dump(child, scope.getPath());
}
