/*
 * Checks which element a style table answers for a series and an item, and how setters, copies and
 * written text follow from that. The themed tables build one series table per theme element and
 * pick it by the remainder of the series number; the others start from one default element per
 * tree, or from none. A series that has a table answers from that table alone, even when the item
 * is missing there, while other series wrap or go to the default series. The appearance, animation
 * and behavior trees of one table are set and reset independently, so several tests change one
 * tree and then look at another.
 */
#include "base/pzSerialize.h"
#include "elements/appearance/pzAppearanceFillBasic.h"
#include "elements/appearance/pzAppearanceLineBasic.h"
#include "elements/appearance/pzAppearanceMarkerBasic.h"
#include "elements/themes/pzStyleArrow.h"
#include "elements/themes/pzStyleBarShape.h"
#include "elements/themes/pzStyleBorder.h"
#include "elements/themes/pzStyleFill.h"
#include "elements/themes/pzStyleLabelBackground.h"
#include "elements/themes/pzStyleLabelOptions.h"
#include "elements/themes/pzStyleLabelStyle.h"
#include "elements/themes/pzStyleLabelText.h"
#include "elements/themes/pzStyleLine.h"
#include "elements/themes/pzStyleMarker.h"
#include "elements/themes/pzStylePicture.h"
#include "elements/themes/pzStyleShadow.h"
#include "values/pzColor.h"

#include "pzElementTestSupport.h"
#include "pzStyleTestSupport.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace Trelvin;
using pzelementtest::text;
using pzelementtest::thrown;
using pzstyletest::count;
using pzstyletest::debug;
using pzstyletest::heading;

namespace {

// Twelve unequal markers: the catalogue shapes 0 .. 11.
pzAppearanceMarker shape(std::int32_t n)
{
    // The number identifies an element in the assertions. Overrides take numbers that the theme
    // under test does not contain, such as 15 and 16 beside shapes(12), so that an override stands
    // apart from the theme's own elements.
    return pzAppearanceMarker(pzAppearanceMarkerBasic(n));
}
pzAppearanceLine line(std::int32_t n)
{
    return pzAppearanceLine(pzAppearanceLineBasic(n));
}
pzAnimationMarker movingMarker(const wchar_t* name)
{
    return pzAnimationMarker(pzAnimationMarkerBasic(pzAnimationMarkerBasicData(), pzString(name), pzString()));
}

// Element k is shape(k), so a theme position and the number of the expected shape are the same and
// a lookup can be checked as shape(position). With n at 0 the theme is empty.
pzAppearanceMarkerTheme shapes(std::int32_t n)
{
    std::vector<pzAppearanceMarker> list;
    for (std::int32_t k = 0; k < n; ++k)
        list.push_back(shape(k));
    return pzAppearanceMarkerTheme(list, pzString(), pzString());
}

// Only the appearance tree gets n elements. The other two keep their basic themes with 12 elements
// each, which lets a test see whether a change of appearances reaches them.
pzStyleMarker markersOf(std::int32_t n)
{
    return pzStyleMarker(shapes(n), pzAnimationMarkerTheme(pzAnimationMarkerTheme::kBasic),
                         pzBehaviorMarkerTheme(pzBehaviorMarkerTheme::kBasic));
}

// The detail is the index that could not be resolved, written as text: the series index when no
// table answers for the series, the item index when the series has a table but neither that item
// nor a default. The callers pick numbers that differ, so the two cases can't be confused.
void expectRefusal(const pzelementtest::Thrown& t, const std::string& operation, const std::string& detail)
{
    EXPECT_EQ(t.code, pzelementtest::kIndexOutOfRange);
    EXPECT_EQ(t.operation, operation);
    EXPECT_EQ(t.detail, detail);
}

} // namespace

TEST(StyleThemedTables, DefaultTablesHoldTheBasicThemes)
{
    // A depth of 2 writes the counts and, below them, the heading of each series table; a depth of
    // 1 would stop at the counts.
    const std::string markers = debug(pzStyleMarker(), pzSerialize::kAddVariablesOnly, 2);
    EXPECT_NE(markers.find("   tUInt mNumOfDefaultAppearances: 12\n"
                           "   tUInt mNumOfDefaultAnimations:  12\n"
                           "   tUInt mNumOfDefaultBehaviors:   12\n"),
              std::string::npos)
        << markers;
    for (const char* tree : {"Appearance", "Animation", "Behavior"}) {
        SCOPED_TRACE(tree);
        // The count is 13 because the 12 theme series are joined by the default series, which has
        // a table of its own. For the same reason the one-element themes below give 2.
        EXPECT_EQ(count(markers, std::string("   pzStyleMarker/pzStyleMarker") + tree + "\n"), 13u);
    }
    const std::string lines = debug(pzStyleLine(), pzSerialize::kAddVariablesOnly, 2);
    EXPECT_NE(lines.find("   tUInt mNumOfDefaultAppearances: 1\n"), std::string::npos) << lines;
    EXPECT_EQ(count(lines, "   pzStyleLine/pzStyleLineBehavior\n"), 2u);
    EXPECT_EQ(
        count(debug(pzStyleFill(), pzSerialize::kAddVariablesOnly, 2), "   pzStyleFill/pzStyleFillAnimation\n"),
        2u);

    // Every series of the basic line theme gets its one line, item after item.
    const pzStyleLine style;
    const pzAppearanceLine themed = pzAppearanceLineTheme(pzAppearanceLineTheme::kBasic).getLine(1);
    // With one element every remainder is 0, so 1, 2 and -7 all end at the same table. Series 0 is
    // left out because it never wraps: it names the default series.
    for (std::int32_t series : {1, 2, -7})
        EXPECT_EQ(style.getAppearance(series, 3), themed);
    EXPECT_EQ(style.getAppearance(0, 3), line(pzAppearanceLineBasic::kBasic)); // the default series' own default
    // Series 5 stands at position 5 of its theme but is compared with element 0, so this line
    // needs those two basic behaviors to compare equal.
    EXPECT_EQ(pzStyleMarker().getBehavior(5, 2), pzBehaviorMarkerTheme(pzBehaviorMarkerTheme::kBasic).getMarker(0));
}

TEST(StyleThemedTables, SeriesTakeTheirThemePositionAndWrap)
{
    // A theme of three is the shortest one here that shows both a plain position and a wrap: 3 mod
    // 3 is 0 and 4 mod 3 is 1.
    const pzStyleMarker style = markersOf(3);
    // Series n takes the theme's position n: series 3 its first element, series 4 wraps to 1.
    const std::int32_t expected[][2] = {{1, 1}, {2, 2}, {3, 0}, {4, 1}};
    for (const auto& [series, element] : expected) {
        SCOPED_TRACE(series);
        EXPECT_EQ(style.getAppearance(series, 1), shape(element));
    }

    const pzStyleMarker twelve = markersOf(12);
    // Multiples of 12 share the table of series 12, not that of series 0, which is the default
    // series; that table holds element 0. The negative rows match an index read as an unsigned
    // 32-bit number: -1 becomes 4294967295, which leaves 3 when divided by 12, and -2 leaves 2.
    const std::int32_t wraps[][2] = {{13, 1}, {25, 1}, {24, 12}, {-1, 3}, {-2, 2}, {12, 12}};
    for (const auto& [series, to] : wraps) {
        SCOPED_TRACE(series);
        // The addresses are compared, not the values: a wrapped series must answer with the very
        // object of the series it wraps onto, so no table is made for it by a lookup.
        EXPECT_EQ(&twelve.getAppearance(series, 7), &twelve.getAppearance(to, 7));
        EXPECT_EQ(twelve.getAppearance(series, 7), shape(to % 12));
    }
    // Series 0 is the default series: the basic marker of its default item table.
    EXPECT_EQ(twelve.getAppearance(0, 1), shape(pzAppearanceMarkerBasic::kBasic));

    // A theme without elements leaves the default series only.
    const pzStyleMarker none = markersOf(0);
    // There is no count to divide by here, so the lookup has to go to the default series before it
    // takes a remainder. All four series must return the same object.
    for (std::int32_t series : {0, 1, 13, -4})
        EXPECT_EQ(&none.getAppearance(series, 2), &none.getAppearance(0, 2));
}

TEST(StyleThemedTables, LongThemesFillEverySeries)
{
    // Series n of a theme of N takes position n: the catalogue line n mod 16 here.
    for (std::int32_t n : {5000}) {
        // Names the theme length in the output of a failure, as the probes below are derived from
        // it.
        SCOPED_TRACE(n);
        std::vector<pzAppearanceLine> list;
        for (std::int32_t k = 0; k < n; ++k)
            list.push_back(line(k % 16));
        // The default constructor has already filled the tables from the basic theme with its
        // single line. setDefaults must replace that one series by all n.
        pzStyleLine style;
        style.setDefaults(pzAppearanceLineTheme(list, pzString(), pzString()));
        const std::int32_t probes[][2] = {{1, 1}, {n - 1, n - 1}, {n, 0}, {n + 1, 1}, {-1, n - 1}};
        for (const auto& [series, position] : probes)
            EXPECT_EQ(style.getAppearance(series, 5), line(position % 16)) << series;
        // A depth of 1 keeps the text to the heading and the counts, so the 5000 series tables are
        // not written.
        EXPECT_NE(
            debug(style, pzSerialize::kAddVariablesOnly, 1).find("mNumOfDefaultAppearances: " + std::to_string(n)),
            std::string::npos);
    }
}

TEST(StyleThemedTables, SettersOverrideSingleItemsOfSingleSeries)
{
    pzStyleMarker style = markersOf(12);
    const pzAppearanceMarker e = shape(15);
    // The arguments are the element, the series, the item and the repeat count. Series 5 already
    // has a table from the theme, so item 2 is added to it and its other items still answer
    // shape(5).
    style.setAppearance(e, 5, 2, 0);
    EXPECT_EQ(style.getAppearance(5, 2), e);
    EXPECT_EQ(style.getAppearance(5, 3), shape(5));

    EXPECT_EQ(style.getAppearance(13, 3), shape(1)); // wraps to series 1 before it has its own table
    // Unlike series 5, series 13 has no table yet. The setter makes one that holds item 2 and
    // nothing else, without taking over shape(1), which the series answered until now.
    style.setAppearance(e, 13, 2, 0);
    EXPECT_EQ(style.getAppearance(13, 2), e);
    // The detail is the item, 3, because the series itself was found. Setting one item thus takes
    // away the wrapped answer for the others.
    expectRefusal(thrown([&style] { (void)style.getAppearance(13, 3); }), "getAppearance", "3");
    // 25 mod 12 is 1, and the remainder leads to the theme's series only; a table added at 13 is
    // never a target of the wrap.
    EXPECT_EQ(style.getAppearance(25, 3), shape(1)); // still wraps onto 1, not 13

    // An item of the default series: every series of the tree goes, the other trees stay.
    style.setAnimation(movingMarker(L"kept"), 4, 1, 0);
    const pzAppearanceMarker d = shape(16);
    // The default series exists here, so setting one of its items also drops the 12 theme series
    // and the added series 13. From then on every index is answered by the default series.
    style.setAppearance(d, pzStyleConstants::kDefaultIndex, 6, 0);
    // The list mixes series that had a table (1, 5, 13), the default series itself and two that
    // never had one (99, -3). Item 2 of series 5 and 13 was overridden above, so finding the basic
    // marker there proves those tables are gone.
    for (std::int32_t series : {0, 1, 5, 13, 99, -3}) {
        SCOPED_TRACE(series);
        EXPECT_EQ(style.getAppearance(series, 6), d);
        EXPECT_EQ(style.getAppearance(series, 2), shape(pzAppearanceMarkerBasic::kBasic));
    }
    EXPECT_EQ(style.getAnimation(4, 1), movingMarker(L"kept"));

    // New defaults for one tree discard its settings only.
    style.setDefaults(shapes(2));
    // With two elements, series 3 wraps to position 1. Item 6 was set in the default series
    // before, and setDefaults has discarded that too.
    EXPECT_EQ(style.getAppearance(3, 6), shape(1));
    EXPECT_EQ(style.getAnimation(4, 1), movingMarker(L"kept"));
    // The counts belong to one tree each: the appearances now report 2 while the animations stay
    // at 12.
    EXPECT_NE(debug(style, pzSerialize::kAddVariablesOnly, 1)
                  .find("   tUInt mNumOfDefaultAppearances: 2\n"
                        "   tUInt mNumOfDefaultAnimations:  12\n"),
              std::string::npos);
}

// Series set beside a theme's are written where their index falls: below the theme's, the
// default series, the theme's own (one of them changed), then above them. Each table shows
// its repeat count, which tells them apart here.
TEST(StyleThemedTables, SeriesAreWrittenInAscendingOrder)
{
    pzStyleMarker style = markersOf(3);
    // The last argument is the repeat count. 7, 9 and 5 are arbitrary but unequal, and the series
    // are set out of order so that the order of the text can't come from the order of the calls.
    style.setAppearance(shape(10), -1, 1, 7);
    style.setAppearance(shape(11), 13, 1, 9);
    style.setAppearance(shape(12), 2, 4, 5);
    // Series 2 is one of the theme's, so it keeps its default for the other items beside the new
    // item 4.
    EXPECT_EQ(style.getAppearance(2, 4), shape(12));
    EXPECT_EQ(style.getAppearance(2, 1), shape(2));
    // This local hides the helper function text for the rest of the test.
    std::string text = debug(style, pzSerialize::kAddVariablesOnly, pzSerialize::kAddAllSubLevels);
    // The animation and behavior tables write repeat counts as well. Cutting at the first
    // animation heading leaves the appearance tables, which are written first.
    text = text.substr(0, text.find("pzStyleMarkerAnimation"));
    std::vector<int> repeats;
    const std::string label = "mNumOfRepeatedItems:";
    // stoi skips the blanks after the label and stops at the line end, so each hit gives one
    // number.
    for (auto at = text.find(label); at != std::string::npos; at = text.find(label, at + 1))
        repeats.push_back(std::stoi(text.substr(at + label.size())));
    // In order these are series -1 (7), the default series (0), series 1 (0), series 2 (5), series
    // 3 (0) and series 13 (9).
    EXPECT_EQ(repeats, (std::vector<int>{7, 0, 0, 5, 0, 9}));
}

TEST(StyleThemedTables, CopiesAreIndependent)
{
    pzStyleLine source;
    pzStyleLine copy(source);
    // Starts from another line than the source, so the assignment has contents to replace and one
    // that did nothing would show.
    pzStyleLine assigned(pzAppearanceLineTheme(std::vector<pzAppearanceLine>{line(4)}, pzString(), pzString()),
                         pzAnimationLineTheme(pzAnimationLineTheme::kBasic),
                         pzBehaviorLineTheme(pzBehaviorLineTheme::kBasic));
    assigned = source;
    // The change comes after both copies are made. If either shared its tables with the source,
    // line(9) would turn up there.
    source.setAppearance(line(9), 1, 1, 0);
    EXPECT_EQ(source.getAppearance(1, 1), line(9));
    for (const pzStyleLine* other : {&copy, &assigned}) {
        EXPECT_EQ(other->getAppearance(1, 1), pzAppearanceLineTheme(pzAppearanceLineTheme::kBasic).getLine(1));
        EXPECT_EQ(other->getAppearance(3, 1), other->getAppearance(1, 1)); // N is 1 in both
    }
    // Assigning a table to itself must leave it as it was. An assignment that freed its own tables
    // before copying would lose line(9).
    const pzStyleLine& self = source;
    source = self;
    EXPECT_EQ(source.getAppearance(1, 1), line(9));
}

TEST(StyleThemedTables, DebugTextAndXML)
{
    const pzStyleFill fills;
    const std::string head = heading(0, "pzStyleFill");
    // A depth of 0 writes nothing at all, not even the heading, whatever the mode.
    EXPECT_EQ(debug(fills, pzSerialize::kAddVariablesAndConstants, 0), "");
    // The table has no constants to write, and in this mode the series tables stay out even when
    // all levels are asked for.
    EXPECT_EQ(debug(fills, pzSerialize::kAddConstantsOnly, pzSerialize::kAddAllSubLevels), head);
    EXPECT_EQ(debug(fills, pzSerialize::kAddVariablesOnly, 1), head + "   tUInt mNumOfDefaultAppearances: 1\n"
                                                                      "   tUInt mNumOfDefaultAnimations:  1\n"
                                                                      "   tUInt mNumOfDefaultBehaviors:   1\n");

    // Every table kind, all levels, through the XML checker; names with markup characters.
    const auto xml = [](const auto& table) {
        return text(table.serialize(pzSerialize::kTargetXML, pzSerialize::kAddVariablesAndConstants,
                                    pzSerialize::kAddAllSubLevels, 0, pzString()));
    };
    // The name holds the characters that XML reserves in text and the other string holds both
    // quotes. Written unescaped, the first would make the document malformed.
    const pzAppearanceText named(pzAppearanceTextData(), pzString(L"<&>"), pzString(L"\"'"));
    const std::string documents[] = {
        xml(pzStyleMarker()),
        xml(pzStyleLabelBackground(pzAppearanceBackground(1), pzAnimationBackground(0), pzBehaviorBackground(1))),
        xml(pzStyleLabelText(named, pzAnimationText(0), pzBehaviorText(0))),
        xml(pzStyleArrow(line(3), pzAnimationLine(pzAnimationLineBasic(2)), pzBehaviorLine(pzBehaviorLineBasic(2)))),
        xml(pzStyleLabelStyle(named)),
        xml(pzStyleBarShape(pzBarShape())),
        xml(pzStyleShadow(pzShadow(pzPaint(pzColor(pzColor::kRed)), pzPoint2D(1, 1), 2.0))),
        xml(pzStyleLabelOptions(pzLabelOptions())),
    };
    const auto dir = pztest::scratchDir("style_tables_xml");
    std::string files;
    int n = 0;
    for (const std::string& document : documents) {
        const auto path = dir / ("table" + std::to_string(n++) + ".xml");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before xmllint opens it.
        std::ofstream(path) << document;
        files += " " + pztest::shellQuote(path.string());
    }
    // One run checks all files. With --noout xmllint prints only its complaints, and it returns a
    // failure status if one of the documents is not well-formed.
    const auto result = pztest::run("xmllint --noout" + files);
    EXPECT_TRUE(result.ok()) << result.output;
}

TEST(StyleTripleTables, OneElementPerTreeServesEverySeries)
{
    const pzAppearanceLine a = line(2);
    const pzAnimationLine m{pzAnimationLineBasic(3)};
    const pzBehaviorLine b{pzBehaviorLineBasic(4)};
    const pzStyleBorder border(a, m, b);
    // Neither index has a limit in a table that holds default elements only: zero, negative and
    // large values all end at the default series.
    for (std::int32_t series : {0, 1, 17, -3})
        for (std::int32_t item : {0, 2, -8}) {
            EXPECT_EQ(border.getAppearance(series, item), a);
            EXPECT_EQ(border.getAnimation(series, item), m);
            EXPECT_EQ(border.getBehavior(series, item), b);
        }

    // Made without elements, a table has no default series in any tree. Each lookup must then
    // refuse and name the series, not the item, which is 1 in all three calls.
    pzStyleArrow empty;
    expectRefusal(thrown([&empty] { (void)empty.getAppearance(6, 1); }), "getAppearance", "6");
    expectRefusal(thrown([&empty] { (void)empty.getAnimation(-2, 1); }), "getAnimation", "-2");
    expectRefusal(thrown([&empty] { (void)empty.getBehavior(0, 1); }), "getBehavior", "0");
    // The type of the argument selects the tree, so only the animations gain a default and the
    // appearances below still refuse.
    empty.setDefault(m);
    EXPECT_EQ(empty.getAnimation(6, 1), m);
    EXPECT_EQ(thrown([&empty] { (void)empty.getAppearance(6, 1); }).operation, "getAppearance");

    // Setting an item of the default series on a table without one only adds it.
    empty.setAppearance(a, 3, 1, 0);
    // There was no default series in this tree, so nothing is dropped and series 3 survives. Had
    // one existed, the same call would have removed series 3.
    empty.setAppearance(line(5), pzStyleConstants::kDefaultIndex, 1, 0);
    EXPECT_EQ(empty.getAppearance(3, 1), a);
    EXPECT_EQ(empty.getAppearance(4, 1), line(5));
}

TEST(StyleTripleTables, SeriesEntriesAndTheirDefaults)
{
    const pzAppearanceText plain(pzAppearanceTextData(), pzString(L"plain"), pzString());
    const pzAppearanceText a(pzAppearanceTextData(), pzString(L"a"), pzString());
    pzStyleLabelText labels(plain, pzAnimationText(0), pzBehaviorText(0));
    labels.setAppearance(a, 2, 3, 0);
    EXPECT_EQ(labels.getAppearance(2, 3), a);
    // Series 2 has a table with item 3 alone, so item 4 is refused although the default series
    // could answer it. Series 5 has no table and does get that answer.
    expectRefusal(thrown([&labels] { (void)labels.getAppearance(2, 4); }), "getAppearance", "4");
    EXPECT_EQ(labels.getAppearance(5, 4), plain);

    // The copy is taken between the two groups of changes: it has series 2 of the appearances but
    // not the behavior set next.
    pzStyleLabelText copy(labels);
    labels.setBehavior(pzBehaviorText(pzBehaviorTextData(), pzString(L"b"), pzString()), 2, 1, 0);
    labels.setAppearance(a, pzStyleConstants::kDefaultIndex, 9, 0); // drops series 2 of this tree
    EXPECT_EQ(labels.getAppearance(2, 3), plain);
    // Item 9 was set in the default series, and series 2 reaches it only because its own table was
    // dropped.
    EXPECT_EQ(labels.getAppearance(2, 9), a);
    EXPECT_EQ(text(labels.getBehavior(2, 1).getName()), "b");
    EXPECT_EQ(copy.getAppearance(2, 3), a); // the copy kept its own series
    EXPECT_EQ(copy.getBehavior(2, 1), pzBehaviorText(0));

    labels.setDefault(pzAppearanceText(0)); // this tree only
    EXPECT_EQ(labels.getAppearance(2, 9), pzAppearanceText(0));
    EXPECT_EQ(text(labels.getBehavior(2, 1).getName()), "b");

    const pzStyleLabelText& self = labels;
    labels = self;
    EXPECT_EQ(text(labels.getBehavior(2, 1).getName()), "b");

    const pzStylePicture pictures(pzAppearanceFill(pzAppearanceFillBasic(0)), pzAnimationFill(pzAnimationFillBasic(0)),
                                  pzBehaviorFill(pzBehaviorFillBasic(0)));
    const std::string head = heading(0, "pzStylePicture");
    EXPECT_EQ(debug(pictures, pzSerialize::kAddConstantsOnly, pzSerialize::kAddAllSubLevels), head);
    EXPECT_EQ(debug(pictures, pzSerialize::kAddVariablesOnly, 0), "");
    const std::string nested = debug(pictures, pzSerialize::kAddVariablesOnly, 2);
    const auto appearance = nested.find("   pzStylePicture/pzStylePictureAppearance\n");
    const auto animation = nested.find("   pzStylePicture/pzStylePictureAnimation\n");
    const auto behavior = nested.find("   pzStylePicture/pzStylePictureBehavior\n");
    // Checking the last position is enough. npos is the largest value of its type, so a missing
    // appearance or animation heading fails one of the two comparisons below.
    ASSERT_NE(behavior, std::string::npos) << nested;
    EXPECT_LT(appearance, animation);
    EXPECT_LT(animation, behavior);
    EXPECT_EQ(nested.find("mNumOfDefault"), std::string::npos); // no counts of its own

    const pzStyleLabelBackground backgrounds(pzAppearanceBackground(1), pzAnimationBackground(1),
                                             pzBehaviorBackground(1));
    EXPECT_EQ(backgrounds.getBehavior(8, 8), pzBehaviorBackground(1));
}

TEST(StyleSingleTables, OneTreeWithItsOwnNames)
{
    const pzShadow d(pzPaint(pzColor(pzColor::kGray)), pzPoint2D(3, 3), 0.0);
    const pzShadow s(pzPaint(pzColor(pzColor::kRed)), pzPoint2D(1, 2), 5.0);
    pzStyleShadow shadows(d);
    shadows.setShadow(s, 4, 2, 0);
    EXPECT_EQ(shadows.getShadow(4, 2), s);
    // The single tables follow the same rules as the triple ones, but the error carries the name
    // of their own getter.
    expectRefusal(thrown([&shadows] { (void)shadows.getShadow(4, 3); }), "getShadow", "3");
    EXPECT_EQ(shadows.getShadow(7, 3), d);
    shadows.setShadow(s, pzStyleConstants::kDefaultIndex, 3, 0); // drops series 4
    EXPECT_EQ(shadows.getShadow(4, 3), s);
    // Item 2 of series 4 went with its table, so the default series answers with its default
    // element, while item 3 was set there.
    EXPECT_EQ(shadows.getShadow(4, 2), d);
    shadows.setShadow(s, 6, 1, 0);
    // A new default clears the whole tree, series 6 included.
    shadows.setDefault(d);
    EXPECT_EQ(shadows.getShadow(6, 1), d);

    // Without a default element these tables refuse every series, and each reports its own getter
    // and the series index.
    expectRefusal(thrown([] { (void)pzStyleShadow().getShadow(9, 1); }), "getShadow", "9");
    expectRefusal(thrown([] { (void)pzStyleLabelOptions().getLabelOptions(-4, 1); }), "getLabelOptions", "-4");
    expectRefusal(thrown([] { (void)pzStyleBarShape().getBarShape(2, 1); }), "getBarShape", "2");
    expectRefusal(thrown([] { (void)pzStyleLabelStyle().getAppearance(1, 1); }), "getAppearance", "1");

    // The braces matter: with parentheses this line would declare a function.
    pzStyleLabelOptions options{pzLabelOptions()};
    options.setLabelOptions(pzLabelOptions(), 3, 1, 0);
    EXPECT_EQ(options.getLabelOptions(3, 1), pzLabelOptions());
    EXPECT_EQ(thrown([&options] { (void)options.getLabelOptions(3, 2); }).detail, "2");

    const pzBarShape pike{pzBarCap(pzBarCap::kPike), pzBarCap(pzBarCap::kStraight), pzBarProfile(pzBarProfile::kOval)};
    pzStyleBarShape bars{pzBarShape()};
    pzStyleBarShape copy(bars);
    bars.setBarShape(pike, 1, 1, 0);
    EXPECT_EQ(bars.getBarShape(1, 1), pike);
    EXPECT_EQ(copy.getBarShape(1, 1), pzBarShape());

    const pzStyleLabelStyle styles(pzAppearanceText(0));
    EXPECT_EQ(styles.getAppearance(12, -1), pzAppearanceText(0));
    EXPECT_EQ(debug(styles, pzSerialize::kAddVariablesOnly, 0), "");
    // This table has a single tree and no counts of its own, so the heading of the default series
    // follows directly. Its variable stands one level deeper, at six blanks.
    EXPECT_EQ(debug(styles, pzSerialize::kAddVariablesOnly, 2),
              heading(0, "pzStyleLabelStyle") +
                  heading(1, "pzStyleLabelStyle/pzStyleLabelStyleAppearance") +
                  "      tUInt mNumOfRepeatedItems: 0\n");
}
