/*
 * Supplies what is particular to a series line: a plain basic stroke of default width, a
 * series-coloured paint and the functions whose calls include a shape. Building, copying and
 * reading are done by the base class, which calls back into the three hooks here.
 */
#include "chart/styles/pzLineStyle.h"

#include "graphics/pzBasicStroke.h"
#include "graphics/pzConstruction.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

pzLineStyle::pzLineStyle(const pzUserSettings* settings) : pzLineStyle(settings, kDefaultSeriesIndex) {}

pzLineStyle::pzLineStyle(const pzUserSettings* settings, std::int32_t series)
    : pzLineStyleBase(kClassName, true) {
    setUserSettings(settings);
    setSeriesIndex(series);
    // Called from this constructor, not the base one, because it needs the stroke hook overridden
    // here.
    buildDefaults();
    pzAbandonIfError(*this, "pzLineStyle");
}

pzLineStyle::pzLineStyle(const pzLineStyle* other) : pzLineStyleBase(kClassName, true) {
    set(other);
    pzAbandonIfError(*this, "pzLineStyle");
}

pzLineStyle::pzLineStyle(pzAssign* call) : pzLineStyleBase(kClassName, true) {
    if (call != nullptr)
        setUserSettings(call->getUserSettings());
    // A null call builds the default parts.
    assign(call);
    pzAbandonIfError(*this, "pzLineStyle");
}

pzLineStyle::~pzLineStyle() = default;

void pzLineStyle::set(const pzLineStyle* other) {
    copyFrom(other);
}

std::unique_ptr<pzBasicStroke> pzLineStyle::makeDefaultStroke() const {
    return std::make_unique<pzBasicStroke>(kDefaultLineWidth);
}

// A stroke read from a call is kept as it was read.
void pzLineStyle::finishScriptStroke(pzBasicStroke&) const {}

bool pzLineStyle::readsShape(const pzAssign* call) const {
    const std::int32_t fn = call->getFnIndex();
    return fn == pzFunction::kLineStyle || fn == pzFunction::kMovingAverageLineStyle;
}
