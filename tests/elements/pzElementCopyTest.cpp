/*
 * Runs stroke, paint, theme and shadow values through long pseudo-random series of copies,
 * assignments and resets and compares them with a simple model. The model is a recipe number per
 * slot: two values must be equal exactly when their numbers are. The stroke and paint recipes
 * serve first on their own and then as parts of the theme and shadow recipes. In each recipe list
 * the first entry has to be the empty value, because shuffleCopies records recipe 0 after it calls
 * the empty callback.
 */
#include "elements/paints/pzColorGradientLinear.h"
#include "elements/paints/pzColorGradientRadial.h"
#include "elements/paints/pzColorSolid.h"
#include "elements/paints/pzPaint.h"
#include "elements/paints/pzPaintTheme.h"
#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzPatternHatching.h"
#include "elements/paints/pzPatternSymbol.h"
#include "elements/paints/pzShadow.h"
#include "elements/paints/pzStroke.h"
#include "elements/paints/pzStrokeBasic.h"
#include "elements/paints/pzStrokeMarker.h"
#include "elements/paints/pzStrokeText.h"
#include "elements/paints/pzStrokeTheme.h"
#include "elements/paints/pzStrokeWave.h"
#include "elements/paints/pzTexturePaint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

using namespace Trelvin;

namespace {
// Recipes that each make a value unequal to every other recipe's value.
template <class T>
using Recipes = std::vector<std::function<T()>>;

pzPath2D rect(double size)
{
    pzPath2D path;
    path.addRect(0, 0, size, size);
    return path;
}

// The unset holder comes first, matching what deleteStroke must leave. Basic and text strokes
// appear in predefined and user-defined form, so equality must separate values within a kind as
// well as kinds.
Recipes<pzStroke> strokeRecipes()
{
    // Captured by value, since the recipes run after this function has returned.
    const pzStrokeEssentials e(2.0, 3, 2, 5.0);
    return {
        [] { return pzStroke(); },
        [] { return pzStroke(pzStrokeBasic(0)); },
        [] { return pzStroke(pzStrokeBasic(1)); },
        [e] { return pzStroke(pzStrokeBasic(pzStrokeBasicData(e, pzStrokeDashing(4)), pzString(L"b"), pzString())); },
        [e] { return pzStroke(pzStrokeWave(pzStrokeWaveData(e, 7, 2), pzString(), pzString())); },
        [e] {
            return pzStroke(pzStrokeMarker(
                pzStrokeMarkerData(e, {rect(1), rect(2)}, 1.0, pzOrientation2D(pzOrientation2D::kFixed, 0.5)),
                pzString(), pzString(L"m")));
        },
        [] { return pzStroke(pzStrokeText(2)); },
        [e] { return pzStroke(pzStrokeText(pzStrokeTextData(e, pzString(L"xyz"), pzFont()), pzString(), pzString())); },
    };
}

// The two hatching recipes differ just in the order of their colours, so an equality that looked
// at the pattern alone would fail here.
Recipes<pzPaint> paintRecipes()
{
    const pzColor red(pzColor::kRed), white(pzColor::kWhite);
    return {
        [] { return pzPaint(); },
        [] { return pzPaint(pzColor(10, 20, 30, 1.0)); },
        [] { return pzPaint(pzColorSolid(pzColor::kNone)); },
        [] { return pzPaint(pzColorGradientLinear(7)); },
        [] {
            return pzPaint(pzColorGradientRadial(
                pzColorGradientRadialData(pzColorGradientData({pzColorGradientStop(pzColor(pzColor::kRed), 0.25)}, 3),
                                          pzPoint2D(1, 1), pzPoint2D(2, 2), 4.0),
                pzString(L"r"), pzString()));
        },
        [red, white] { return pzPaint(pzPatternBitmap(12), red, white); },
        [red, white] { return pzPaint(pzPatternHatching(7), red, white); },
        [red, white] { return pzPaint(pzPatternHatching(7), white, red); },
        [red, white] {
            return pzPaint(pzPatternSymbol(pzPatternSymbolData(rect(3), 2, pzPoint2D(), pzPoint2D(4, 4)), pzString(),
                                           pzString()),
                           red, white);
        },
        [] { return pzPaint(pzTexturePaint(5)); },
    };
}

// Slots of values with the recipe each was made from. Every step copies, assigns (itself
// included), empties or replaces a slot, then checks that equality between any two slots is
// exactly equality of their recipes and that each slot still equals a fresh value of its
// recipe. The sanitizers watch the ownership of every level.
template <class T, class Empty>
void shuffleCopies(const Recipes<T>& recipes, Empty empty, std::uint32_t seed)
{
    std::mt19937 random(seed);
    // The distribution's bounds are inclusive, hence n - 1; n must not be 0, because the unsigned
    // subtraction would wrap round.
    const auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    constexpr std::size_t kSlots = 12;
    std::vector<std::unique_ptr<T>> slots;
    // Recipe number of the value in the slot of the same index; a step that changes a slot must
    // update it too.
    std::vector<std::size_t> made;
    for (std::size_t i = 0; i < kSlots; ++i) {
        made.push_back(pick(recipes.size()));
        slots.push_back(std::make_unique<T>(recipes[made.back()]()));
    }
    for (int step = 0; step < 400; ++step) {
        // a and b may be the same slot. Case 0 is then a self-assignment, and case 1 still reads a
        // live object, since the copy is complete before the old one is released.
        const std::size_t a = pick(kSlots), b = pick(kSlots);
        switch (pick(5)) {
        case 0: *slots[a] = *slots[b]; made[a] = made[b]; break;
        case 1: slots[a] = std::make_unique<T>(*slots[b]); made[a] = made[b]; break;   // the old one is destroyed
        // The value must not change, so made keeps its number.
        case 2: { T& self = *slots[a]; *slots[a] = self; break; }
        case 3: made[a] = pick(recipes.size()); *slots[a] = recipes[made[a]](); break;
        default: empty(*slots[a]); made[a] = 0; break;
        }
        SCOPED_TRACE(step);
        // With recipes 2 and 5 the values must be unequal, with 5 and 5 equal. A failed ASSERT
        // returns from this function alone, so the caller goes on with its next series.
        ASSERT_EQ(*slots[a] == *slots[b], made[a] == made[b]);
        ASSERT_EQ(*slots[a] != *slots[b], made[a] != made[b]);
        // The fresh value is built from scratch, so an error that two slots have in common, and
        // that their comparison misses, still shows here.
        ASSERT_EQ(*slots[a], recipes[made[a]]());
    }
}
} // namespace

TEST(ElementCopies, RandomCopiesAssignmentsAndComparisonsStayConsistent)
{
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        shuffleCopies(strokeRecipes(), [](pzStroke& s) { s.deleteStroke(); }, seed);
        shuffleCopies(paintRecipes(), [](pzPaint& p) { p.deletePaint(); }, seed);
    }

    // Lists of holders and the values that hold a holder, built from the same recipes.
    Recipes<pzStrokeTheme> themes = {[] { return pzStrokeTheme(std::vector<pzStroke>{}, pzString(), pzString()); }};
    const auto strokes = strokeRecipes();
    // Theme n holds n + 1 strokes, so the lengths 2 to 8 alone tell these themes apart. With 8
    // recipes, n = 2 picks 2, 5 and 0; the step of 3 shares no factor with 8, so no recipe repeats
    // within a list.
    for (std::size_t n = 1; n < strokes.size(); ++n)
        themes.push_back([strokes, n] {
            std::vector<pzStroke> list;
            for (std::size_t i = 0; i <= n; ++i)
                list.push_back(strokes[(i * 3 + n) % strokes.size()]());
            return pzStrokeTheme(list, pzString(), pzString());
        });
    themes.push_back([] { return pzStrokeTheme(0); });
    shuffleCopies(themes, [](pzStrokeTheme& t) { t = pzStrokeTheme(std::vector<pzStroke>{}, pzString(), pzString()); },
                  4);

    Recipes<pzPaintTheme> paintThemes = {[] { return pzPaintTheme(std::vector<pzPaint>{}, pzString(), pzString()); }};
    const auto paints = paintRecipes();
    // Here the lists shrink: with 10 recipes, n = 1 gives recipes 1 to 9 and n = 9 gives recipe 9
    // alone. The holders start empty and are assigned to, where the stroke lists are filled by
    // push_back.
    for (std::size_t n = 1; n < paints.size(); ++n)
        paintThemes.push_back([paints, n] {
            std::vector<pzPaint> list(paints.size() - n);
            for (std::size_t i = 0; i < list.size(); ++i)
                list[i] = paints[(i + n) % paints.size()]();
            return pzPaintTheme(list, pzString(), pzString());
        });
    for (std::int32_t index = 0; index < pzPaintTheme::kNumOfPredefinedThemes; ++index)
        paintThemes.push_back([index] { return pzPaintTheme(index); });
    shuffleCopies(paintThemes, [](pzPaintTheme& t) { t = pzPaintTheme(std::vector<pzPaint>{}, pzString(), pzString()); },
                  5);

    Recipes<pzShadow> shadows = {[] { return pzShadow(pzPaint(), pzPoint2D(), 0.0); }};
    // Starts at 1 because paint recipe 0 is the empty paint, which the first shadow already uses.
    for (std::size_t n = 1; n < paints.size(); ++n)
        shadows.push_back([paints, n] { return pzShadow(paints[n](), pzPoint2D(3, static_cast<double>(n)), 1.0); });
    shuffleCopies(shadows, [](pzShadow& s) { s = pzShadow(pzPaint(), pzPoint2D(), 0.0); }, 6);
}
