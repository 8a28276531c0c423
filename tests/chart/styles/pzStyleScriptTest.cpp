// Styles calls written as script text, read by the script reader and handed to the
// registry as the chart does: the readers' argument positions meet the reader's output.
#include "chart/styles/pzArrowStyle.h"
#include "chart/styles/pzBarStyle.h"
#include "chart/styles/pzBorderStyle.h"
#include "chart/styles/pzFillStyle.h"
#include "chart/styles/pzLabelStyle.h"
#include "chart/styles/pzLineStyle.h"
#include "chart/styles/pzShadowStyle.h"
#include "chart/styles/pzStyleManager.h"
#include "chart/styles/pzSymbolStyle.h"
#include "pzStyleTestCalls.h"

#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"
#include "text/pzArrowSymbol.h"
#include "text/pzBasicSymbol.h"
#include "text/pzFontOLD.h"
#include "text/pzLabelArray.h"
#include "text/pzLabelOLD.h"
#include "text/pzSymbolArray.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <array>
#include <cwchar>
#include <memory>

namespace {
using styletest::colorOf;
using styletest::Rgba;

// Hands the Styles calls to the registry, as the chart does, and counts them.
class StylesView : public pzScriptView {
public:
    explicit StylesView(pzStyleManager& registry) : styles(registry) {}
    // Calls of other groups, such as the OpenDrawing and OpenChart that run() puts in front, are
    // neither counted nor forwarded, so received is the number of Styles calls alone.
    pzScriptView* assign(pzAssign* call) override {
        if (call->getGroupIndex() == pzFunction::kGroupStyles) {
            ++received;
            styles.assign(call);
        }
        return this;
    }
    // The view keeps no error state of its own; both answers come straight from the registry.
    bool isError() const override { return styles.isError(); }
    const pzError* getError() const override { return styles.getError(); }

    // The registry has to outlive the view, which the fixture ensures by declaring styles before
    // view.
    pzStyleManager& styles; // not owned
    int received = 0;
};

// Drops each call given to it and reports no error, so an error code seen by a test cannot come
// from the output side.
class NoOutput : public pzScriptOutput {
public:
    void assign(pzAssign*) override {}
    bool isError() const override { return false; }
    const pzError* getError() const override { return &error; }
    pzError error;
};

class Specs : public pzScriptDrawingSpecs {
public:
    void setDimension(float, float) override {}
    void setRenderingInfo(std::int16_t) override {}
};

// Gives fixed answers, so a run does not depend on the fonts, files or clipboard of the machine it
// runs on. Only the empty font name counts as available.
class Checks : public pzScriptChecks {
public:
    bool isFontAvailable(const std::wstring& name) const override { return name.empty(); }
    bool doesFileExist(const std::wstring&) const override { return false; }
    std::int32_t verifyFileName(const std::wstring&) const override { return kFileExists; }
    bool hasClipboardPicture() const override { return false; }
    bool verifyPictureIndex(std::int16_t) const override { return false; }
    // Accepts any gradient. It writes two elements through info, so the caller must pass room for
    // at least two.
    bool verifyGradient(const std::vector<float>&, std::int32_t* info) const override {
        info[0] = pzError::kNoError;
        info[1] = -1;
        return true;
    }
};

// Runs script text through the whole chain of script, view and registry. The registry lives as
// long as the test, so styles set by one run() are still there in the next.
class StyleScript : public testing::Test {
protected:
    // The error code of the run; 0 when every call went through.
    std::int16_t run(const std::wstring& calls) {
        // Clears the error left by an earlier run, so the returned code belongs to this text
        // alone.
        script.resetError();
        script.tokenize(L"OpenDrawing(100;100)\rOpenChart()\r" + calls);
        return script.isError() ? script.getError()->getErrorCode() : pzError::kNoError;
    }

    // The order of these members matters: view refers to styles, and script takes the addresses of
    // the objects above it. Declared last, script is built after them and destroyed before them.
    pzUserSettings settings;
    pzStyleManager styles{&settings};
    StylesView view{styles};
    NoOutput output;
    Specs specs;
    Checks checks;
    pzScript script{&settings, &specs, &view, &output, &checks};
};
} // namespace

TEST_F(StyleScript, LineAndBorderCallsReachTheirRecords) {
    // An empty index list addresses all series, while "3 5 6" means series 3 with items 5 and 6,
    // which share one style. Empty arguments between semicolons hold their place, so the 3 in
    // LineStyle(;;3) is still read as the width.
    ASSERT_EQ(run(L"LineStyle(;;3)LineStyle(3 5 6;step;2.5;10 20 30)BorderStyle(2;;2.5)"), 0);
    EXPECT_EQ(view.received, 3);
    const pzLineStyle* item = styles.getLineStyle(3, 5);
    EXPECT_EQ(item->getItemIndices(), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(item->getLineShapeType(), pzLineShape::kStep);
    EXPECT_FLOAT_EQ(item->getLineWidth(), 2.5f);
    EXPECT_EQ(item->getStroke()->getLineJoin(), pzStrokeOLD::kJoinMiter);
    EXPECT_EQ(colorOf(item->getPaint()), (Rgba{10, 20, 30, 255}));
    const pzBorderStyle* border = styles.getBorderStyle(2);
    EXPECT_FLOAT_EQ(border->getLineWidth(), 2.5f);
    EXPECT_EQ(border->getStroke()->getLineCap(), pzStrokeOLD::kCapSquare);
    EXPECT_EQ(border->getStroke()->getLineJoin(), pzStrokeOLD::kJoinBevel);
    // The all-series call changed the defaults only; a later one removes the script styles.
    EXPECT_FLOAT_EQ(styles.getLineStyle(7)->getLineWidth(), 3.0f);
    // Series 3 has a style for items 5 and 6 only, so asking for the series as a whole falls back
    // to the default width 3 and not to the items' 2.5.
    EXPECT_FLOAT_EQ(styles.getLineStyle(3)->getLineWidth(), 3.0f);
    // Without arguments the call drops the item styles and also puts the default width back from 3
    // to 1, which the lookup for series 3, item 5 then finds.
    ASSERT_EQ(run(L"LineStyle()"), 0);
    EXPECT_FALSE(styles.hasItemLineStyle(3));
    EXPECT_FLOAT_EQ(styles.getLineStyle(3, 5)->getLineWidth(), 1.0f);
}

TEST_F(StyleScript, FillSymbolAndShadowCalls) {
    // The index list "0 2" means item 2 of every series, whereas SymbolStyle(2) addresses series 2
    // as a whole.
    ASSERT_EQ(run(L"FillStyle(16;;5)SymbolStyle(2)ShadowStyle(4;5 -2 1)SymbolStyle(0 2;12;20)"), 0);
    const pzFillStyle* fill = styles.getFillStyle(16);
    EXPECT_EQ(colorOf(fill->getPaint()), (Rgba{255, 102, 255, 255}));
    EXPECT_EQ(static_cast<const pzBasicPaint*>(fill->getPaint())->getPatternIndex(), 5);
    const auto* bullet = dynamic_cast<const pzBasicSymbol*>(styles.getSymbolStyle(2)->getSymbol());
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->getType(), pzBasicSymbol::kBullet);
    // SymbolStyle(2) names neither type, size nor colour, so the bullet, the 7 and the blue are
    // the values the series has without arguments.
    EXPECT_FLOAT_EQ(bullet->getSize(), 7.0f);
    EXPECT_EQ(colorOf(bullet->getFillPaint()), (Rgba{0, 0, 222, 255}));
    const pzShadowStyle* shadow = styles.getShadowStyle(4);
    // The list "5 -2 1" is read in the order x offset, y offset, blur radius.
    EXPECT_FLOAT_EQ(shadow->getXOffset(), 5.0f);
    EXPECT_FLOAT_EQ(shadow->getYOffset(), -2.0f);
    EXPECT_FLOAT_EQ(shadow->getShadow()->getBlurRadius(), 1.0f);
    // Series 9 was never styled itself; it gets type 12 and size 20 through the call for item 2 of
    // every series.
    const auto* item = dynamic_cast<const pzBasicSymbol*>(styles.getSymbolStyle(9, 2)->getSymbol());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getType(), 12);
    EXPECT_FLOAT_EQ(item->getSize(), 20.0f);
}

TEST_F(StyleScript, LabelCallsForTheStackedTotalsAndTexts) {
    // The word "stacked" stands for index -1. The empty text between "A" and "C" adds no label,
    // and the second LabelTexts replaces label 0 only, so two labels remain: X and C.
    ASSERT_EQ(run(L"LabelOptions(stacked;;4)LabelTexts(2;\"A\";;\"C\")LabelTexts(2;\"X\")"), 0);
    const pzLabelStyle* stacked = styles.getLabelStyle(-1);
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(stacked->getLocation(), 1);
    EXPECT_FLOAT_EQ(stacked->getXOffset(), 4.0f);
    const pzLabelStyle* labels = styles.getLabelStyle(2);
    ASSERT_EQ(labels->getLabels()->getNumOfLabels(), 2);
    EXPECT_EQ(labels->getNthLabel(0)->getText()->getInputString(), L"X");
    EXPECT_EQ(labels->getNthLabel(1)->getText()->getInputString(), L"C");
}

TEST_F(StyleScript, ArrowAndBarCalls) {
    ASSERT_EQ(run(L"ArrowStyle(2;3;0 0 222;;3;20;10;;1)BarStyle(4;5;30;9;70;4;45;1)"), 0);
    const pzArrowStyle* arrow = styles.getArrowStyle(2);
    EXPECT_FLOAT_EQ(arrow->getStroke()->getLineWidth(), 3.0f);
    EXPECT_EQ(colorOf(arrow->getPaint()), (Rgba{0, 0, 222, 255}));
    const pzSymbolArray* heads = arrow->getArrow()->getSymbols();
    ASSERT_NE(heads, nullptr);
    // Both heads must carry the same length 20, width 10 and hollow flag, since the call gives
    // these values only once.
    for (std::int32_t i : {0, 1}) {
        SCOPED_TRACE(i);
        const auto* head = dynamic_cast<const pzArrowSymbol*>(heads->getNthSymbol(i));
        ASSERT_NE(head, nullptr);
        EXPECT_FLOAT_EQ(head->getHeadLength(), 20.0f);
        EXPECT_FLOAT_EQ(head->getHeadWidth(), 10.0f);
        EXPECT_TRUE(head->getHeadIsHollow());
    }
    // The arguments after the index come in pairs of type and size: 5 and 30 for the start cap, 9
    // and 70 for the end cap, then 4 and 45 for the profile, with the flag last.
    const pzBarStyle* bar = styles.getBarStyle(4);
    EXPECT_EQ(bar->getStartCapType(), pzBarStyle::kCapRound);
    EXPECT_FLOAT_EQ(bar->getStartCapSizePercent(), 30.0f);
    EXPECT_EQ(bar->getEndCapType(), pzBarStyle::kCapBeakDown);
    EXPECT_FLOAT_EQ(bar->getEndCapSizePercent(), 70.0f);
    EXPECT_EQ(bar->getProfileType(), pzBarStyle::kProfileDiamond);
    EXPECT_FLOAT_EQ(bar->getProfileAngle(), 45.0f);
    EXPECT_EQ(bar->getProfileFlag(), 1);
    // The pointers are compared, not the contents: series without a bar style of their own share
    // one record.
    EXPECT_EQ(styles.getBarStyle(5), styles.getBarStyle(1));
}

// A font call reaches every template label of the style alike, and so does a background.
TEST_F(StyleScript, FontAndBackgroundCallsReachEveryLabel) {
    // The texts come first, so that three labels exist for the font and background calls to reach.
    ASSERT_EQ(run(L"LabelTexts(3;\"A\";\"B\";\"C\")LabelStyle(3;;14;;0 0 222)LabelBackground(3;255 255 0)"),
              0);
    const pzLabelStyle* style = styles.getLabelStyle(3);
    ASSERT_EQ(style->getLabels()->getNumOfLabels(), 3);
    for (std::int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const pzLabelOLD* label = style->getNthLabel(i);
        EXPECT_FLOAT_EQ(label->getText()->getFont()->getSize(), 14.0f);
        EXPECT_TRUE(label->hasBackground());
    }
    EXPECT_EQ(style->getNthLabel(2)->getText()->getInputString(), L"C");
}

// Values out of range stop at the reader: the registry never sees the call.
TEST_F(StyleScript, OutOfRangeArgumentsNeverReachTheRegistry) {
    const struct {
        const wchar_t* call;
        std::int16_t code;
    } cases[] = {
        {L"LineStyle(10001)", pzError::kOutOfRange},
        {L"LabelOptions(1;10)", pzError::kOutOfRange},
        {L"FillStyle(1;10 20)", pzError::kInvalidNumOfElements},
    };
    for (const auto& c : cases) {
        // Narrows the call character by character for the trace, which works because the texts
        // here are plain ASCII.
        SCOPED_TRACE(testing::Message() << std::string(c.call, c.call + std::wcslen(c.call)));
        // The view is shared by all cases and run() does not reset its counter.
        view.received = 0;
        EXPECT_EQ(run(c.call), c.code);
        EXPECT_EQ(view.received, 0);
        EXPECT_FALSE(styles.isError());
    }
}
