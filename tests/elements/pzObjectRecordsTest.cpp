// The records a graphic object carries: text records, status and annotation, geometry with
// its bounds cache and hit tests, appearance with its fill and border tests, and the list
// families they share.
#include "base/pzSerialize.h"
#include "elements/objects/pzGObjectAnnotation.h"
#include "elements/objects/pzGObjectAppearance.h"
#include "elements/objects/pzGObjectGeometry.h"
#include "elements/objects/pzGObjectStatus.h"
#include "elements/objects/pzText.h"
#include "elements/objects/pzTextConstants.h"
#include "elements/objects/pzTextStyleItem.h"
#include "elements/paints/pzStrokeBasic.h"
#include "elements/paints/pzStrokeEssentials.h"
#include "geometry/pzPoint2D.h"
#include "pzElementTestSupport.h"
#include "values/pzColor.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace Trelvin;
using pzelementtest::kIndexOutOfRange;
using pzelementtest::text;
using pzelementtest::thrown;

namespace {

pzPath2D rectPath(double x, double y, double w, double h)
{
    pzPath2D path;
    path.addRect(x, y, w, h);
    return path;
}

// EXPECT_DOUBLE_EQ allows a few units in the last place, enough for rounding in the union of
// bounds. A failure is reported inside this helper, so the calling line has to be found from the
// test name and values.
void expectRect(const pzRect2D& r, double l, double t, double w, double h)
{
    EXPECT_DOUBLE_EQ(r.getLeft(), l);
    EXPECT_DOUBLE_EQ(r.getTop(), t);
    EXPECT_DOUBLE_EQ(r.getWidth(), w);
    EXPECT_DOUBLE_EQ(r.getHeight(), h);
}

// Built on the first call, not at program start, so it does not depend on the order in which
// globals of other source files are initialized.
const pzPaint& gray()
{
    static const pzPaint paint{pzColor(pzColor::kGray)};
    return paint;
}

} // namespace

// Pins what counts towards equality in the text records as well as their defaults, since a few
// fields are left out of the comparison.
TEST(pzTextRecords, DefaultsAndEquality)
{
    const pzText a;
    // Fresh styles hold one offset, 0, but no run, so the two lists are not of equal length and
    // must not be walked in parallel here.
    EXPECT_EQ(a.getStyles().getOffsets(), std::vector<std::uint32_t>{0U});
    EXPECT_TRUE(a.getStyles().getRuns().empty());

    const pzTextStyleRun run;
    EXPECT_EQ(run.getSize(), 0.0);
    EXPECT_EQ(run.getStyle(), 0U);
    // Must stop the test on failure, because the next lines dereference begin(), which is
    // undefined for an empty container.
    ASSERT_EQ(run.getPaints().size(), 1U);
    EXPECT_EQ(run.getPaints().begin()->first, pzTextConstants::kPaintFill);
    EXPECT_TRUE(run.getPaints().begin()->second == pzPaint(pzColor(pzColor::kBlack)));

    pzTextStyleRun other;
    other.setPaint(pzTextConstants::kPaintFill, gray());
    EXPECT_NE(run, other);
    pzTextStyleRun bigger;
    // Run sizes are compared far more strictly than the limits of pzTextAdjustment: 0.00001
    // already tells two runs apart, while a limit may be off by 0.00005.
    bigger.setSize(0.00001);
    EXPECT_NE(run, bigger);

    pzTextStyles styles;
    const pzTextStyles before = styles;
    // A plain style item contributes nothing, so setting it, adding it or constructing from it
    // leaves the styles equal to default ones.
    styles.setStyle(pzTextStyleItem());
    styles.addStyle(pzTextStyleItem());
    EXPECT_EQ(styles, before);
    EXPECT_EQ(pzTextStyles(pzTextStyleItem()), pzTextStyles());

    pzText b(a);
    // The second text and the flag take no part in equality. Two texts that compare equal can
    // therefore still differ in these fields; the main text, changed below, does count.
    b.setSecondText(pzString(L"other"));
    b.setFlag(false);
    EXPECT_EQ(a, b);
    b.setText(pzString(L"x"));
    EXPECT_NE(a, b);
}

TEST(pzTextRecords, AdjustmentComparesLimitsWithinTolerance)
{
    const pzTextAdjustment def;
    EXPECT_EQ(def.getTextTruncationFlag(), pzTextConstants::kTruncateEnd);
    EXPECT_EQ(def.getWidthAdjustmentFlag(), pzTextConstants::kAdjustNone);
    // Checked with ASSERT because the next line indexes the string. The ellipsis is the single
    // character U+2026, not three dots.
    ASSERT_EQ(def.getEllipsisCharacter().getText().size(), 1U);
    EXPECT_EQ(def.getEllipsisCharacter().getText()[0], L'\u2026');

    struct Case {
        double other;
        bool equal;
    };
    // The tolerance lies between the last two rows: a difference of 0.00005 still passes as equal,
    // 0.001 does not.
    for (const Case& c : {Case{100.0, true}, Case{100.00005, true}, Case{100.001, false}}) {
        SCOPED_TRACE(c.other);
        pzTextAdjustment a, b;
        a.setMaxWidth(100.0);
        b.setMaxWidth(c.other);
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(a != b, !c.equal);
        // The width limits from above stay in place, so in the equal rows both limits must pass
        // the tolerance together.
        a.setMaxHeight(100.0);
        b.setMaxHeight(c.other);
        EXPECT_EQ(a == b, c.equal);
    }

    // The preset text shows that both calls leave their output argument alone with default
    // settings, although the default truncation flag is kTruncateEnd. Callers can't count on the
    // argument being filled.
    pzString out(L"kept");
    def.adjust(pzString(L"a long text"), out);
    def.truncate(pzString(L"a long text"), out);
    EXPECT_EQ(text(out), "kept");
}

TEST(pzObjectStatus, VisibilityAndStoredStates)
{
    struct Case {
        bool hidden, deleted, visible;
    };
    // Visible means neither hidden nor deleted. Each row is built dimmed and locked, and the first
    // is still visible, so those two properties have no say in it.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.hidden << c.deleted);
        EXPECT_EQ(pzGObjectStatus(pzGObjectStatus::kStateDimmed, true, c.hidden, c.deleted).isVisible(), c.visible);
    }
    pzGObjectStatus status;
    EXPECT_EQ(status.getState(), 1);
    EXPECT_TRUE(status.isVisible());
    // setState stores whatever it is given: 0 and 99 lie outside the named states 1 to 3 and come
    // back unchanged, so code that switches on the state needs a branch for unknown values.
    for (std::int32_t state : {0, 99}) {
        status.setState(state);
        EXPECT_EQ(status.getState(), state);
    }

    const pzGObjectAnnotation annotation;
    EXPECT_TRUE(annotation.getName().isEmpty());
    EXPECT_TRUE(annotation.getDescription().isEmpty());
    EXPECT_TRUE(annotation.getComment().isEmpty());
    // A fresh annotation has a color tag object that holds no color, so hasColor is the question
    // to ask before using it.
    EXPECT_FALSE(annotation.getColorTag().hasColor());
}

TEST(pzObjectStatus, SerializesConstantsAndVariablesByFlags)
{
    const pzGObjectStatus status;
    // One level is enough for the status's own block. The flag selects constants or variables, and
    // each half of the test also looks for the absence of the other kind.
    const std::string constants =
        text(status.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddConstantsOnly, 1, 0, pzString()));
    // The values line up behind the longest name: kStateHilited is one character longer than the
    // other two and gets three spaces where they get four.
    EXPECT_NE(constants.find("   const tSInt kStateNormal:    1"), std::string::npos) << constants;
    EXPECT_NE(constants.find("   const tSInt kStateDimmed:    2"), std::string::npos) << constants;
    EXPECT_NE(constants.find("   const tSInt kStateHilited:   3"), std::string::npos) << constants;
    EXPECT_EQ(constants.find("mState"), std::string::npos) << constants;

    const std::string variables =
        text(status.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesOnly, 1, 0, pzString()));
    for (const char* name : {"mState", "mIsLocked", "mIsHidden", "mIsDeleted"})
        EXPECT_NE(variables.find(name), std::string::npos) << name;
    EXPECT_EQ(variables.find("kState"), std::string::npos) << variables;

    // The level count wins over the flags: with 0 levels nothing is written even though variables
    // and constants are both asked for.
    EXPECT_EQ(text(status.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesAndConstants, 0, 0,
                                    pzString())),
              "");
}

// The bounds are computed when read and then kept. Edits must mark them stale, or a later read
// would return the rectangle of paths that are gone.
TEST(pzObjectGeometry, BoundsUniteAndCacheGoesStale)
{
    pzGObjectGeometry geometry;
    expectRect(geometry.getBounds(), 0, 0, 0, 0);
    // Reading the bounds of an empty geometry yields a zero rectangle and still counts as a
    // refresh.
    EXPECT_FALSE(geometry.isStale());

    geometry.addPath(rectPath(0, 0, 10, 10));
    geometry.addPath(rectPath(20, 5, 5, 5));
    // The union spans x from 0 to 25 (20 + 5) and y from 0 to 10 (both paths end at 10).
    expectRect(geometry.getBounds(), 0, 0, 25, 10);

    pzGObjectGeometry second;
    second.addPath(pzPath2D());
    second.addPath(rectPath(5, 5, 1, 1));
    // The empty path is left out of the union. Taken as a rectangle at the origin, it would
    // stretch the result to (0, 0, 6, 6).
    expectRect(second.getBounds(), 5, 5, 1, 1);

    // Shrinking keeps the front of the list, so the empty path remains and the bounds fall back to
    // zero.
    second.setNumOfPaths(1);
    expectRect(second.getBounds(), 0, 0, 0, 0);
    // The read above refreshed the bounds, so the stale flag checked next can come from this call
    // alone: setting the count marks them stale even when the count does not change.
    second.setNumOfPaths(1);
    EXPECT_TRUE(second.isStale());
    EXPECT_EQ(second.getNumOfPaths(), 1U);

    // Removing position 0 moves the second path down to 0, which is why the same call works twice.
    geometry.removePath(0);
    geometry.removePath(0);
    expectRect(geometry.getBounds(), 0, 0, 0, 0);
}

TEST(pzObjectGeometry, BoundsHitTests)
{
    pzGObjectGeometry geometry;
    geometry.addPath(rectPath(0, 0, 10, 10));
    struct Case {
        pzRect2D rect;
        bool meets, encloses;
    };
    // Edges count as touching: a rectangle starting at x = 10 meets bounds that end at 10, one
    // starting at 11 does not. Enclosing asks whether the argument holds the bounds, not the
    // reverse, so (2, 2, 3, 3) inside them meets but does not enclose.
    for (const Case& c : {Case{{10, 0, 5, 5}, true, false}, Case{{11, 0, 5, 5}, false, false},
                          Case{{-1, -1, 12, 12}, true, true}, Case{{2, 2, 3, 3}, true, false}}) {
        SCOPED_TRACE(text(c.rect.toString()));
        EXPECT_EQ(geometry.doesIntersectBounds(c.rect), c.meets);
        EXPECT_EQ(geometry.doesEncloseBounds(c.rect), c.encloses);
    }
    EXPECT_TRUE(geometry.isWithinBounds(pzPoint2D(10, 10)));
    EXPECT_TRUE(geometry.doesIntersectBounds(std::vector<pzPoint2D>{{5, 5}, {20, 20}}));
    // A third point turns the answer to false although (5,5) and (1,1) both lie within the bounds,
    // so the point list is not tested point by point for a single hit.
    EXPECT_FALSE(geometry.doesIntersectBounds(std::vector<pzPoint2D>{{5, 5}, {20, 20}, {1, 1}}));
    // The list form is not a substitute for the rectangle form: a rectangle spanning -5 to 20
    // would enclose the bounds 0 to 10, yet the same two corners as points do not.
    EXPECT_FALSE(geometry.doesEncloseBounds(std::vector<pzPoint2D>{{-5, -5}, {20, 20}}));
}

TEST(pzObjectGeometry, ExactPathTests)
{
    // A triangle (0,0) (10,0) (0,10): its bounds hold (8,8) but the shape does not.
    pzPath2D triangle;
    triangle.addPolygon({{0, 0}, {10, 0}, {0, 10}}, true, 0, 3);
    pzGObjectGeometry geometry;
    geometry.addPath(triangle);

    // The slanted edge is x + y = 10. The point (2,2) sums to 4 and is inside; (8,8) sums to 16
    // and is outside, though within the bounds.
    EXPECT_TRUE(geometry.isWithin(pzPoint2D(2, 2)));
    EXPECT_FALSE(geometry.isWithin(pzPoint2D(8, 8)));
    EXPECT_TRUE(geometry.isWithinBounds(pzPoint2D(8, 8)));
    EXPECT_TRUE(geometry.doesIntersect(pzRect2D(1, 1, 1, 1)));      // wholly inside
    // The near corner (4,4) sums to 8 and the far one (7,7) to 14, so the edge passes between
    // them. The next rectangle starts at a sum of 14 and lies wholly beyond it.
    EXPECT_TRUE(geometry.doesIntersect(pzRect2D(4, 4, 3, 3)));      // across the slanted edge
    EXPECT_FALSE(geometry.doesIntersect(pzRect2D(7, 7, 3, 3)));     // in the bounds' empty corner
    // As with the bounds, the argument has to hold the whole shape; a rectangle from 0 to 5 covers
    // just a part of the triangle.
    EXPECT_TRUE(geometry.doesEnclose(pzRect2D(-1, -1, 12, 12)));
    EXPECT_FALSE(geometry.doesEnclose(pzRect2D(0, 0, 5, 5)));
    EXPECT_FALSE(pzGObjectGeometry().isWithin(pzPoint2D(0, 0)));

    // Even-odd: the hole of a ring is outside; non-zero with both rings one way: inside.
    pzPath2D ring;
    ring.addRect(0, 0, 10, 10);
    // The hole runs from 3 to 7 in both directions, so (5,5) lies in it and (1,5) in the band
    // around it.
    ring.addRect(3, 3, 4, 4);
    ring.setWindingRule(pzPath2D::kWindingEvenOdd);
    pzGObjectGeometry rings;
    rings.addPath(ring);
    EXPECT_FALSE(rings.isWithin(pzPoint2D(5, 5)));
    EXPECT_TRUE(rings.isWithin(pzPoint2D(1, 5)));
    ring.setWindingRule(pzPath2D::kWindingNonZero);
    // The geometry takes on the new rule through setPath, and the hit test must follow it. Both
    // rectangles run the same way, so (5,5) is wound twice and counts as inside.
    rings.setPath(0, ring);
    EXPECT_TRUE(rings.isWithin(pzPoint2D(5, 5)));

    // A circle's curves are followed, not just their control points' box.
    pzPath2D oval;
    oval.addOval(0, 0, 10, 10);
    pzGObjectGeometry circle;
    circle.addPath(oval);
    EXPECT_TRUE(circle.isWithin(pzPoint2D(5, 5)));
    // The circle has its center at (5,5) and radius 5. This point is 4.5 off in both directions,
    // about 6.36 away, so it is outside while still within the box.
    EXPECT_FALSE(circle.isWithin(pzPoint2D(0.5, 0.5)));
}

TEST(pzObjectLists, BadPositionsThrowTheirDetailAndChangeNothing)
{
    pzGObjectGeometry geometry;
    pzGObjectAppearance appearance;
    // One stroke in the list lets the details show a count other than 0, so a swapped count and
    // position would be noticed in 1 5.
    appearance.addBorderStroke(pzStroke(pzStrokeBasic(pzStrokeBasic::kBasic)));
    struct Case {
        const char* operation;
        const char* file;
        const char* detail;
        std::function<void()> call;
    };
    // The sources the exceptions name, as the records' debug headings do.
    const char* const kGeometry = "pzGObjectGeometry";
    const char* const kAppearance = "pzGObjectAppearance";
    // The detail gives the count and then the position: 0 7 means none held, 7 asked for. Getters
    // for the first or last entry take no position and report the count alone. Insertion needs an
    // existing position, so inserting at 1 into a list of one throws as well.
    const std::vector<Case> cases = {
        {"getFirstPath", kGeometry, "0", [&] { geometry.getFirstPath(); }},
        {"getLastPath", kGeometry, "0", [&] { geometry.getLastPath(); }},
        {"insertPath", kGeometry, "0 0", [&] { geometry.insertPath(0, pzPath2D()); }},
        {"getPath", kGeometry, "0 7", [&] { geometry.getPath(7); }},
        {"removePath", kGeometry, "0 0", [&] { geometry.removePath(0); }},
        {"setPath", kGeometry, "0 1", [&] { geometry.setPath(1, pzPath2D()); }},
        {"insertBorderStroke", kAppearance, "1 1", [&] { appearance.insertBorderStroke(1, pzStroke()); }},
        {"removeBorderPaint", kAppearance, "0 0", [&] { appearance.removeBorderPaint(0); }},
        {"getLastFillPaint", kAppearance, "0", [&] { appearance.getLastFillPaint(); }},
        {"getFirstBorderPaint", kAppearance, "0", [&] { appearance.getFirstBorderPaint(); }},
        {"setFillPaint", kAppearance, "0 2", [&] { appearance.setFillPaint(2, gray()); }},
        {"getBorderStroke", kAppearance, "1 5", [&] { appearance.getBorderStroke(5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        const pzelementtest::Thrown t = thrown(c.call);
        EXPECT_EQ(t.code, kIndexOutOfRange);
        EXPECT_EQ(t.operation, c.operation);
        EXPECT_EQ(t.detail, c.detail);
        EXPECT_EQ(t.file, c.file);
    }
    // The counts are read after the failed calls: position checks have to come before any change,
    // or a throw would leave a half-edited list.
    EXPECT_EQ(geometry.getNumOfPaths(), 0U);
    EXPECT_EQ(appearance.getNumOfBorderStrokes(), 1U);
    EXPECT_EQ(appearance.getNumOfFillPaints(), 0U);

    geometry.addPath(rectPath(0, 0, 1, 1));
    geometry.addPath(rectPath(0, 0, 2, 2));
    // With two paths, position 2 is one past the end and is rejected, unlike std::vector's insert.
    // Appending is done by addPath.
    EXPECT_EQ(thrown([&] { geometry.insertPath(2, pzPath2D()); }).detail, "2 2");
    EXPECT_EQ(geometry.getNumOfPaths(), 2U);
}

// Applies the same random edit to the geometry and to a plain vector and compares them after each
// step. The fixed seed repeats the same sequence of edits, so a failure can be reproduced.
TEST(pzObjectLists, RandomEditsFollowAVectorModel)
{
    // Path i is a square of side i + 1, so its width names it.
    std::mt19937 random(35);
    pzGObjectGeometry geometry;
    std::vector<double> model;
    for (int step = 0; step < 600; ++step) {
        const auto n = static_cast<std::uint32_t>(random() % 6);
        const double side = 1.0 + static_cast<double>(random() % 50);
        // Taken before the edit, because the edit may change the model's size and with it the
        // answer.
        const bool valid = n < model.size();
        // Each case calls the geometry first and the model second. When the geometry throws, the
        // model line is skipped, so both sides stay at their old state; reversing the two would
        // let them drift apart.
        const pzelementtest::Thrown t = thrown([&] {
            switch (random() % 6) {
            case 0: geometry.addPath(rectPath(0, 0, side, side)); model.push_back(side); break;
            case 1: geometry.insertPath(n, rectPath(0, 0, side, side));
                    model.insert(model.begin() + n, side); break;
            case 2: geometry.setPath(n, rectPath(0, 0, side, side)); model.at(n) = side; break;
            case 3: geometry.removePath(n); model.erase(model.begin() + n); break;
            // Runs in one of four draws of this case, so that the list is not cut or grown too
            // often for the other edits to matter. Growing adds empty paths, whose width of 0
            // matches the 0.0 in the model.
            case 4: if (random() % 4 == 0) { geometry.setNumOfPaths(n); model.resize(n, 0.0); } break;
            default: geometry.getPath(n); break;
            }
        });
        // Tested in one direction: a throw requires a position outside the list. No throw proves
        // nothing about the position, since adding and setting the count accept any n.
        if (t.code != 0) {
            EXPECT_FALSE(valid);
        }
        // The sizes must agree before the loop reads by index, otherwise getPath could throw out
        // of the test.
        ASSERT_EQ(geometry.getNumOfPaths(), model.size());
        for (std::size_t i = 0; i < model.size(); ++i)
            ASSERT_DOUBLE_EQ(geometry.getPath(static_cast<std::uint32_t>(i)).getBounds().getWidth(), model[i]);
    }
}

TEST(pzObjectAppearance, FillBorderAndShadowTests)
{
    const pzGObjectAppearance def;
    EXPECT_FALSE(def.hasFill());
    EXPECT_FALSE(def.hasBorder());
    // The default appearance paints nothing but already reports a shadow, so hasShadow alone does
    // not mean there is something to draw.
    EXPECT_TRUE(def.hasShadow());

    // Starts from the ordinary stroke settings and changes the thickness alone, so that this one
    // value decides whether hasStroke says yes.
    const auto thick = [](double thickness) {
        pzStrokeEssentials essentials = pzStrokeEssentials::ordinary();
        essentials.setLineThickness(thickness);
        return pzStroke(pzStrokeBasic(pzStrokeBasicData(essentials), pzString(), pzString()));
    };
    const pzStroke none = thick(0.0);
    const pzStroke basic = thick(1.0);
    // The table below rests on these two facts, so the test stops here if a thickness of 0 or 1 is
    // judged differently.
    ASSERT_FALSE(none.hasStroke());
    ASSERT_TRUE(basic.hasStroke());
    struct Case {
        const char* name;
        std::vector<pzPaint> paints;
        std::vector<pzStroke> strokes;
        bool border;
    };
    // A border needs a visible paint together with a visible stroke. Paint i goes with stroke i,
    // and a paint without a stroke of its own takes the first one: in row one, paint 1 uses stroke
    // 0. In row two, gray is tied to the empty stroke 0, and stroke 1 has no paint.
    const std::vector<Case> cases = {
        {"second paint pairs with the first stroke", {pzPaint(), gray()}, {basic}, true},
        {"paint 0 pairs with stroke 0 only", {gray()}, {none, basic}, false},
        {"paints without strokes", {gray()}, {}, false},
        {"strokes without paints", {}, {basic}, false},
        {"empty strokes", {gray()}, {pzStroke(), pzStroke()}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzGObjectAppearance a;
        for (const pzPaint& p : c.paints)
            a.addBorderPaint(p);
        for (const pzStroke& s : c.strokes)
            a.addBorderStroke(s);
        EXPECT_EQ(a.hasBorder(), c.border);
    }

    pzGObjectAppearance a;
    a.addFillPaint(pzPaint());
    EXPECT_TRUE(a.hasFillPaints());
    // A default paint fills a place in the list without painting, so hasFillPaints looks at the
    // list while hasFill looks for a paint that shows.
    EXPECT_FALSE(a.hasFill());
    a.addFillPaint(gray());
    EXPECT_TRUE(a.hasFill());
    // Growing the count adds empty strokes. They make hasBorderStrokes true, but there is no
    // border, for want of both a paint and a visible stroke.
    a.setNumOfBorderStrokes(2);
    EXPECT_TRUE(a.hasBorderStrokes());
    EXPECT_FALSE(a.hasBorder());

    // Copies are deep: changing the copy leaves the source as it was.
    pzGObjectAppearance copy(a);
    copy.clearFillPaints();
    EXPECT_EQ(a.getNumOfFillPaints(), 2U);
}

TEST(pzTextRecords, AdjustmentDebugTextIsAligned)
{
    const std::string block = text(
        pzTextAdjustment().serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesOnly, 1, 0, pzString()));
    // Names padded to one width and types to another, so the values line up.
    for (const char* line : {"   tSInt    mWidthAdjustmentFlag:  0\n", "   tSInt    mHeightAdjustmentFlag: 0\n",
                             "   tSInt    mTextTruncationFlag:   3\n", "   tReal    mMaxWidth:             0"})
        EXPECT_NE(block.find(line), std::string::npos) << line << "\n" << block;
}
