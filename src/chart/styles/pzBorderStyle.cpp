/*
 * Supplies the border's own choices to the shared line style code: a default stroke, a fixed cap
 * and join, and a yes to reading the shape. Construction, copying and script reading otherwise
 * rely on the base class.
 */
#include "chart/styles/pzBorderStyle.h"

#include "graphics/pzBasicStroke.h"
#include "graphics/pzConstruction.h"

pzBorderStyle::pzBorderStyle(const pzUserSettings* settings, std::int32_t series)
    : pzLineStyleBase(kClassName, false) {
    setUserSettings(settings);
    setSeriesIndex(series);
    // Called from this body and not from the base constructor, because only now do virtual calls
    // resolve to the overrides below.
    buildDefaults();
    pzAbandonIfError(*this, "pzBorderStyle");
}

pzBorderStyle::pzBorderStyle(const pzBorderStyle* other) : pzLineStyleBase(kClassName, false) {
    set(other);
    pzAbandonIfError(*this, "pzBorderStyle");
}

pzBorderStyle::pzBorderStyle(pzAssign* call) : pzLineStyleBase(kClassName, false) {
    assign(call);
    pzAbandonIfError(*this, "pzBorderStyle");
}

pzBorderStyle::~pzBorderStyle() = default;

void pzBorderStyle::set(const pzBorderStyle* other) {
    copyFrom(other);
}

std::unique_ptr<pzBasicStroke> pzBorderStyle::makeDefaultStroke() const {
    return std::make_unique<pzBasicStroke>(kDefaultLineWidth, kDefaultLineCap, kDefaultLineJoin);
}

// Borders close round shapes: square caps and bevel joins whatever the script's stroke.
void pzBorderStyle::finishScriptStroke(pzBasicStroke& made) const {
    // Only cap and join are replaced; a script width of 3.0, for instance, is left alone.
    made.setLineCap(kDefaultLineCap);
    made.setLineJoin(kDefaultLineJoin);
}

// The answer is the same for every call, so the argument goes unnamed.
bool pzBorderStyle::readsShape(const pzAssign*) const {
    return true;
}
