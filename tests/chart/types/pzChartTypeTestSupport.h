/*
 * Lets a test run a real chart type without an axis manager or style registry behind it. The test
 * fills an Answers, builds the chart as Answering<Chart> over it, and the chart's own code then
 * reaches the overrides here through virtual calls. Answering holds a reference, not a copy, so
 * answers may still change between building the chart and setting it up, and the Answers must
 * outlive the chart. The two scalings are borrowed in the same way, so the test has to keep them
 * alive too.
 */
#pragma once

// What a chart type reads from the axis and style managers, given by each test. The chart
// types ask every such question through virtual queries of their base; the Answering
// wrapper redefines those queries to read these answers, as the style registry and the
// axis manager would give them.

#include "chart/axes/pzAxisScaling.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLineShape.h"
#include "text/pzBasicSymbol.h"
#include "text/pzLabelOLD.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class pzUserSettings;

namespace pzcharttypetest {

// A scaling with fixed limits and device ends, as the axes leave it after their set-up.
std::unique_ptr<pzAxisScaling> fixedScaling(std::int16_t type, double minUC, double maxUC, float minDC,
                                            float maxDC, double base = 10.0);

struct SeriesStyle {
    bool lines = true;
    bool symbols = true;
    bool fills = true;
    bool borders = true;
    bool shadows = false;
    std::array<float, 2> shadowOffsets{};
    std::shared_ptr<pzBasicPaint> paint;          // line, border and fill
    std::shared_ptr<pzBasicPaint> shadowPaint;
};

struct Answers {
    // Not owned: a test that replaces the scaling must also set this pointer again.
    pzAxisScaling* x = nullptr;
    pzAxisScaling* y = nullptr;
    float maxLineWidth = 0.0f;
    float maxBorderWidth = 0.0f;
    float maxSymbolSize = 0.0f;
    float symbolWidth = 0.0f;
    float symbolHeight = 0.0f;
    std::array<float, 4> maxShadowOffsets{};
    std::wstring labelText;
    // Writing series[s] creates an entry with null paint and shadowPaint, so a test that adds one
    // copies both from fallback.
    std::map<std::int32_t, SeriesStyle> series;   // by series counted from 0; missing: defaults
    std::unique_ptr<pzLineShape> shape;
    std::unique_ptr<pzBasicStroke> stroke;
    std::unique_ptr<pzBasicSymbol> symbol;
    std::unique_ptr<pzLabelOLD> label;
    SeriesStyle fallback;

    explicit Answers(const pzUserSettings* settings);
    // Being const, the lookup cannot add an entry to the map for a series that has none.
    const SeriesStyle& of(std::int32_t s) const;
};

// Redefines the axis and style queries of a chart type to read the answers.
template <class Chart>
class Answering : public Chart {
public:
    // Takes whatever arguments a constructor of Chart takes, a script call as well as a pointer to
    // a chart to copy. The base is built before the answers are bound, and virtual calls made
    // during that time run the base's own versions, so the answers play no part in construction.
    template <class... Args>
    explicit Answering(const Answers& answers, Args&&... args) : Chart(std::forward<Args>(args)...), a(answers) {}

    pzAxisScaling* getXScaling() const override { return a.x; }
    pzAxisScaling* getYScaling() const override { return a.y; }
    pzAxisScaling* getScaling(std::int32_t p) const override { return p == 0 ? a.x : p == 1 ? a.y : nullptr; }
    float getMaxLineWidth() const override { return a.maxLineWidth; }
    float getMaxBorderWidth() const override { return a.maxBorderWidth; }
    float getMaxSymbolSize() const override { return a.maxSymbolSize; }
    float getSymbolWidth(std::int32_t) const override { return a.symbolWidth; }
    float getSymbolHeight(std::int32_t) const override { return a.symbolHeight; }
    // The caller's array must have room for four floats.
    void getMaxShadowOffsets(float* o) const override {
        for (int k = 0; k < 4; ++k)
            o[k] = a.maxShadowOffsets[static_cast<std::size_t>(k)];
    }
    std::wstring getLabelString(std::int32_t, std::int32_t) const override { return a.labelText; }
    const pzLabelOLD* getLabel(std::int32_t, std::int32_t) const override { return a.label.get(); }
    bool isValidLabel(std::int32_t, double) const override { return true; }

    bool hasLines(std::int32_t s) const override { return a.of(s).lines; }
    bool hasFills(std::int32_t s) const override { return a.of(s).fills; }
    bool hasBorders(std::int32_t s) const override { return a.of(s).borders; }
    // Needs both the chart's own flag and the series' style: symbols defaults to true, yet a chart
    // called with appearance 0 still has none. The this-> is required because the base depends on
    // the template parameter.
    bool hasSymbols(std::int32_t s) const override { return this->getHasSymbol() && a.of(s).symbols; }
    // Series shadows default to false, so a test sets the flag in the call and in the series
    // style.
    bool hasShadows(std::int32_t s) const override { return this->getHasShadow() && a.of(s).shadows; }
    void getShadowOffsets(std::int32_t s, float* xy) const override {
        xy[0] = a.of(s).shadowOffsets[0];
        xy[1] = a.of(s).shadowOffsets[1];
    }
    const pzLineShape* getLineShape(std::int32_t) const override { return a.shape.get(); }
    const pzLineShape* getBorderShape(std::int32_t) const override { return a.shape.get(); }
    const pzStrokeOLD* getLineStroke(std::int32_t) const override { return a.stroke.get(); }
    const pzStrokeOLD* getBorderStroke(std::int32_t) const override { return a.stroke.get(); }
    // Both overloads are redefined, since redefining one alone would hide the other when called on
    // this class.
    const pzStrokeOLD* getBorderStroke(std::int32_t, std::int32_t) const override { return a.stroke.get(); }
    const pzPaintOLD* getLinePaint(std::int32_t s) const override { return a.of(s).paint.get(); }
    const pzPaintOLD* getBorderPaint(std::int32_t s) const override { return a.of(s).paint.get(); }
    const pzPaintOLD* getBorderPaint(std::int32_t s, std::int32_t) const override { return a.of(s).paint.get(); }
    const pzPaintOLD* getFillPaint(std::int32_t s) const override { return a.of(s).paint.get(); }
    const pzPaintOLD* getFillPaint(std::int32_t s, std::int32_t) const override { return a.of(s).paint.get(); }
    const pzPaintOLD* getShadowPaint(std::int32_t s) const override { return a.of(s).shadowPaint.get(); }
    const pzPaintOLD* getShadowPaint(std::int32_t s, std::int32_t) const override { return a.of(s).shadowPaint.get(); }
    const pzSymbol* getSymbol(std::int32_t) const override { return a.symbol.get(); }
    const pzSymbol* getSymbol(std::int32_t, std::int32_t) const override { return a.symbol.get(); }

private:
    const Answers& a;
};

} // namespace pzcharttypetest
