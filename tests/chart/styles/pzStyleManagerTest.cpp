/*
 * Checks how the style registry picks the record for a series or item and how script calls change
 * what it holds. A lookup prefers a matching item style, then the series style, then a default
 * that repeats over the series numbers. The tests send calls through the fixture and then compare
 * pointers, to see which record was found, and values, to see what it holds. Call order matters,
 * because a later call may rewrite a record, take items from it or remove it, so an earlier
 * pointer is used again only where its record stays.
 */
#include "chart/styles/pzStyleManager.h"
#include "chart/styles/pzArrowStyle.h"
#include "chart/styles/pzBarStyle.h"
#include "chart/styles/pzBorderStyle.h"
#include "chart/styles/pzFillStyle.h"
#include "chart/styles/pzLabelStyle.h"
#include "chart/styles/pzLineStyle.h"
#include "chart/styles/pzShadowStyle.h"
#include "chart/styles/pzSymbolStyle.h"
#include "../pzChartTestData.h"
#include "pzStyleTestCalls.h"

#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "io/pzExternal.h"
#include "script/pzFunction.h"
#include "text/pzBasicSymbol.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using styletest::colorOf;
using styletest::Empty;
using styletest::makeCall;
using styletest::Numbers;
using styletest::Rgba;

namespace {

// Each test gets a fresh manager that holds defaults and no script styles. In the index list, an
// empty list means all series, one number a series, and further numbers its items; series 0 with
// items means those items in all series, and -1 the stacked totals.
class StyleManager : public testing::Test {
protected:
    // One Styles call: the index list, then the record's arguments.
    void call(std::int32_t fn, const std::vector<std::int32_t>& indices,
              const std::vector<styletest::Arg>& args = {}) {
        // The call object lives only inside this helper, so later lookups show what the manager
        // itself has kept.
        auto c = makeCall(fn, indices, args);
        styles.assign(c.get());
        ASSERT_FALSE(styles.isError());
    }

    pzStyleManager styles{styletest::kNoSettings};
};
} // namespace

TEST_F(StyleManager, DefaultsCycleOverTheSeries) {
    // There are 16 line and fill defaults but 12 symbol defaults, so lines start over at series 17
    // and symbols at series 13.
    EXPECT_EQ(styles.getLineStyle(17), styles.getLineStyle(1));
    EXPECT_NE(styles.getLineStyle(16), styles.getLineStyle(1));
    EXPECT_EQ(styles.getFillStyle(18), styles.getFillStyle(2));
    EXPECT_EQ(styles.getSymbolStyle(13), styles.getSymbolStyle(1));
    EXPECT_NE(styles.getSymbolStyle(12), styles.getSymbolStyle(1));
    for (std::int32_t series : {1, 2, 9, 40}) {
        SCOPED_TRACE(series);
        // A default carries the number of its slot, not of the series asked for: series 40 gives
        // 39 % 16 + 1 = 8.
        EXPECT_EQ(styles.getLineStyle(series)->getSeriesIndex(), (series - 1) % 16 + 1);
        // These kinds have a single default record, which all series share.
        EXPECT_EQ(styles.getBarStyle(series), styles.getBarStyle(1));
        EXPECT_EQ(styles.getBorderStyle(series), styles.getBorderStyle(1));
        EXPECT_EQ(styles.getArrowStyle(series), styles.getArrowStyle(1));
        EXPECT_EQ(styles.getShadowStyle(series), styles.getShadowStyle(1));
        EXPECT_EQ(styles.getLabelStyle(series), styles.getLabelStyle(1));
        EXPECT_TRUE(styles.hasLines(series));
        EXPECT_TRUE(styles.hasBorders(series));
        EXPECT_TRUE(styles.hasFills(series));
        EXPECT_TRUE(styles.hasSymbols(series));
        EXPECT_TRUE(styles.hasShadows(series));
        EXPECT_TRUE(styles.hasArrows(series));
    }
    // Series 0 and below take the defaults of series 1, never a slot before the table.
    for (std::int32_t series : {0, -1, -16}) {
        SCOPED_TRACE(series);
        EXPECT_EQ(styles.getLineStyle(series), styles.getLineStyle(1));
        EXPECT_EQ(styles.getFillStyle(series, 3), styles.getFillStyle(1));
        EXPECT_EQ(styles.getSymbolStyle(series), styles.getSymbolStyle(1));
    }
    EXPECT_EQ(colorOf(styles.getLineStyle(2)->getPaint()), (Rgba{0, 0, 222, 255}));
}

TEST_F(StyleManager, AnAllSeriesCallChangesTheDefaultsAndAddsNoScriptStyle) {
    const pzLineStyle* before = styles.getLineStyle(5);
    call(pzFunction::kLineStyle, {}, {Empty{}, Numbers{3}});
    // The defaults are changed in place, so a pointer taken before the call stays good.
    EXPECT_EQ(styles.getLineStyle(5), before);
    for (std::int32_t series = 1; series <= 16; ++series)
        EXPECT_FLOAT_EQ(styles.getLineStyle(series)->getLineWidth(), 3.0f);
    EXPECT_FALSE(styles.hasItemLineStyle(5));

    // A series style goes again when all series are styled once more.
    call(pzFunction::kLineStyle, {4}, {Empty{}, Numbers{5}});
    // Series 20 falls on the same slot as series 4, since 19 % 16 + 1 = 4. Different pointers
    // therefore mean that series 4 has a record of its own, and equal ones below that it is gone.
    ASSERT_NE(styles.getLineStyle(4), styles.getLineStyle(20));
    call(pzFunction::kLineStyle, {}, {});
    EXPECT_EQ(styles.getLineStyle(4), styles.getLineStyle(20));
}

TEST_F(StyleManager, ASeriesStyleIsFoundAgainByLaterCalls) {
    call(pzFunction::kLineStyle, {3}, {Empty{}, Numbers{2}});
    const pzLineStyle* first = styles.getLineStyle(3);
    // Series 19 shares slot 3, so it stands for the plain default of series 3.
    ASSERT_NE(first, styles.getLineStyle(19));
    EXPECT_EQ(first->getSeriesIndex(), 3);
    call(pzFunction::kLineStyle, {3}, {Empty{}, Numbers{4}});
    // The second call finds the record of the first and rewrites it; a second record for the same
    // series would leave two candidates for one lookup.
    EXPECT_EQ(styles.getLineStyle(3), first);
    EXPECT_FLOAT_EQ(first->getLineWidth(), 4.0f);
    // It starts from the series' default: the third colour.
    EXPECT_EQ(colorOf(first->getPaint()), (Rgba{255, 255, 0, 255}));
}

TEST_F(StyleManager, ANewItemStyleTakesItsItemsFromEarlierOnes) {
    call(pzFunction::kLineStyle, {3, 5, 6}, {Empty{}, Numbers{2}});
    // Item 6 moves into the new style and leaves the list of the first, which keeps item 5 and its
    // width of 2. No item stays listed in two styles of the same series.
    call(pzFunction::kLineStyle, {3, 6}, {Empty{}, Numbers{4}});
    const pzLineStyle* five = styles.getLineStyle(3, 5);
    const pzLineStyle* six = styles.getLineStyle(3, 6);
    ASSERT_NE(five, six);
    EXPECT_EQ(five->getItemIndices(), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(six->getItemIndices(), (std::vector<std::int32_t>{6}));
    EXPECT_FLOAT_EQ(five->getLineWidth(), 2.0f);
    EXPECT_FLOAT_EQ(six->getLineWidth(), 4.0f);

    // The same item once more: the older style loses its last item and goes.
    call(pzFunction::kLineStyle, {3, 5}, {Empty{}, Numbers{7}});
    // The style behind the pointer five has gone by now, so the new record is looked up again
    // instead of reusing that pointer.
    EXPECT_FLOAT_EQ(styles.getLineStyle(3, 5)->getLineWidth(), 7.0f);
    EXPECT_EQ(styles.getLineStyle(3, 5)->getItemIndices(), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(styles.getLineStyle(3, 6), six);
}

// Item styles style their items only: never the series, its line test or its other items.
TEST_F(StyleManager, TheSeriesLookupSkipsItemStyles) {
    // Shape 0 hides the line of item 5 alone, so hasLines, which asks about the series, must stay
    // true.
    call(pzFunction::kLineStyle, {3, 5}, {Numbers{0}});
    const pzLineStyle* item = styles.getLineStyle(3, 5);
    EXPECT_EQ(item->getLineShapeType(), 0);
    EXPECT_EQ(styles.getLineStyle(3), styles.getLineStyle(19));
    EXPECT_TRUE(styles.hasLines(3));
    EXPECT_TRUE(styles.hasItemLineStyle(3));
    EXPECT_EQ(styles.getLineStyle(3, 6), styles.getLineStyle(3));

    // A series style made after the item style does not displace it: item 5 keeps its record, and
    // item 6 moves from the default to the new series style.
    call(pzFunction::kLineStyle, {3}, {Empty{}, Numbers{2}});
    const pzLineStyle* series = styles.getLineStyle(3);
    EXPECT_NE(series, styles.getLineStyle(19));
    EXPECT_EQ(styles.getLineStyle(3, 5), item);
    EXPECT_EQ(styles.getLineStyle(3, 6), series);
}

TEST_F(StyleManager, AllSeriesItemStylesReachEveryItemOnlyForSymbolsAndLabels) {
    // Both calls style item 2 of all series in the same way, yet only the symbol is found for
    // series 4; the line lookup stays with the series default.
    call(pzFunction::kSymbolStyle, {0, 2}, {Numbers{3}, Numbers{11}});
    call(pzFunction::kLineStyle, {0, 2}, {Empty{}, Numbers{6}});
    const pzSymbolStyle* symbol = styles.getSymbolStyle(4, 2);
    EXPECT_EQ(symbol->getSeriesIndex(), 0);
    EXPECT_EQ(styles.getSymbolStyle(4, 3), styles.getSymbolStyle(4));
    EXPECT_EQ(styles.getLineStyle(4, 2), styles.getLineStyle(4));
    // An all-series style starts from the first default: the first series colour.
    EXPECT_EQ(colorOf(symbol->getSymbol()->getFillPaint()), (Rgba{255, 49, 0, 255}));

    // A later all-series item call rewrites the same record.
    call(pzFunction::kSymbolStyle, {0, 4}, {Numbers{5}});
    EXPECT_EQ(styles.getSymbolStyle(9, 4), symbol);
    EXPECT_EQ(symbol->getItemIndices(), (std::vector<std::int32_t>{4}));
    // The rewrite replaced item 2 by item 4 in the list, so item 2 falls back to the symbol of its
    // series.
    EXPECT_EQ(styles.getSymbolStyle(9, 2), styles.getSymbolStyle(9));

    // With an item style of its own, the series also lets the all-series line style through.
    call(pzFunction::kLineStyle, {4, 7}, {});
    // The new style covers item 7 only. The search for item 2 goes on past it and ends at the
    // record of series 0.
    EXPECT_EQ(styles.getLineStyle(4, 2)->getSeriesIndex(), 0);
}

TEST_F(StyleManager, ItemStylesOfBarsAndBordersAreFound) {
    call(pzFunction::kBarStyle, {2, 1}, {Numbers{5}});
    call(pzFunction::kBorderStyle, {2, 1}, {Empty{}, Numbers{3}});
    EXPECT_TRUE(styles.hasItemBarStyle(2));
    EXPECT_EQ(styles.getBarStyle(2, 1)->getStartCapType(), pzBarStyle::kCapRound);
    EXPECT_EQ(styles.getBarStyle(2), styles.getBarStyle(1));
    EXPECT_FLOAT_EQ(styles.getBorderStyle(2, 1)->getLineWidth(), 3.0f);
    EXPECT_EQ(styles.getBorderStyle(2, 2), styles.getBorderStyle(1));

    // The two empty arguments skip type and size of the start cap, so 2 is the type of the end
    // cap.
    call(pzFunction::kBarStyle, {7}, {Empty{}, Empty{}, Numbers{2}});
    EXPECT_EQ(styles.getBarStyle(7)->getSeriesIndex(), 7);
    EXPECT_EQ(styles.getBarStyle(7)->getEndCapType(), pzBarStyle::kCapSkewUp);
}

TEST_F(StyleManager, FillAndPictureCallsShareTheFillStyles) {
    // Series 17 starts from the first slot, as 16 % 16 is 0, and so has the first colour; the call
    // sets nothing but the pattern.
    call(pzFunction::kFillStyle, {17}, {Empty{}, Numbers{5}});
    const pzFillStyle* fill = styles.getFillStyle(17);
    EXPECT_EQ(colorOf(fill->getPaint()), (Rgba{255, 49, 0, 255}));
    // The downcast is unchecked and holds only because a plain colour with a pattern is a basic
    // paint, unlike a gradient or a texture.
    EXPECT_EQ(static_cast<const pzBasicPaint*>(fill->getPaint())->getPatternIndex(), 5);

    call(pzFunction::kPictureStyle, {2}, {Numbers{pzExternal::kClipboard}});
    const pzFillStyle* picture = styles.getFillStyle(2);
    EXPECT_EQ(picture->getPaint()->getID(), pzPaintOLD::kTexture);
    call(pzFunction::kFillStyle, {2}, {Numbers{1, 2, 3}});
    // A fill call finds the record that the picture call made and replaces its texture by a
    // colour. Two separate lists would leave open which one wins.
    EXPECT_EQ(styles.getFillStyle(2), picture);
    EXPECT_EQ(colorOf(picture->getPaint()), (Rgba{1, 2, 3, 255}));
}

TEST_F(StyleManager, TheStackedLabelStyleIsMadeByTheFirstCallForIt) {
    EXPECT_FALSE(styles.hasStackedLabelStyle());
    // The stacked totals have no default to fall back on, so callers must expect null until a call
    // has made the style.
    EXPECT_EQ(styles.getLabelStyle(-1), nullptr);
    call(pzFunction::kLabelOptions, {-1}, {Empty{}, Numbers{4}});
    pzLabelStyle* stacked = styles.getLabelStyle(-1);
    ASSERT_NE(stacked, nullptr);
    // The empty location becomes 1, the stacked default, where an ordinary series would get -1.
    EXPECT_EQ(stacked->getLocation(), 1);
    EXPECT_FLOAT_EQ(stacked->getXOffset(), 4.0f);
    call(pzFunction::kLabelOptions, {-1}, {Numbers{3}});
    EXPECT_EQ(styles.getLabelStyle(-1), stacked);
    EXPECT_EQ(stacked->getLocation(), 3);
    // hasLabelStyle leaves the stacked style out; hasStackedLabelStyle answers for that one.
    EXPECT_FALSE(styles.hasLabelStyle(-1));
}

TEST_F(StyleManager, LabelCallsForAllSeriesReachDefaultsAndScriptStyles) {
    call(pzFunction::kLabelOptions, {}, {Numbers{6}});
    EXPECT_FALSE(styles.hasLabelStyle(2));
    call(pzFunction::kLabelOptions, {2}, {Numbers{7}});
    EXPECT_TRUE(styles.hasLabelStyle(2));
    const pzLabelStyle* second = styles.getLabelStyle(2);
    // Unlike line styles, which an all-series call removes, an existing label style stays and is
    // changed together with the default.
    call(pzFunction::kLabelOptions, {}, {Numbers{8}});
    EXPECT_EQ(styles.getLabelStyle(2), second);
    EXPECT_EQ(second->getLocation(), 8);
    EXPECT_EQ(styles.getLabelStyle(5)->getLocation(), 8);

    call(pzFunction::kLabelTexts, {0, 3}, {std::wstring(L"x")});
    EXPECT_EQ(styles.getLabelStyle(9, 3)->getSeriesIndex(), 0);
    // The lookup finds the record for series 9, but it belongs to series 0, so series 9 has no
    // item style of its own.
    EXPECT_FALSE(styles.hasItemLabelStyle(9));
}

TEST_F(StyleManager, SetUpZeroesLinesThatAreNeverDrawn) {
    call(pzFunction::kLineStyle, {3}, {Empty{}, Numbers{4}});
    call(pzFunction::kLineStyle, {4}, {Numbers{0}, Numbers{6}});
    call(pzFunction::kBorderStyle, {2}, {Numbers{0}, Numbers{5}});
    // Before setUp the maxima still count lines whose shape is 0, here the 6 of series 4 and the
    // border width 5.
    EXPECT_FLOAT_EQ(styles.getMaxLineWidth(), 6.0f);
    EXPECT_FLOAT_EQ(styles.getMaxBorderWidth(), 5.0f);
    EXPECT_FALSE(styles.hasLines(4));
    styles.setUp();
    EXPECT_FLOAT_EQ(styles.getLineStyle(4)->getLineWidth(), 0.0f);
    // With the hidden widths at zero, the 4 of series 3 is the largest line width, and the default
    // of 1 the largest border width.
    EXPECT_FLOAT_EQ(styles.getMaxLineWidth(), 4.0f);
    EXPECT_FLOAT_EQ(styles.getMaxBorderWidth(), 1.0f);
}

TEST_F(StyleManager, ShadowOffsetMaximaIncludeZero) {
    float offsets[4];
    // The first two values are the smallest x and y offset, the last two the largest, each taken
    // together with zero. The default offset of 3 and 3 gives 0, 0, 3, 3.
    styles.getMaxShadowOffsets(offsets);
    EXPECT_EQ((std::array<float, 4>{offsets[0], offsets[1], offsets[2], offsets[3]}),
              (std::array<float, 4>{0, 0, 3, 3}));
    // Adding -4 and 5 lowers the smallest x to -4 and raises the largest y to 5. The smallest y
    // stays 0 although no offset is that small.
    call(pzFunction::kShadowStyle, {2}, {Numbers{-4, 5}});
    styles.getMaxShadowOffsets(offsets);
    EXPECT_EQ((std::array<float, 4>{offsets[0], offsets[1], offsets[2], offsets[3]}),
              (std::array<float, 4>{-4, 0, 3, 5}));
}

TEST_F(StyleManager, TheLargestSymbolCountsWhateverItsSeries) {
    const float before = styles.getMaxSymbolSize();
    EXPECT_GT(before, 0.0f);
    // An item style of a series beyond the default table, which no series lookup returns, still
    // has to count towards the maximum.
    call(pzFunction::kSymbolStyle, {30, 2}, {Numbers{3}, Numbers{40}});
    EXPECT_FLOAT_EQ(styles.getMaxSymbolSize(), styles.getSymbolStyle(30, 2)->getMaxSize());
    EXPECT_GT(styles.getMaxSymbolSize(), before);
}

TEST_F(StyleManager, NewDefaultsKeepTheScriptStylesAndDropTheStackedOne) {
    call(pzFunction::kFillStyle, {}, {Numbers{1, 1, 1}});
    call(pzFunction::kFillStyle, {3}, {Numbers{9, 9, 9}});
    call(pzFunction::kLabelOptions, {-1}, {});
    ASSERT_EQ(colorOf(styles.getFillStyle(4)->getPaint()), (Rgba{1, 1, 1, 255}));
    const pzFillStyle* script = styles.getFillStyle(3);
    // The default slots are built anew, so series 4 goes from the colour 1, 1, 1 back to the
    // fourth default colour, while the script style of series 3 remains the same object.
    styles.setDefaults();
    EXPECT_FALSE(styles.isError());
    EXPECT_EQ(styles.getFillStyle(3), script);
    EXPECT_EQ(colorOf(styles.getFillStyle(4)->getPaint()), (Rgba{206, 156, 0, 255}));
    EXPECT_FALSE(styles.hasStackedLabelStyle());
}

TEST_F(StyleManager, ARecordsErrorBecomesTheRegistrysAndTheRecordStays) {
    // The call is sent directly because the fixture's helper asserts that no error occurs.
    auto c = makeCall(pzFunction::kPictureStyle, {2},
                      {Numbers{pzExternal::kFile}, std::wstring(L"Disk/no/such/folder/none.png")});
    styles.assign(c.get());
    ASSERT_TRUE(styles.isError());
    EXPECT_NE(styles.getError()->getErrorCode(), pzError::kOutOfMemory);
    // The failed load does not take the record out again: the series still finds it, with a
    // texture paint.
    EXPECT_EQ(styles.getFillStyle(2)->getPaint()->getID(), pzPaintOLD::kTexture);
}

// Every item of many series with a style of its own, and a series style for every other
// series: each lookup finds its own record, before and after later calls change the lists.
TEST_F(StyleManager, ManyItemStylesAreEachFoundForTheirItem) {
    // The width names its owner: series 7 and item 12 give 7.12. A lookup that lands on the wrong
    // record therefore shows up as a wrong number.
    const auto width = [](std::int32_t series, std::int32_t item) {
        return static_cast<float>(series) + static_cast<float>(item) / 100.0f;
    };
    for (std::int32_t series = 1; series <= 40; ++series) {
        if (series % 2 == 0) {
            call(pzFunction::kLineStyle, {series}, {Empty{}, Numbers{static_cast<float>(series)}});
            continue;
        }
        for (std::int32_t item = 1; item <= 25; ++item)
            call(pzFunction::kLineStyle, {series, item}, {Empty{}, Numbers{width(series, item)}});
    }
    // The call that ends each round gives item 3 of series 5 the width it already had. The
    // expected values stay the same, although the second round searches a changed list.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (std::int32_t series = 1; series <= 40; ++series) {
            // Item 26 is one past the styled items, so in an odd series it must fall back to the
            // default width of 1.
            for (std::int32_t item = 1; item <= 26; ++item) {
                const float expected = series % 2 == 0 ? static_cast<float>(series)
                                       : item <= 25    ? width(series, item)
                                                       : 1.0f;
                ASSERT_FLOAT_EQ(styles.getLineStyle(series, item)->getLineWidth(), expected)
                    << series << "/" << item;
            }
            EXPECT_EQ(styles.hasItemLineStyle(series), series % 2 == 1);
        }
        // Taking item 3 of series 5 into a new style changes that item only.
        call(pzFunction::kLineStyle, {5, 3}, {Empty{}, Numbers{width(5, 3)}});
    }
    // An all-series call clears item styles as well as series styles, so item 3 is back at the
    // default width.
    call(pzFunction::kLineStyle, {}, {});
    EXPECT_FALSE(styles.hasItemLineStyle(5));
    EXPECT_FLOAT_EQ(styles.getLineStyle(5, 3)->getLineWidth(), 1.0f);
}

// The debug dump lists every kind but bars, defaults first, then the script styles.
TEST_F(StyleManager, TheDebugDumpCountsTheStylesOfEachKind) {
    call(pzFunction::kLineStyle, {3}, {});
    call(pzFunction::kLabelOptions, {-1}, {});
    const std::string log = pzcharttest::debugDumpOf([&] { styles.dump(3, L""); });

    // The counts follow from the defaults and the two calls above: one line style, no fill style.
    // The stacked label style is part of the dump as well.
    for (const char* line :
         {"numOfDefaultSymbolStyles: 12", "numOfDefaultLineStyles: 16", "numOfDefaultBorderStyles: 1",
          "numOfDefaultFillStyles: 16", "numOfDefaultLabelStyles: 1", "numOfLineStyles: 1",
          "numOfFillStyles: 0", "pzLabelStyle", "seriesIndex"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(log.find(line), std::string::npos);
    }
    EXPECT_EQ(log.find("Bar"), std::string::npos);
    // The name with Default does not contain the shorter one, so the second search cannot stop at
    // the defaults' own line.
    EXPECT_LT(log.find("numOfDefaultSymbolStyles"), log.find("numOfSymbolStyles"));
}

TEST(StyleManagerCopy, ACopyHoldsTheSettingsOnly) {
    const pzStyleManager original(styletest::kNoSettings);
    const pzStyleManager copy(&original);
    EXPECT_FALSE(copy.isError());
    // The copy has no defaults either, so its lookups return null where the original would return
    // a record, and callers must check. The shadow maxima stay at zero instead of 3.
    EXPECT_EQ(copy.getLineStyle(1), nullptr);
    EXPECT_EQ(copy.getSymbolStyle(2, 3), nullptr);
    EXPECT_FALSE(copy.hasLines(1));
    float offsets[4];
    copy.getMaxShadowOffsets(offsets);
    EXPECT_FLOAT_EQ(offsets[2], 0.0f);
}
