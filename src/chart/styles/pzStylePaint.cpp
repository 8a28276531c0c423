/*
 * Turns a script's colour argument, or the paint of another style, into the one paint a style
 * record holds. setPaint chooses the kind by the source's ID and assignColor by the number of
 * items and the first item; both then go through the create methods. Those differ only in the
 * object their lambda makes, while pzBuildStylePart does the replacing and the error handling for
 * all of them. A null source or call falls back to the default paint, whose colour depends on the
 * owner's series index at that moment, so the index has to be set before a paint is built.
 */
#include "chart/styles/pzStylePaint.h"

#include "chart/styles/pzStyle.h"
#include "chart/styles/pzStylePart.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"
#include "script/pzAssign.h"

namespace {
// A colour argument of more items than a colour with alpha is a gradient array, its first
// item the gradient's kind.
constexpr std::int32_t kMaxColorItems = 4;
constexpr std::int16_t kLinearKind = 1;
constexpr std::int16_t kRadialKind = 2;
} // namespace

// Only the reference to the owner is stored, nothing is read from it, so a record can pass itself
// while it is still being constructed. There is no paint until a builder runs; get answers null
// before that.
pzStylePaint::pzStylePaint(pzStyle& owner, bool seriesColored)
    : mOwner(owner), mSeriesColored(seriesColored), className(pzStyle::kClassName) {}

// Defined here because deleting the paint through its unique_ptr needs the complete class, which
// the header only declares.
pzStylePaint::~pzStylePaint() = default;

// Series below 1 leave by the black branch, so defaultSlot is given only 1 and above. The pattern
// is passed on in both branches and does not affect the colour.
std::unique_ptr<pzBasicPaint> pzStylePaint::makeDefault(std::int16_t pattern) const {
    const std::int32_t series = mOwner.getSeriesIndex();
    if (!mSeriesColored || series < 1) {
        auto black = std::make_unique<pzBasicPaint>();
        black->setPatternIndex(pattern);
        return black;
    }
    const std::int16_t* c = pzStyle::kSeriesColors[pzStyle::defaultSlot(series, pzStyle::kNumOfSeriesColors)];
    return std::make_unique<pzBasicPaint>(std::int16_t{4}, c, pattern);
}

void pzStylePaint::createBasicPaint() {
    pzBuildStylePart(mOwner, paint, className + L"/createBasicPaint/1",
                     [this] { return makeDefault(pzBasicPaint::kNoPattern); });
}

void pzStylePaint::createBasicPaint(std::int16_t pattern) {
    pzBuildStylePart(mOwner, paint, className + L"/createBasicPaint/2",
                     [this, pattern] { return makeDefault(pattern); });
}

// The source must not be the paint held here: the builder frees that one before the copy is made.
// The same holds for the other builders that copy, and for setPaint.
void pzStylePaint::createBasicPaint(const pzBasicPaint* source) {
    if (source == nullptr)
        return createBasicPaint();
    pzBuildStylePart(mOwner, paint, className + L"/createBasicPaint/3",
                     [source] { return std::make_unique<pzBasicPaint>(source); });
}

void pzStylePaint::createBasicPaint(pzAssign* call) {
    if (call == nullptr)
        return createBasicPaint();
    pzBuildStylePart(mOwner, paint, className + L"/createBasicPaint/4",
                     [call] { return std::make_unique<pzBasicPaint>(call); });
}

void pzStylePaint::createLinearGradient(const pzLinearGradient* source) {
    if (source == nullptr)
        return createBasicPaint();
    pzBuildStylePart(mOwner, paint, className + L"/createLinearGradient/1",
                     [source] { return std::make_unique<pzLinearGradient>(source); });
}

void pzStylePaint::createLinearGradient(pzAssign* call) {
    if (call == nullptr)
        return createBasicPaint();
    pzBuildStylePart(mOwner, paint, className + L"/createLinearGradient/2",
                     [call] { return std::make_unique<pzLinearGradient>(call); });
}

void pzStylePaint::createRadialGradient(const pzRadialGradient* source) {
    if (source == nullptr)
        return createBasicPaint();
    pzBuildStylePart(mOwner, paint, className + L"/createRadialGradient/1",
                     [source] { return std::make_unique<pzRadialGradient>(source); });
}

void pzStylePaint::createRadialGradient(pzAssign* call) {
    if (call == nullptr)
        return createBasicPaint();
    pzBuildStylePart(mOwner, paint, className + L"/createRadialGradient/2",
                     [call] { return std::make_unique<pzRadialGradient>(call); });
}

void pzStylePaint::createTexturePaint(const pzTexturePaintOLD* source) {
    if (source == nullptr)
        return createBasicPaint();
    pzBuildStylePart(mOwner, paint, className + L"/createTexturePaint/1",
                     [source] { return std::make_unique<pzTexturePaintOLD>(source); });
}

// A missing paint means that the builder has already put its own error on the owner, so only a
// paint that exists is asked for one.
void pzStylePaint::createTexturePaint(pzAssign* call) {
    if (call == nullptr)
        return createBasicPaint();
    pzBuildStylePart(mOwner, paint, className + L"/createTexturePaint/2",
                     [call] { return std::make_unique<pzTexturePaintOLD>(call); });
    // A picture that cannot be read is the script's error, not a silent blank paint.
    if (paint != nullptr && paint->isError())
        mOwner.setError(paint->getError());
}

void pzStylePaint::setPaint(const pzPaintOLD* source) {
    if (source == nullptr)
        return createBasicPaint();
    // The casts are unchecked and rely on getID naming the real class, so a new paint class needs
    // its own ID and case.
    switch (source->getID()) {
    case pzPaintOLD::kBasic:
        return createBasicPaint(static_cast<const pzBasicPaint*>(source));
    case pzPaintOLD::kLinearGradient:
        return createLinearGradient(static_cast<const pzLinearGradient*>(source));
    case pzPaintOLD::kRadialGradient:
        return createRadialGradient(static_cast<const pzRadialGradient*>(source));
    case pzPaintOLD::kTexture:
        return createTexturePaint(static_cast<const pzTexturePaintOLD*>(source));
    default:
        // An unknown kind leaves no paint at all, unlike a null source, so get answers null
        // afterwards.
        paint.reset();
        return;
    }
}

// An error the owner already holds is kept, and the paint's error is copied only when there is
// none. p serves to choose the kind; the builders receive the call without it.
void pzStylePaint::assignColor(pzAssign* call, std::int32_t p) {
    const std::int32_t n = call->getNumOfItems(p);
    if (n == 0) {
        if (call->isEmpty(p + 1))
            createBasicPaint();
        else
            createBasicPaint(call->getShort(p + 1));
    } else if (n <= kMaxColorItems) {
        // The count is tested before the first item is read as a kind. The colour 1, 0, 0 has
        // three items and must become a basic paint, although its first item equals kLinearKind.
        // Six items starting with 2 pass this test by and become a radial gradient.
        createBasicPaint(call);
    } else if (call->getNthShort(p, 0) == kLinearKind) {
        createLinearGradient(call);
    } else if (call->getNthShort(p, 0) == kRadialKind) {
        createRadialGradient(call);
    } else {
        // The pattern argument is not read on this path, so the default paint comes without one.
        createBasicPaint();
    }
    // A colour the paint refused would otherwise be drawn as its default without a word:
    // the record, and through it the script, reports it.
    if (paint != nullptr && paint->isError() && !mOwner.isError())
        mOwner.setError(paint->getError());
}
