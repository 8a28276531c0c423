/*
 * Checks the legend as a whole, from the script calls that configure it to the layer it hands
 * over. A test builds a call with its arguments and passes it to assign, or uses the setters
 * directly; setUpTexts then turns the series flags into entries. setUpDimension resolves the grid
 * and creates the items, so it has to come before their positions are read. After that the legend
 * is placed, by setLeft and setTop or by a positioning method that also adjusts the graph area
 * passed to it, and setUpLayer collects the shapes.
 */
#include "chart/legend/pzLegend.h"

#include "../pzChartTestData.h"
#include "chart/legend/pzLegendItem.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzGObject2D.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzShadowOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "pzLegendTestFont.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using legendtest::DejaVu;

// One argument of a script call: a number, a text, a list or an empty position.
struct Arg {
    // Tells which of the fields below holds the value; kEmpty uses none of them.
    enum Kind { kNumber, kText, kList, kEmpty } kind;
    float number = 0.0f;
    std::wstring text;
    std::vector<float> items;
    // The public constructors are implicit so that a call can mix kinds in one brace list, such as
    // {L"A", Arg::empty(), L"C"}.
    Arg(float v) : kind(kNumber), number(v) {}                            // NOLINT
    // Without this overload a literal 0 would be ambiguous, as it converts equally well to a float
    // and to a null pointer.
    Arg(int v) : kind(kNumber), number(static_cast<float>(v)) {}          // NOLINT
    Arg(const wchar_t* t) : kind(kText), text(t) {}                       // NOLINT
    Arg(std::vector<float> list) : kind(kList), items(std::move(list)) {} // NOLINT
    static Arg empty() { return Arg(kEmpty); }

private:
    // Arg(kEmpty) selects this constructor because Kind matches exactly, while the int one would
    // need a promotion.
    explicit Arg(Kind k) : kind(k) {}
};

// Builds the call for function fn by appending the arguments in order. The position gives an
// argument its meaning, so an omitted one must still be added, as a void, to keep those after it
// in place. The caller owns the result and passes a plain pointer to assign.
std::unique_ptr<pzAssign> call(const pzUserSettings* settings, std::int32_t fn, std::initializer_list<Arg> args) {
    auto c = std::make_unique<pzAssign>(settings, fn);
    for (const Arg& a : args) {
        if (a.kind == Arg::kNumber)
            c->addFloat(a.number);
        else if (a.kind == Arg::kText)
            c->addString(a.text);
        else if (a.kind == Arg::kList)
            c->addFloatArray(static_cast<std::int32_t>(a.items.size()), a.items.data());
        else
            c->addVoid();
    }
    return c;
}

// A legend whose reference text is DejaVu Sans 12, with n entries.
std::unique_ptr<pzLegend> legendOf(const pzUserSettings* settings, int n) {
    // A flag of 0 means a shown series, so n zeros give n entries, named by default since no texts
    // are assigned. The area marker type gives each item the area that itemLeft and itemTop
    // dereference. Layout is left to the caller, because the tests change the grid first.
    auto legend = std::make_unique<pzLegend>(settings);
    legendtest::pinFont(*legend->getReferenceText());
    legend->setMarkerType(pzLegend::kMarkerTypeArea);
    legend->setUpTexts(std::vector<std::int16_t>(static_cast<std::size_t>(n), 0));
    return legend;
}

// Measures the marker's area, not the item's whole bounds. The items must exist already, so
// setUpDimension comes first.
float itemLeft(pzLegend& legend, std::int32_t n) {
    float b[4];
    legend.getNthItem(n)->getArea()->getBounds(b);
    return b[0];
}

// The marker is centred in its row, so this lies below the row's top when the text is higher than
// the marker.
float itemTop(pzLegend& legend, std::int32_t n) {
    float b[4];
    legend.getNthItem(n)->getArea()->getBounds(b);
    return b[1];
}

TEST(Legend, OptionsWithoutArgumentsGiveTheDefaults) {
    pzUserSettings settings;
    pzLegend legend(&settings);
    // Two settings are moved off their defaults first, so that the checks show the call writing
    // defaults rather than leaving old values alone.
    legend.setNumOfRows(3);
    legend.setDoArrangeReversed(true);
    auto options = call(&settings, pzFunction::kLegendOptions, {});
    legend.assign(options.get());
    EXPECT_EQ(legend.getLocation(), Trelvin::pzAlignment::kCenterRight);
    EXPECT_FALSE(legend.getDoPlaceInside());
    // Ten rows with variable columns means that up to ten entries stand in a single column before
    // a second one is opened.
    EXPECT_EQ(legend.getNumOfRows(), 10);
    EXPECT_EQ(legend.getNumOfColumns(), pzLegend::kVariable);
    EXPECT_FALSE(legend.getDoArrangeReversed());
    EXPECT_FLOAT_EQ(legend.getMarkerWidthDC(), 12.0f);
    EXPECT_FLOAT_EQ(legend.getMarkerHeightDC(), 12.0f);
    EXPECT_FLOAT_EQ(legend.getMarkerGap(), 6.0f);
    EXPECT_FLOAT_EQ(legend.getRowGap(), 4.0f);
    EXPECT_FLOAT_EQ(legend.getColumnGap(), 8.0f);
    EXPECT_EQ(legend.getTextLocation(), Trelvin::pzAlignment::kCenterRight);
    EXPECT_EQ(legend.getMarkerShape(), pzGObject2D::kShapeRect);
    EXPECT_EQ(legend.getBackground(), nullptr);

    // The list in fifth place describes the grid: 2 rows, 4 columns, then switches. Its single 0
    // belongs to the equal column widths, which shows that each checked switch is read from its
    // own place. Marker type 5 is area plus line.
    auto full = call(&settings, pzFunction::kLegendOptions,
                     {3, 1, 5, 7, std::vector<float>{2, 4, 1, 1, 0, 1, 1}, 5, 20, 10, 3, 2, 1, 8, 2});
    legend.assign(full.get());
    EXPECT_EQ(legend.getLocation(), 3);
    EXPECT_TRUE(legend.getDoPlaceInside());
    EXPECT_FLOAT_EQ(legend.getXOffsetDC(), 5.0f);
    EXPECT_EQ(legend.getNumOfRows(), 2);
    EXPECT_EQ(legend.getNumOfColumns(), 4);
    EXPECT_TRUE(legend.getDoArrangeColumnByColumn());
    EXPECT_TRUE(legend.getDoArrangeReversed());
    EXPECT_FALSE(legend.getUseEquidstantColumnWidths());
    EXPECT_TRUE(legend.getDoCenterIfIncomplete());
    EXPECT_EQ(legend.getMarkerType(), 5);
    EXPECT_FLOAT_EQ(legend.getColumnGap(), 1.0f);
    EXPECT_EQ(legend.getTextLocation(), 8);
    EXPECT_EQ(legend.getMarkerShape(), 2);
}

TEST(Legend, TextsFollowTheShownSeries) {
    struct Case {
        const char* name;
        std::int16_t language;
        std::vector<std::int16_t> flags;
        std::vector<std::wstring> texts;
    };
    // Texts belong to series, not to shown positions: with the second of three series hidden, C
    // still goes to the third. A series with an empty or no text is named by its own number, so
    // the fourth series with three texts becomes Series 4, and surplus texts are dropped.
    const Case cases[] = {
        {"english", 1, {0, 0, 0, 0}, {L"A", L"Series 2", L"C", L"Series 4"}},
        {"german", 2, {0, 0, 0}, {L"A", L"Serie 2", L"C"}},
        {"hidden series", 1, {0, 1, 0}, {L"A", L"C"}},
        {"all hidden", 1, {1, 1}, {}},
        {"fewer series than texts", 1, {0, 0}, {L"A", L"Series 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzUserSettings settings;
        settings.setLanguageID(c.language);
        pzLegend legend(&settings);
        // The empty position keeps C in third place and leaves the second series to its default
        // name in the chosen language.
        auto texts = call(&settings, pzFunction::kLegendTexts, {L"A", Arg::empty(), L"C"});
        legend.assign(texts.get());
        legend.setUpTexts(c.flags);
        EXPECT_EQ(legend.getTexts(), c.texts);
    }
}

// The debug dump writes every setting from the language to the texts in the order the legend
// holds them, then its parts: the reference text, the background and every item.
TEST(Legend, TheDebugDumpListsEverySettingInOrderThenItsParts) {
    pzUserSettings settings;
    pzLegend legend(&settings);
    auto texts = call(&settings, pzFunction::kLegendTexts, {L"Alpha", Arg::empty(), L"Gamma"});
    legend.assign(texts.get());
    legend.setMarkerType(pzLegend::kMarkerTypeArea);
    legend.setUpTexts({0, 0, 0});
    legend.setUpDimension();
    const std::string log = pzcharttest::debugDumpOf([&] { legend.dump(3, L""); });
    const char* labels[] = {"languageID", "doPlaceInside", "location", "xOffsetDC", "yOffsetDC", "numOfRows",
                            "numOfColumns", "doArrangeColumnByColumn", "doArrangeReversed",
                            "useEquidstantColumnWidths", "useEquidstantRowHeights", "doCenterIfIncomplete",
                            "markerType", "markerShape", "markerWidthDC", "markerHeightDC", "textLocation", "rowGap",
                            "columnGap", "markerGap", "useRelativeRowGap", "useRelativeColumnGap",
                            "useRelativeMarkerGap", "margins[4]", "useRelativeMargins", "texts"};
    // Starts at 0 and moves along with each label found, so every label must stand after the one
    // before it.
    std::size_t last = 0;
    for (const char* label : labels) {
        SCOPED_TRACE(label);
        // The blank and the colon fence the label in, so that it cannot match in the middle of a
        // longer name.
        const std::size_t at = log.find(std::string(" ") + label + ":");
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, last);
        last = at;
    }
    for (const char* text : {"Alpha", "Series 2", "Gamma"}) {
        SCOPED_TRACE(text);
        EXPECT_GT(log.find(text), last);
    }
    // Counts the item headings, resuming one character after each hit. Three shown series give
    // three items, each after the last of the settings.
    std::size_t items = 0;
    for (std::size_t at = log.find("/pzLegendStandardItem\n"); at != std::string::npos;
         at = log.find("/pzLegendStandardItem\n", at + 1)) {
        EXPECT_GT(at, last);
        ++items;
    }
    EXPECT_EQ(items, 3u);
    // The first argument of dump is the level of detail: at 0 the settings are not written.
    EXPECT_TRUE(pzcharttest::debugDumpOf([&] { legend.dump(0, L""); }).find("languageID") == std::string::npos);
}

TEST(Legend, RowsAndColumnsResolveFromTheNumberOfEntries) {
    struct Case {
        int n;
        std::int32_t rows, columns;
        bool byColumns;
        std::int32_t wantRows, wantColumns;
    };
    // With 10 rows at most and variable columns, 15 entries need ceil(15 / 10) = 2 columns and
    // then ceil(15 / 2) = 8 rows. With both variable the grid is nearly square: 5 entries give 2 x
    // 3, or 3 x 2 when filled by columns. Where both are set, 4 entries in 10 x 3 shrink to 2 x 2,
    // while 7 in 2 x 3 keep the full grid. Zero rows or no entries give 0 x 0.
    const Case cases[] = {
        {3, 10, -1, false, 3, 1},  {15, 10, -1, false, 8, 2}, {25, 10, -1, false, 9, 3},
        {5, -1, -1, false, 2, 3},  {5, -1, -1, true, 3, 2},   {9, -1, -1, false, 3, 3},
        {9, -1, -1, true, 3, 3},   {4, 10, 3, false, 2, 2},   {7, 2, 3, false, 2, 3},
        {5, -2, -7, false, 2, 3},  // counts below -1 are variable
        {4, 0, 3, false, 0, 0},    {0, -1, -1, false, 0, 0},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " entries in " << c.rows << " x " << c.columns);
        auto legend = legendOf(&settings, c.n);
        legend->setNumOfRows(c.rows);
        legend->setNumOfColumns(c.columns);
        legend->setDoArrangeColumnByColumn(c.byColumns);
        legend->setUpDimension();
        // An empty grid is a valid result too, not an error.
        EXPECT_FALSE(legend->isError());
        // The getter that returned the setting before the layout now returns the resolved count,
        // for instance 3 where 10 was set.
        EXPECT_EQ(legend->getNumOfRows(), c.wantRows);
        EXPECT_EQ(legend->getNumOfColumns(), c.wantColumns);
    }
}

TEST_F(DejaVu, AFullGridDropsTheEntriesItHasNoCellFor) {
    pzUserSettings settings;
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        auto legend = legendOf(&settings, 7);
        legend->setNumOfRows(2);
        legend->setNumOfColumns(3);
        legend->setDoArrangeReversed(reversed);
        legend->setUpDimension();
        // Six cells for seven entries: the texts are cut to six, but all seven items remain.
        // Counting items therefore does not tell how many entries are drawn.
        EXPECT_EQ(legend->getTexts().size(), 6u);
        ASSERT_EQ(legend->getNumOfItems(), 7);
        legend->setLeft(0);
        legend->setTop(0);
        pzLayerManager layers(&settings);
        legend->setUpLayer(&layers);
        ASSERT_EQ(layers.getNumOfLayers(), 1);
        const pzLayer& layer = *layers.getNthLayer(0);
        EXPECT_EQ(layer.getTypeID(), pzLayer::kLegend);
        ASSERT_EQ(layer.getNumOfShapes(), 12);   // six entries of area and text
        // The entry left out: the last one, or the first when reversed.
        const auto& firstText = dynamic_cast<const pzTextOLD&>(*layer.getNthShape(1));
        // Without a background, shape 0 is the first entry's area and shape 1 its text. The
        // entries go into the layer in series order even when reversed, so Series 2 in front means
        // that Series 1 was dropped.
        EXPECT_EQ(firstText.getInputString(), reversed ? L"Series 2" : L"Series 1");
    }
}

TEST_F(DejaVu, ItemsStartInsideTheBorderAndTheMargins) {
    pzUserSettings settings;
    auto legend = legendOf(&settings, 3);
    auto background = call(&settings, pzFunction::kLegendBackground, {});
    legend->assign(background.get());
    // A legend has no background until a background call creates one, and the pointer is
    // dereferenced below.
    ASSERT_NE(legend->getBackground(), nullptr);
    legend->setUpDimension();
    legend->setLeft(100.4f);
    legend->setTop(50.0f);
    float box[4];
    legend->getBackground()->getBounds(box);
    // The box is put on whole pixels: 100.4 becomes 100. The items are measured from this rounded
    // edge, not from the value passed in.
    EXPECT_FLOAT_EQ(box[0], 100.0f);
    EXPECT_FLOAT_EQ(box[1], 50.0f);
    EXPECT_FLOAT_EQ(itemLeft(*legend, 0), 104.5f);   // 3 + (100 + 0.5) + 1
    // The first row is as high as its text; the marker is centred in it.
    const float rowHeight = legend->getRowHeightsDC()[0];
    // Vertically the start is 50 + 0.5 + 3 = 53.5, without the additional 1 that the horizontal
    // start has.
    EXPECT_FLOAT_EQ(itemTop(*legend, 0), 53.5f + (rowHeight - 12.0f) * 0.5f);
    // The box holds the rows, the gaps, the margins and the border.
    const float rows = legend->getRowHeightsDC()[0] + legend->getRowHeightsDC()[1] + legend->getRowHeightsDC()[2];
    // Two row gaps of 4 between three rows, one border width of 1, and margins of 3 above and
    // below.
    EXPECT_FLOAT_EQ(legend->getHeight(), rows + 2 * 4.0f + 1.0f + 6.0f);
    EXPECT_FLOAT_EQ(box[3] - box[1], legend->getHeight());
}

TEST_F(DejaVu, AnIncompleteLastRowStandsCentred) {
    struct Case {
        int n;
        bool reversed;
        float shiftInWidths, shiftInGaps;   // of the last row's first entry
    };
    // Five entries leave one of three cells empty, which shifts the row by half a width and no
    // gap. Seven leave two empty, which shifts it by a whole width and one gap of 8.
    const Case cases[] = {{5, false, 0.5f, 0.0f}, {7, false, 1.0f, 1.0f}};
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        auto legend = legendOf(&settings, c.n);
        legend->setNumOfRows(-1);
        legend->setNumOfColumns(3);
        // With equal widths the first column's width can stand for all of them in the expected
        // shift.
        legend->setUseEquidstantColumnWidths(true);
        legend->setDoCenterIfIncomplete(true);
        legend->setUpDimension();
        legend->setLeft(0);
        legend->setTop(0);
        const float w = legend->getColumnWidthsDC()[0];
        // Index of the last row's first entry when filled row by row: 5 entries make 2 rows, so 3;
        // 7 make 3 rows, so 6.
        const std::int32_t first = (legend->getNumOfRows() - 1) * 3;
        EXPECT_NEAR(itemLeft(*legend, first) - itemLeft(*legend, 0), c.shiftInWidths * w + c.shiftInGaps * 8.0f, 1e-3);
    }
    // Reversed, the first row holds the entries 4, 3, 2 and the centred last row 1, 0.
    auto legend = legendOf(&settings, 5);
    legend->setNumOfRows(-1);
    legend->setNumOfColumns(3);
    legend->setUseEquidstantColumnWidths(true);
    legend->setDoCenterIfIncomplete(true);
    legend->setDoArrangeReversed(true);
    legend->setUpDimension();
    legend->setLeft(0);
    legend->setTop(0);
    const float w = legend->getColumnWidthsDC()[0];
    // Entry 4 starts the first row and entry 1 the last, so their distance is the shift; 0 and 3
    // are the second entries of the same rows.
    EXPECT_NEAR(itemLeft(*legend, 1) - itemLeft(*legend, 4), 0.5f * w, 1e-3);
    EXPECT_NEAR(itemLeft(*legend, 0) - itemLeft(*legend, 3), 0.5f * w, 1e-3);
    EXPECT_GT(itemTop(*legend, 1), itemTop(*legend, 2));
}

TEST_F(DejaVu, OutsideAtTheRightTheGraphAreaShrinksByTheFootprintAndTheSpacing) {
    pzUserSettings settings;
    auto legend = legendOf(&settings, 3);
    auto background = call(&settings, pzFunction::kLegendBackground, {});
    legend->assign(background.get());
    legend->setUpDimension();
    // getWidth leaves out one border width here, which the room taken from the area does include.
    const float w = legend->getWidth() + 1.0f;   // with the border
    const float h = legend->getHeight() + 1.0f;
    const float chart[4] = {0, 0, 400, 300};
    const float gaps[4] = {8, 8, 8, 8};
    // Both input and output: the method reduces the rectangle to what is left for the graph.
    float area[4] = {10, 20, 390, 280};
    legend->setUpPositionOutside1(chart, gaps, area);
    // The legend is aligned to the area's right edge at 390, not to the chart's at 400, and the
    // spacing of 8 separates it from the graph.
    EXPECT_FLOAT_EQ(area[2], 390 - w - 8);
    EXPECT_FLOAT_EQ(area[0], 10);
    float box[4];
    legend->getBackground()->getBounds(box);
    EXPECT_NEAR(box[0], std::round(390 - w + 0.5f), 1e-3);
    // The middle of 20 and 280 is 150; the tolerance of 1 leaves room for rounding to whole
    // pixels.
    EXPECT_NEAR((box[1] + box[3]) * 0.5f, 150.0f, 1.0f);   // centred on the area's height

    // A location outside the nine spots: at the reference corner, no area changes.
    legend->setLocation(0);
    float untouched[4] = {10, 20, 390, 280};
    // The reference corner is the chart's 0, 0 and not the area's 10, 20, as the box position
    // below shows.
    legend->setUpPositionOutside1(chart, gaps, untouched);
    EXPECT_FLOAT_EQ(untouched[2], 390);
    legend->getBackground()->getBounds(box);
    EXPECT_FLOAT_EQ(box[0], 1.0f);   // 0 + half the border, rounded
    (void)h;
}

TEST_F(DejaVu, PlacementsTakeRoomFromTheirSides) {
    struct Case {
        std::int16_t location;
        bool inside;
        float dl, dt, dr, db;   // change of the area's sides in units of W and H (and the gap)
    };
    // Locations count row by row from 1 at the top left to 9 at the bottom right. Inside, the
    // legend takes room away: location 1 moves the left side by +W and the top by +H, and the
    // centre, 5, takes nothing. Outside, the area grows instead: location 7 moves the left side by
    // -W and the bottom by +H.
    const Case cases[] = {
        {1, true, 1, 1, 0, 0},  {3, true, 0, 1, -1, 0}, {5, true, 0, 0, 0, 0}, {9, true, 0, 0, -1, -1},
        {7, false, -1, 0, 0, 1}, {2, false, 0, -1, 0, 0}, {6, false, 0, 0, 1, 0},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "location " << c.location << (c.inside ? " inside" : " outside"));
        auto legend = legendOf(&settings, 2);
        legend->setLocation(c.location);
        legend->setUpDimension();
        // There is no background here, so no border has to be added to the size.
        const float w = legend->getWidth();
        const float h = legend->getHeight();
        const float plot[4] = {100, 100, 300, 300};
        float area[4] = {100, 100, 300, 300};
        if (c.inside)
            legend->setUpPositionInside(plot, area);
        else
            legend->setUpPositionOutside2(plot, plot, area);
        EXPECT_FLOAT_EQ(area[0], 100 + c.dl * w);
        EXPECT_FLOAT_EQ(area[1], 100 + c.dt * h);
        EXPECT_FLOAT_EQ(area[2], 300 + c.dr * w);
        EXPECT_FLOAT_EQ(area[3], 300 + c.db * h);
        // The legend lies in the room it took (or centred on the plot).
        float b[4];
        legend->getBounds(b);
        // An inside legend has to stay between 100 and 300; an outside one may reach as far as the
        // grown area. One pixel is allowed for rounding.
        EXPECT_GE(b[0], std::min(area[0], 100.0f) - 1.0f);
        EXPECT_LE(b[2], std::max(area[2], 300.0f) + 1.0f);
    }
}

TEST(Legend, BackgroundOptionsSetMarginsAndShape) {
    pzUserSettings settings;
    pzLegend legend(&settings);
    // In a list of two, the first element makes the margins relative and the second is the margin
    // for the sides. The call also creates the background when there is none yet.
    auto options = call(&settings, pzFunction::kLegendBackgroundOptions, {std::vector<float>{1, 50}, 2});
    legend.assign(options.get());
    ASSERT_NE(legend.getBackground(), nullptr);
    EXPECT_TRUE(legend.getUseRelativeMargins());
    float m[4];
    legend.getMargins(m);
    EXPECT_FLOAT_EQ(m[3], 50.0f);
    // auto makes a copy, so the later comparisons are against the oval's outline and not against
    // whatever the background holds by then.
    const auto ovalVerbs = legend.getBackground()->getVerbs();

    // Had this list been read like the one with two elements, its leading 0 would have turned the
    // relative margins off.
    auto four = call(&settings, pzFunction::kLegendBackgroundOptions, {std::vector<float>{0, 1, 2, 3}});
    legend.assign(four.get());
    EXPECT_TRUE(legend.getUseRelativeMargins());   // four elements: nothing changes
    EXPECT_EQ(legend.getBackground()->getVerbs(), ovalVerbs);

    auto reset = call(&settings, pzFunction::kLegendBackground, {});
    legend.assign(reset.get());   // a fresh rectangle
    EXPECT_NE(legend.getBackground()->getVerbs(), ovalVerbs);

    // The second argument still replaces the shape although the first is empty. Shape 9 is
    // unknown, so the outline loses its points.
    auto unknown = call(&settings, pzFunction::kLegendBackgroundOptions, {Arg::empty(), 9});
    legend.assign(unknown.get());
    EXPECT_EQ(legend.getBackground()->getNumOfPoints(), 0);
    EXPECT_FLOAT_EQ(legend.getBorderWidth(), 1.0f);   // still counts in the layout
}

TEST_F(DejaVu, RelativeGapsAndMarginsArePerCentOfTheLineHeight) {
    pzUserSettings settings;
    pzLegend legend(&settings);
    legendtest::pinFont(*legend.getReferenceText());
    const float line = legend.getLineHeight();
    // Makes sure the font was really measured, since a line height of 0 would make the percentages
    // below agree trivially.
    ASSERT_GT(line, 10.0f);
    legend.setMarkerGap(50);
    legend.setUseRelativeMarkerGap(true);
    EXPECT_NEAR(legend.getMarkerGapDC(), line * 0.5f, 1e-4);
    auto options = call(&settings, pzFunction::kLegendBackgroundOptions, {std::vector<float>{1, 50}});
    legend.assign(options.get());
    // Margins are rounded to whole pixels while the marker gap above is not: for a line height of
    // 15, 50 per cent is a gap of 7.5 but a margin of 8.
    EXPECT_FLOAT_EQ(legend.getMarginDC(0), std::round(line * 0.5f));
}

TEST_F(DejaVu, StyleCallsDefaultToPlainLeftAlignedText) {
    pzUserSettings settings;
    pzLegend legend(&settings);
    // Style and alignment are changed first because the call names just font and size; the omitted
    // arguments must reset both.
    legend.getReferenceText()->getFont()->setStyle(1);
    legend.getReferenceText()->setHAlignment(3);
    auto style = call(&settings, pzFunction::kLegendStyle, {L"DejaVu Sans", 14});
    legend.assign(style.get());
    ASSERT_FALSE(legend.isError());
    EXPECT_EQ(legend.getReferenceText()->getFont()->getStyle(), 0);
    EXPECT_EQ(legend.getReferenceText()->getHAlignment(), 1);
    EXPECT_FLOAT_EQ(legend.getReferenceText()->getFont()->getSize(), 14.0f);
}

TEST_F(DejaVu, AShadowToTheLeftWidensTheFootprintAndMovesTheBoxRight) {
    pzUserSettings settings;
    float boxLeft[2] = {0, 0};
    float areaLeft[2] = {0, 0};
    // Runs the same layout without and with the shadow and compares differences, so the measured
    // text width cancels out.
    for (int withShadow = 0; withShadow < 2; ++withShadow) {
        SCOPED_TRACE(withShadow);
        auto legend = legendOf(&settings, 2);
        legend->setLocation(Trelvin::pzAlignment::kCenterLeft);
        auto background = withShadow ? call(&settings, pzFunction::kLegendBackground,
                                             {Arg::empty(), Arg::empty(), 1, Arg::empty(), Arg::empty(),
                                              std::vector<float>{-3, 4}, std::vector<float>{0, 0, 0}})
                                     : call(&settings, pzFunction::kLegendBackground, {});
        legend->assign(background.get());
        ASSERT_FALSE(legend->isError());
        legend->setUpDimension();
        const float chart[4] = {0, 0, 400, 300};
        const float gaps[4] = {8, 8, 8, 8};
        float area[4] = {10, 20, 390, 280};
        legend->setUpPositionOutside1(chart, gaps, area);
        float box[4];
        legend->getBackground()->getBounds(box);
        boxLeft[withShadow] = box[0];
        areaLeft[withShadow] = area[0];
    }
    // The shadow's horizontal offset of -3 reaches 3 to the left of the box. The box moves right
    // by that much to keep the shadow within the legend's room, and the graph area gives up the
    // same 3.
    EXPECT_FLOAT_EQ(boxLeft[1] - boxLeft[0], 3.0f);
    EXPECT_FLOAT_EQ(areaLeft[1] - areaLeft[0], 3.0f);
}

TEST_F(DejaVu, TheLayerHoldsTheBackgroundThenTheEntries) {
    pzUserSettings settings;
    auto legend = legendOf(&settings, 3);
    // The three texts are set, but items come into being with setUpDimension.
    EXPECT_EQ(legend->getNumOfItems(), 0);
    pzLayerManager none(&settings);
    auto background = call(&settings, pzFunction::kLegendBackground, {});
    legend->assign(background.get());
    legend->setUpLayer(&none);
    EXPECT_EQ(none.getNumOfLayers(), 0);   // no entries: no layer, background or not
    // Placed before any layout, only the box moves.
    legend->setLeft(20.4f);
    legend->setTop(7.0f);
    float box[4];
    legend->getBackground()->getBounds(box);
    EXPECT_FLOAT_EQ(box[0], 20.0f);
    EXPECT_FLOAT_EQ(box[1], 7.0f);

    legend->setUpDimension();
    // An index past the end returns the last item: 5 is treated as 2 when there are three. A
    // caller cannot detect the end by looking for null.
    EXPECT_EQ(legend->getNthItem(5), legend->getNthItem(2));
    pzLayerManager layers(&settings);
    legend->setUpLayer(&layers);
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    const pzLayer& layer = *layers.getNthLayer(0);
    // One background plus three entries of area and text, 1 + 3 * 2 = 7, so shape 6 is the last
    // entry's text.
    ASSERT_EQ(layer.getNumOfShapes(), 7);
    EXPECT_EQ(layer.getNthShape(0)->getID(), pzGObjectOLD::kPath2D);
    EXPECT_EQ(layer.getNthShape(6)->getID(), pzGObjectOLD::kText);
}

}  // namespace
