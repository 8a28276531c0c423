/*
 * Gives a two-dimensional object its optional symbols, hit testing, selection knobs and shadow
 * bounds. The symbol array is created by the first addSymbol, and until then the queries answer
 * false, 0 or null. Errors from the array are passed up to the object, which is how setSymbols
 * knows when to stop copying.
 */
#include "graphics/pzGObject2D.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzObjectPick.h"
#include "graphics/pzShadowOLD.h"
#include "text/pzSymbol.h"
#include "text/pzSymbolArray.h"

pzGObject2D::pzGObject2D(const pzUserSettings* settings) : pzGObjectOLD(settings) {
    pzGObjectOLD::setDefaults();
    deleteSymbols();
}

pzGObject2D::~pzGObject2D() = default;

void pzGObject2D::setDefaults() {
    pzGObjectOLD::setDefaults();
    deleteSymbols();
}

void pzGObject2D::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0) return;
    const std::wstring path = pzLogFile::getNewPath(title, "pzGObject2D");
    pzLogFile::writeClassHeader(path, L"");
    pzLogFile::write(L"bool  hasSymbols: ", symbols != nullptr);
    // The symbols are dumped one level lower, while the base part keeps the full level.
    if (symbols) symbols->dump(static_cast<std::int16_t>(indent - 1), path);
    pzGObjectOLD::dump(indent, path);
}

bool pzGObject2D::hasSymbols() const { return symbols != nullptr; }

bool pzGObject2D::hasNthSymbol(std::int32_t n) const { return symbols && symbols->hasNthSymbol(n); }

std::int32_t pzGObject2D::getNumOfSymbols() const { return symbols ? symbols->getNumOfSymbols() : 0; }

pzSymbol* pzGObject2D::getNthSymbol(std::int32_t n) const { return symbols ? symbols->getNthSymbol(n) : nullptr; }

// The object keeps ownership, and the pointer dies with the next deleteSymbols().
pzSymbolArray* pzGObject2D::getSymbols() const { return symbols.get(); }

void pzGObject2D::addSymbol(const pzSymbol* symbol) {
    if (!symbols) {
        createSymbols();
        if (isError()) return;
    }
    symbols->addSymbol(symbol);
    if (symbols->isError()) setError(symbols->getError());
}

void pzGObject2D::setSymbols(const pzSymbolArray* source) {
    if (source != nullptr && source == symbols.get()) return;   // copying onto itself keeps it
    deleteSymbols();
    if (source == nullptr) return;
    const std::int32_t count = source->getNumOfSymbols();
    for (std::int32_t i = 0; i < count; ++i) {
        // A failure part way leaves the symbols copied so far in place, with the error set.
        addSymbol(source->getNthSymbol(i));
        if (isError()) return;
    }
}

void pzGObject2D::deleteSymbols() { symbols.reset(); }

void pzGObject2D::createSymbols() {
    deleteSymbols();
    // Whatever is thrown here is reported as out of memory, and the object is left without
    // symbols.
    try {
        symbols = std::make_unique<pzSymbolArray>(getUserSettings());
    } catch (...) {
        symbols.reset();
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/createSymbols/1");
    }
}

// Both the bounds and the shape itself must match before specs is written, so a miss leaves its
// ID, appearance and state alone.
bool pzGObject2D::pick(pzObjectSpecs* specs, const float* bounds) {
    if (specs == nullptr || bounds == nullptr) return false;
    if (!specs->contains(bounds) || !contains(specs->getXCursor(), specs->getYCursor())) return false;
    specs->setID(static_cast<std::int16_t>(getID()));
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

void pzGObject2D::drawKnobs(pzDevice_OLD* device) {
    if (device == nullptr || !getIsVisible()) return;
    getBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// Moves the box without resizing it: {10, 20, 30, 40} with offsets 3 and 4 becomes {13, 24, 33,
// 44}. Without a shadow it is a plain copy.
void pzGObject2D::shadowBounds(const float* bounds, float* out) const {
    const pzShadowOLD* shadow = getShadow();
    const float dx = shadow != nullptr ? shadow->getXOffset() : 0.0f;
    const float dy = shadow != nullptr ? shadow->getYOffset() : 0.0f;
    out[0] = bounds[0] + dx;
    out[1] = bounds[1] + dy;
    out[2] = bounds[2] + dx;
    out[3] = bounds[3] + dy;
}
