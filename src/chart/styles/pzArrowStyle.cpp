/*
 * Keeps the single line object that draws a series' arrows and rebuilds it whenever the style
 * changes. The three createArrow overloads do the building: from defaults, from another line or
 * from a script call, the last two falling back to the defaults on null. Constructors, set and
 * assign all go through them, and each constructor then checks the record for an error. Stroke,
 * paint and visibility are read from the line on demand, so they are not stored twice.
 */
#include "chart/styles/pzArrowStyle.h"

#include "base/pzLogFile.h"
#include "chart/styles/pzStylePart.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "script/pzAssign.h"
#include "text/pzArrowSymbol.h"

pzArrowStyle::pzArrowStyle(const pzUserSettings* settings, std::int32_t series) : className(kClassName) {
    // The settings must be in place before createArrow(), which passes them to the new line.
    setUserSettings(settings);
    setSeriesIndex(series);
    createArrow();
    pzAbandonIfError(*this, "pzArrowStyle");
}

pzArrowStyle::pzArrowStyle(const pzArrowStyle* other) : className(kClassName) {
    set(other);
    pzAbandonIfError(*this, "pzArrowStyle");
}

pzArrowStyle::pzArrowStyle(pzAssign* call) : className(kClassName) {
    createArrow(call);
    pzAbandonIfError(*this, "pzArrowStyle");
}

pzArrowStyle::~pzArrowStyle() = default;

void pzArrowStyle::createArrow() {
    // The number closing the path tells the three overloads apart: 1 for the defaults, 2 for a
    // copy, 3 for a script call.
    pzBuildStylePart(*this, arrow, className + L"/createArrow/1", [this] {
        auto line = std::make_unique<pzLine2DOLD>(getUserSettings());
        // The head is added inside the builder, so the line is complete when it is handed over.
        line->addArrow(kDefaultLocation, pzArrowSymbol::kDefaultHeadLength, pzArrowSymbol::kDefaultHeadWidth,
                       pzArrowSymbol::kDefaultHeadInset, pzArrowSymbol::kDefaultHeadIsHollow);
        return line;
    });
}

void pzArrowStyle::createArrow(const pzLine2DOLD* source) {
    if (source == nullptr)
        return createArrow();
    pzBuildStylePart(*this, arrow, className + L"/createArrow/2",
                     [source] { return std::make_unique<pzLine2DOLD>(source); });
}

void pzArrowStyle::createArrow(pzAssign* call) {
    if (call == nullptr)
        return createArrow();
    pzBuildStylePart(*this, arrow, className + L"/createArrow/3",
                     [call] { return std::make_unique<pzLine2DOLD>(call); });
}

void pzArrowStyle::set(const pzArrowStyle* other) {
    if (other == nullptr)
        return createArrow();
    // Copying onto itself stops here; otherwise the arrow would be rebuilt from the very line
    // being replaced.
    if (other == this)
        return;
    setSeriesIndex(other->getSeriesIndex());
    setItemIndices(other->getItemIndices());
    createArrow(other->getArrow());
}

void pzArrowStyle::assign(pzAssign* call) {
    createArrow(call);
}

const pzStrokeOLD* pzArrowStyle::getStroke() const {
    return arrow != nullptr ? arrow->getBorderStroke() : nullptr;
}

const pzPaintOLD* pzArrowStyle::getPaint() const {
    return arrow != nullptr ? arrow->getBorderPaint() : nullptr;
}

bool pzArrowStyle::isVisible() const {
    const pzStrokeOLD* s = getStroke();
    const pzPaintOLD* p = getPaint();
    // Both parts must be present and able to show: a visible stroke with a transparent paint still
    // counts as invisible.
    return s != nullptr && s->isVisible() && p != nullptr && !p->isTransparent();
}

bool pzArrowStyle::isArrowError() {
    if (arrow == nullptr || !arrow->isError())
        return false;
    // The line's error is copied to this record, so a caller who checks only the style sees it.
    setError(arrow->getError());
    return true;
}

void pzArrowStyle::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzArrowStyle");
    pzLogFile::writeClassHeader(newPath, L"");
    // The line is one level down and gets one less: with depth 1 it receives 0.
    if (arrow != nullptr)
        arrow->dump(static_cast<std::int16_t>(depth - 1), newPath);
    pzStyle::dump(depth, newPath);
}
