/*
 * Gives tables and calendars a shared corner rectangle, object index and debug dump, without
 * adding layers. Construction from settings also applies the defaults, while construction from a
 * script call leaves them out. The concrete classes supply just their name and kind.
 */
#include "drawing/pzPlaceholder.h"

#include "base/pzLogFile.h"
#include "graphics/pzSelectionKnobs.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"

pzPlaceholder::pzPlaceholder(const pzUserSettings* settings, const wchar_t* name, std::int32_t kind)
    : pzCornerObject(settings), mClassName(name), mKind(kind) {
    // Inside a constructor the setDefaults call below runs this class's version, even if a derived
    // class overrides it.
    rect().reset();
    setDefaults();
}

// Made from a call: the bounds are computed on first use.
pzPlaceholder::pzPlaceholder(const pzAssign* call, const wchar_t* name, std::int32_t kind)
    : pzCornerObject(call->getUserSettings()), mClassName(name), mKind(kind) {
    rect().reset();
}

void pzPlaceholder::setDefaults() {
    pzCornerObject::setDefaults();
    rect().markStale();
    if (getSelectionKnobs())
        getSelectionKnobs()->setDoShowMidKnobs(true);
}

void pzPlaceholder::setUpLayers(pzLayerManager* manager) { manager->setCurrentObjectIndex(getIndex()); }

void pzPlaceholder::dump(std::int16_t depth, const std::wstring& path) const {
    // Depth falls by one per level: a dump at depth 1 writes this block, then hands 0 to the base
    // class.
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, mKind == pzGObjectOLD::kTable ? "pzTable" : "pzCalendar");
    // The cast reaches the non-const rect(); the const reference keeps the dump to reading.
    const auto& r = const_cast<pzPlaceholder*>(this)->rect();
    pzLogFile::write("float x[4]: ", r.getXs()[0], r.getXs()[1], r.getXs()[2], r.getXs()[3]);
    pzLogFile::write("float y[4]: ", r.getYs()[0], r.getYs()[1], r.getYs()[2], r.getYs()[3]);
    pzLogFile::write("bool  doRecalcBounds: ", r.needsRecalc());
    pzCornerObject::dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
}

pzTable::pzTable(const pzUserSettings* settings) : pzPlaceholder(settings, kClassName, pzGObjectOLD::kTable) {}
pzTable::pzTable(const pzAssign* call) : pzPlaceholder(call, kClassName, pzGObjectOLD::kTable) {}
pzTable::pzTable(const pzTable* other) : pzTable(other->getUserSettings()) {}

pzCalendar::pzCalendar(const pzUserSettings* settings)
    : pzPlaceholder(settings, kClassName, pzGObjectOLD::kCalendar) {}
pzCalendar::pzCalendar(const pzAssign* call) : pzPlaceholder(call, kClassName, pzGObjectOLD::kCalendar) {}
// The other object must not be null; its bounds and index are not carried over, and the defaults
// are applied afresh.
pzCalendar::pzCalendar(const pzCalendar* other) : pzCalendar(other->getUserSettings()) {}
