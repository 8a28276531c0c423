/*
 * Checks hatchings, symbols, paint holders, themes and shadows, from the single pattern up to the
 * objects that combine them. Catalogue objects are built from an index and user-defined ones from
 * data, and the two are compared to show where they behave differently, above all for positions
 * past the end. The holder tests destroy or change the source after copying, so a shared element
 * would show up. The theme and shadow tests then use such holders as values and check wrap-around,
 * tolerance and visibility. Errors are caught by a shared helper that exposes operation, detail
 * and code.
 */
#include "elements/paints/pzColorGradientLinear.h"
#include "elements/paints/pzColorGradientRadial.h"
#include "elements/paints/pzColorSolid.h"
#include "elements/paints/pzPaint.h"
#include "elements/paints/pzPaintColor.h"
#include "elements/paints/pzPaintPattern.h"
#include "elements/paints/pzPaintTheme.h"
#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzPatternHatching.h"
#include "elements/paints/pzPatternSymbol.h"
#include "elements/paints/pzShadow.h"
#include "elements/paints/pzTexturePaint.h"
#include "base/pzMath.h"

#include "pzElementTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Trelvin;
using pzelementtest::kIndexOutOfRange;
using pzelementtest::text;
using pzelementtest::thrown;

namespace {
using P = pzPaintConstants;

// Handing one of these to pzPaint gives a solid colour paint that is not equal to one made from
// pzColorSolid with the same constant, so the tests must not mix the two forms.
const pzColor kRed(pzColor::kRed);
const pzColor kWhite(pzColor::kWhite);
const pzColor kBlack(pzColor::kBlack);

// Builds a fresh path on each call, so comparing two results tests equality by value and not by
// identity.
pzPath2D square()
{
    pzPath2D path;
    path.addRect(0, 0, 2, 2);
    return path;
}

// Only the angle varies. Width 1, origin (0, 0), offsets (0.5, 0.5) and the solid dash match what
// the catalogue hatchings report, so a list of these items can mirror a catalogue entry.
pzPatternHatchingDataItem itemAt(double angle)
{
    return pzPatternHatchingDataItem(1.0, angle, pzPoint2D(0, 0), pzPoint2D(0.5, 0.5),
                                     pzStrokeDashing(pzStrokeDashing::kSolid));
}
} // namespace

TEST(PatternHatching, CatalogueAngles)
{
    // The two angles are the answers for positions 0 and 1. For a hatching with fewer than two
    // items both are the same, because position 1 then falls back to the first answer.
    struct Case { std::int32_t index; std::uint32_t items; double angle0, angle1; };
    const double quarter = std::atan(1.0);   // pi/4, worked out independently of the constants
    const Case cases[] = {
        {pzPatternHatching::kTransparent, 0, 0.0, 0.0},
        {pzPatternHatching::kVertical, 1, 2 * quarter, 2 * quarter},
        {pzPatternHatching::kHorizontal, 1, 0.0, 0.0},
        {pzPatternHatching::kBottomLeftToTopRight, 1, quarter, quarter},
        {pzPatternHatching::kBottomLeftToMiddleRight, 1, 0.4636476, 0.4636476},
        {pzPatternHatching::kTopLeftToBottomRight, 1, -quarter, -quarter},
        {pzPatternHatching::kTopLeftToMiddleRight, 1, -0.4636476, -0.4636476},
        {pzPatternHatching::kHatch, 2, 0.0, 2 * quarter},
        {pzPatternHatching::kDiagonalHatch, 2, -quarter, quarter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const pzPatternHatching hatching(c.index);
        // Transparent has no items at all, yet the getters below still answer for it instead of
        // throwing.
        EXPECT_EQ(hatching.getNumOfHatchings(), c.items);
        EXPECT_DOUBLE_EQ(hatching.getAngle(0), c.angle0);
        EXPECT_DOUBLE_EQ(hatching.getAngle(1), c.angle1);
        EXPECT_DOUBLE_EQ(hatching.getAngle(2), c.angle0);   // no wrap: every other item reads item 0
        // Catalogue hatchings accept positions beyond their item count, here 5, 9 and 3.
        // User-defined lists throw in that case.
        EXPECT_EQ(hatching.getLineWidth(5), 1.0);
        EXPECT_EQ(hatching.getOffsets(0), pzPoint2D(0.5, 0.5));
        EXPECT_EQ(hatching.getOrigin(9), pzPoint2D(0, 0));
        EXPECT_EQ(hatching.getDashing(3), pzStrokeDashing(pzStrokeDashing::kSolid));
        EXPECT_TRUE(hatching.hasPaint());   // Transparent included
        EXPECT_EQ(text(hatching.getName()), "");
        EXPECT_EQ(hatching.getClassID(), P::kPatternHatching);
    }
    // Exactly as the catalogue has always carried it, not the full-precision arctangent of 1/2.
    EXPECT_EQ(pzPatternHatching(pzPatternHatching::kBottomLeftToMiddleRight).getAngle(0), 0.4636476);
    // The catalogue ends at index 8, so 9 is the first one the constructor refuses.
    EXPECT_NO_THROW(pzPatternHatching(8));
    EXPECT_EQ(thrown([] { pzPatternHatching h(9); }).detail, "9");
    EXPECT_EQ(thrown([] { pzPatternHatching h(-1); }).operation, "pzPatternHatching");
    // The static lookup reports no items for an unknown index, where the constructor throws.
    EXPECT_EQ(pzPatternHatchingData::getPredefinedNumOfHatchings(12), 0u);
}

TEST(PatternHatching, UserDefinedListsAndTheirPositions)
{
    // The braces matter: with parentheses this line, and the one for the empty list below, would
    // be parsed as a function declaration.
    const pzPatternHatching one{pzPatternHatchingData(pzPatternHatchingDataItem()), pzString(), pzString()};
    EXPECT_EQ(one.getNumOfHatchings(), 1u);
    // A default item is drawn at a right angle, not at 0.
    EXPECT_EQ(one.getAngle(0), pzMath::kPi050);
    const auto t = thrown([&] { (void)one.getAngle(1); });
    EXPECT_EQ(t.operation, "getAngle");
    EXPECT_EQ(t.detail, "1 1");

    // Having no items does not mean having no paint; only reading an item by position fails.
    const pzPatternHatching empty{pzPatternHatchingData(), pzString(), pzString()};
    EXPECT_EQ(empty.getNumOfHatchings(), 0u);
    EXPECT_TRUE(empty.hasPaint());
    const auto d = thrown([&] { (void)empty.getDashing(0); });
    EXPECT_EQ(d.operation, "getDashing");
    EXPECT_EQ(d.detail, "0 0");
    // The first argument is the catalogue index and the second the position. The detail names the
    // index 9, so the index is what gets refused, although the position is 0.
    EXPECT_EQ(thrown([] { (void)pzPatternHatchingData().getOffsets(9, 0); }).detail, "9");

    // Angles are compared with a tolerance: a difference of 0.00005 still counts as equal, 0.0002
    // does not.
    EXPECT_EQ(itemAt(1.0), itemAt(1.00005));
    EXPECT_NE(itemAt(1.0), itemAt(1.0002));
    // These two items repeat the catalogue's hatch at 0 and a right angle. The angles agree, but a
    // user-defined hatching never equals the catalogue entry here.
    const pzPatternHatchingData hatch({itemAt(0.0), itemAt(pzMath::kPi050)});
    EXPECT_NE(pzPatternHatching(hatch, pzString(), pzString()), pzPatternHatching(pzPatternHatching::kHatch));
    EXPECT_EQ(pzPatternHatching(hatch, pzString(), pzString()).getAngle(1),
              pzPatternHatching(pzPatternHatching::kHatch).getAngle(1));
}

TEST(PatternSymbol, CatalogueAndUserPatterns)
{
    // Symbol indexes run from 0 to 9.
    EXPECT_NO_THROW(pzPatternSymbol(9));
    EXPECT_EQ(thrown([] { pzPatternSymbol s(10); }).detail, "10");
    EXPECT_EQ(thrown([] { pzPatternSymbol s(-1); }).detail, "-1");
    // This catalogue symbol has an empty shape and still reports a paint, so hasPaint must not be
    // read as a promise that there is something to draw.
    const pzPatternSymbol three(3);
    EXPECT_TRUE(three.getShape().isEmpty());
    EXPECT_EQ(three.getLineWidth(), 1.0);
    EXPECT_EQ(three.getOrigin(), pzPoint2D(0, 0));
    EXPECT_EQ(three.getOffsets(), pzPoint2D(0, 0));
    EXPECT_TRUE(three.hasPaint());
    EXPECT_EQ(text(three.getDescription()), "");
    EXPECT_EQ(pzPatternSymbol(0), pzPatternSymbol(0));
    EXPECT_NE(pzPatternSymbol(0), pzPatternSymbol(1));

    const pzPatternSymbolData data(square(), 0.5, pzPoint2D(1, 2), pzPoint2D(3, 4));
    const pzPatternSymbol user(data, pzString(L"sq"), pzString());
    EXPECT_EQ(user.getShape(), square());
    EXPECT_EQ(user.getLineWidth(), 0.5);
    EXPECT_EQ(user.getOffsets(), pzPoint2D(3, 4));
    // Default data is not the same as catalogue symbol 0.
    EXPECT_NE(pzPatternSymbol(pzPatternSymbolData(), pzString(), pzString()), pzPatternSymbol(0));
    // The line width has the same kind of tolerance as the hatching angle, so 0.5 and 0.50005
    // match, while a different shape breaks equality.
    EXPECT_EQ(data, pzPatternSymbolData(square(), 0.50005, pzPoint2D(1, 2), pzPoint2D(3, 4)));
    EXPECT_NE(data, pzPatternSymbolData(pzPath2D(), 0.5, pzPoint2D(1, 2), pzPoint2D(3, 4)));
    EXPECT_EQ(thrown([] { (void)pzPatternSymbolData().getShape(10); }).operation, "getShape");
}

TEST(Paint, HoldersCopyDeeplyAndCompareByKindAndValue)
{
    const pzPaint empty;
    EXPECT_EQ(empty.getClassID(), P::kUndefined);
    EXPECT_FALSE(empty.hasPaint());
    EXPECT_EQ(empty, pzPaint());

    // The source lives on the heap so that it can be destroyed before the copy is checked. A copy
    // that shared the element would then point to freed memory.
    auto source = std::make_unique<pzPaint>(pzColorSolid(pzColor::kRed));
    EXPECT_EQ(source->getClassID(), P::kColorSolid);
    EXPECT_NE(empty, *source);
    const pzPaint copy(*source);
    source.reset();
    EXPECT_EQ(copy, pzPaint(pzColorSolid(pzColor::kRed)));
    EXPECT_NE(pzPaint(pzColorSolid(pzColor::kRed)), pzPaint(kRed));   // catalogue and user-defined

    const pzPatternHatching hatch(pzPatternHatching::kHatch);
    // Foreground and background each take part in equality: the first pair differs only in the
    // background, the second only in the foreground.
    EXPECT_NE(pzPaint(hatch, kRed, kWhite), pzPaint(hatch, kRed, kBlack));
    EXPECT_NE(pzPaint(hatch, kRed, kWhite), pzPaint(hatch, kBlack, kWhite));
    EXPECT_EQ(pzPaint(hatch, kRed, kWhite), pzPaint(hatch, kRed, kWhite));
    EXPECT_NE(pzPaint(pzPatternHatching(0), kRed, kWhite), pzPaint(pzPatternSymbol(0), kRed, kWhite));

    // A default colour counts as no paint, but the catalogue's kNone colour counts as one. Code
    // that asks hasPaint gets different answers for these two.
    EXPECT_FALSE(pzPaint(pzColor()).hasPaint());
    EXPECT_TRUE(pzPaint(pzColorSolid(pzColor::kNone)).hasPaint());

    // One paint for each element kind, all different, so equality may hold only where both
    // positions in the list are the same.
    const std::vector<std::pair<pzPaint, std::int32_t>> kinds = {
        {pzPaint(kRed), P::kColorSolid},
        {pzPaint(pzColorGradientLinear(0)), P::kColorGradientLinear},
        {pzPaint(pzColorGradientRadial(0)), P::kColorGradientRadial},
        {pzPaint(pzPatternBitmap(3), kRed, kWhite), P::kPatternBitmap},
        {pzPaint(hatch, kRed, kWhite), P::kPatternHatching},
        {pzPaint(pzPatternSymbol(2), kRed, kWhite), P::kPatternSymbol},
        {pzPaint(pzTexturePaint(1)), P::kTexturePaint},
    };
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kinds[i].first.getClassID(), kinds[i].second);
        EXPECT_TRUE(kinds[i].first.hasPaint());
        for (std::size_t j = 0; j < kinds.size(); ++j)
            EXPECT_EQ(kinds[i].first == kinds[j].first, i == j);
        // Starting from the next kind, with the last one wrapping to the first, forces the
        // assignment to replace an element of another class and not just its values.
        pzPaint held(kinds[(i + 1) % kinds.size()].first);
        held = kinds[i].first;
        EXPECT_EQ(held, kinds[i].first);
        const pzPaint& itself = held;   // self-assignment, spelled so no compiler flags it
        held = itself;
        EXPECT_EQ(held, kinds[i].first);
        // After deletion the holder must equal one that never held anything.
        held.deletePaint();
        EXPECT_EQ(held, empty);
    }
}

TEST(Paint, PaintKindsOwnTheirElements)
{
    auto source = std::make_unique<pzPaintColor>(pzColorGradientLinear(4));
    pzPaintColor target(kRed);
    // The target drops its solid colour and takes its own gradient. Emptying and then destroying
    // the source must leave that gradient intact.
    target = *source;
    source->deleteColor();
    EXPECT_EQ(source->getClassID(), P::kUndefined);
    EXPECT_FALSE(source->hasPaint());
    source.reset();
    // The pointer is passed on further down, so the test stops here if it is null.
    ASSERT_NE(target.getColor(), nullptr);
    EXPECT_EQ(target.getClassID(), P::kColorGradientLinear);
    EXPECT_EQ(target, pzPaintColor(pzColorGradientLinear(4)));
    // The argument is the element the target owns. Releasing it before copying would read freed
    // memory, so this call must leave the value unchanged.
    target.copyColor(target.getColor());   // its own element into itself
    EXPECT_EQ(target, pzPaintColor(pzColorGradientLinear(4)));

    // Two holders of different kinds are emptied in place, then copied into paints. The class ID
    // cannot tell them apart afterwards, but equality still does.
    pzPaintColor emptied(kRed);
    emptied.deleteColor();
    pzPaintPattern emptyPattern(pzPatternSymbol(0), kRed, kWhite);
    emptyPattern.deletePattern();
    EXPECT_EQ(emptyPattern.getForegroundColor(), kRed);   // the colours stay
    pzPaint a, b;
    a.copyPaint(&emptied);
    b.copyPaint(&emptyPattern);
    EXPECT_EQ(a.getClassID(), b.getClassID());
    EXPECT_NE(a, b);   // both hold nothing, but their kinds differ
}

TEST(PaintTheme, CatalogueColoursByPosition)
{
    struct Case { std::int32_t theme; std::uint32_t position; std::uint32_t r, g, b; double alpha; };
    // Positions wrap around the number of paints. The classic theme has 16, so position 16 gives
    // the colour of 0 again and 17 the second one. The dull theme's colours carry an alpha of 0.8,
    // which must survive the lookup.
    const Case cases[] = {
        {pzPaintTheme::kClassic, 0, 255, 49, 0, 1.0},
        {pzPaintTheme::kClassic, 16, 255, 49, 0, 1.0},
        {pzPaintTheme::kClassic, 17, 0, 0, 222, 1.0},
        {pzPaintTheme::kClassic, 15, 255, 102, 255, 1.0},
        {pzPaintTheme::kBasicDull, 7, 100, 130, 100, 0.8},
        {pzPaintTheme::kBasicDull, 5, 100, 100, 200, 0.8},
        {pzPaintTheme::kBasic, 11, 51, 102, 255, 1.0},
        {pzPaintTheme::kBasic, 12, 128, 78, 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << " at " << c.position);
        EXPECT_EQ(pzPaintTheme(c.theme).getPaint(c.position), pzPaint(pzColor(c.r, c.g, c.b, c.alpha)));
    }
    // Indexed by theme number, so the order has to follow the theme constants and the length has
    // to match the number of themes.
    const std::uint32_t counts[] = {16, 12, 6};
    for (std::int32_t theme = 0; theme < pzPaintTheme::kNumOfPredefinedThemes; ++theme) {
        SCOPED_TRACE(theme);
        EXPECT_EQ(pzPaintTheme(theme).getNumOfPaints(), counts[theme]);
        EXPECT_EQ(text(pzPaintTheme(theme).getName()), "");
        EXPECT_EQ(text(pzPaintTheme(theme).getDescription()), "");
    }
    EXPECT_EQ(thrown([] { pzPaintTheme t(3); }).detail, "3");
    EXPECT_EQ(thrown([] { pzPaintTheme t(-1); }).operation, "pzPaintTheme");
    // The static lookups take an unknown theme without throwing: they return an empty paint and a
    // count of 0.
    EXPECT_FALSE(pzPaintThemeData::getPredefinedPaint(5, 0).hasPaint());
    EXPECT_EQ(pzPaintThemeData::getPredefinedNumOfPaints(5), 0u);
}

TEST(PaintTheme, UserThemesWrapAndKeepTheirCopies)
{
    std::vector<pzPaint> paints = {pzPaint(kRed), pzPaint(kWhite), pzPaint(kBlack)};
    const pzPaintTheme user(paints, pzString(L"mine"), pzString());
    // Changing the caller's list after construction must not reach the theme. Position 3 wraps to
    // 3 % 3 = 0 and still gives red.
    paints[0] = pzPaint(pzColorGradientLinear(0));
    EXPECT_EQ(user.getPaint(3), pzPaint(kRed));
    EXPECT_EQ(user.getPaint(4), pzPaint(kWhite));
    EXPECT_EQ(user.getPaint(5), pzPaint(kBlack));
    EXPECT_EQ(text(user.getName()), "mine");

    const pzPaintTheme empty(std::vector<pzPaint>{}, pzString(), pzString());
    EXPECT_EQ(empty.getNumOfPaints(), 0u);
    // With no paints there is nothing to wrap around, so the position cannot be reduced and the
    // call throws. The detail gives the count first, then the position asked for.
    const auto t = thrown([&] { (void)empty.getPaint(7); });
    EXPECT_EQ(t.operation, "getPaint");
    EXPECT_EQ(t.detail, "0 7");
    EXPECT_EQ(t.code, kIndexOutOfRange);

    // The same paints in another order make another theme, since callers pick paints by position.
    const std::vector<pzPaint> ab = {pzPaint(kRed), pzPaint(kWhite)};
    const std::vector<pzPaint> ba = {pzPaint(kWhite), pzPaint(kRed)};
    EXPECT_NE(pzPaintTheme(ab, pzString(), pzString()), pzPaintTheme(ba, pzString(), pzString()));
    EXPECT_EQ(pzPaintTheme(pzPaintThemeData(ab), pzPaintThemeInfo()), pzPaintTheme(ab, pzString(), pzString()));
}

TEST(Shadow, VisibilityFollowsPaintAndOffsets)
{
    const pzPaint gray{pzColor(pzColor::kGray)};
    struct Case { pzPaint paint; pzPoint2D offsets; double blur; bool visible; };
    // A shadow shows only if its paint is present and an offset exceeds a small tolerance: 0.0001
    // is still treated as zero, 0.0002 is not. The sign does not matter, as the negative offset
    // shows.
    const Case cases[] = {
        {gray, {3, 3}, 0.0, true},
        {gray, {0, 0}, 25.0, false},   // the blur alone never shows a shadow
        {gray, {0.0001, 0}, 0.0, false},
        {gray, {0.0002, 0}, 0.0, true},
        {gray, {0, -0.0002}, 0.0, true},
        {pzPaint(), {3, 3}, 0.0, false},
        {pzPaint(pzColor()), {3, 3}, 0.0, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const pzShadow shadow(cases[i].paint, cases[i].offsets, cases[i].blur);
        EXPECT_EQ(shadow.hasShadow(), cases[i].visible);
        // Asking a second time must give the same answer as the first.
        EXPECT_EQ(shadow.hasShadow(), cases[i].visible);
    }

    pzShadow shadow(gray, pzPoint2D(3, 3), 0.0);
    ASSERT_TRUE(shadow.hasShadow());
    // The shadow has already been asked once, so an answer kept from that call would now be wrong.
    // Each setter has to take effect on the next query.
    shadow.setOffsets(pzPoint2D(0, 0));
    EXPECT_FALSE(shadow.hasShadow());
    // A visible offset is restored first, so that the empty paint alone is what hides the shadow.
    shadow.setOffsets(pzPoint2D(1, 0));
    shadow.setPaint(pzPaint());
    EXPECT_FALSE(shadow.hasShadow());

    const pzShadow fresh(gray, pzPoint2D(3, 3), 1.0);
    (void)fresh.hasShadow();
    // Unlike the other shadow, this one has not been asked whether it is visible. They must still
    // be equal, so the query leaves no trace in the comparison; the blur difference of 0.00005 is
    // within tolerance.
    const pzShadow stale(gray, pzPoint2D(3, 3), 1.00005);
    EXPECT_EQ(fresh, stale);
    EXPECT_NE(fresh, pzShadow(gray, pzPoint2D(3, 3), 1.0002));
    EXPECT_NE(fresh, pzShadow(pzPaint(kRed), pzPoint2D(3, 3), 1.0));
    // The target starts invisible, so it can report a shadow only if the paint and the offsets
    // were both taken over.
    pzShadow assigned(pzPaint(), pzPoint2D(), 0.0);
    assigned = fresh;
    EXPECT_EQ(assigned, fresh);
    EXPECT_TRUE(assigned.hasShadow());
}
