/*
 * Implements a symbol kind that adds no state to its base beyond a class name. Copying goes
 * through setSymbolBase, a null source or a script call leads to the defaults, and picking and
 * dumping are passed on to pzSymbol.
 */
#include "text/pzTextureSymbol.h"

#include "base/pzLogFile.h"
#include "base/pzString.h"
#include "script/pzAssign.h"

pzTextureSymbol::pzTextureSymbol(const pzUserSettings* settings) : pzSymbol(settings), mClassName(kClassName) {
    setUserSettings(settings);
    pzSymbol::setDefaults();
}

pzTextureSymbol::pzTextureSymbol(pzAssign* call) : pzSymbol(call->getUserSettings()), mClassName(kClassName) {
    pzTextureSymbol::setDefaults();
}

pzTextureSymbol::pzTextureSymbol(const pzTextureSymbol& other)
    : pzSymbol(other.getUserSettings()), mClassName(kClassName) {
    set(other);
}

pzTextureSymbol::pzTextureSymbol(const pzTextureSymbol* other) : pzTextureSymbol(*other) {}

pzTextureSymbol::~pzTextureSymbol() = default;

std::int32_t pzTextureSymbol::getID() const { return pzGObjectOLD::kTextureSymbol; }

void pzTextureSymbol::setDefaults() { pzSymbol::setDefaults(); }

void pzTextureSymbol::assign(pzAssign*) { setDefaults(); }

void pzTextureSymbol::set(const pzTextureSymbol& other) {
    // Copying a symbol onto itself is skipped, so setSymbolBase is not handed its own object as
    // the source.
    if (&other != this)
        setSymbolBase(other);
}

void pzTextureSymbol::set(const pzTextureSymbol* other) {
    if (other == nullptr)
        setDefaults();
    else
        set(*other);
}

bool pzTextureSymbol::getSpecs(pzObjectSpecs* specs) { return pick(specs); }

void pzTextureSymbol::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    // The scope is a named local so that it lasts through the base dump, which is given its path.
    const pzLogDumpScope scope(title, "pzTextureSymbol");
    pzSymbol::dump(indent, scope.getPath());
}
