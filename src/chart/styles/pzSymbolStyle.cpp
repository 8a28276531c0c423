/*
 * Builds, copies and replaces the one marker symbol that a style record owns. Each new symbol is
 * made through pzBuildStylePart, which frees the old one first and reports failure on this record,
 * so a source passed in must not be the symbol held here. setSymbol picks the copy routine by the
 * source's kind. A null source falls back to the default symbol, which is built from the record's
 * user settings and series index, so those have to be set beforehand. The symbol can be absent,
 * and the readers test for that.
 */
#include "chart/styles/pzSymbolStyle.h"

#include "base/pzLogFile.h"
#include "chart/styles/pzStylePart.h"
#include "errors/pzError.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzConstruction.h"
#include "script/pzAssign.h"
#include "text/pzArrowSymbol.h"
#include "text/pzTextSymbol.h"
#include "text/pzTextureSymbol.h"

pzSymbolStyle::pzSymbolStyle(const pzUserSettings* settings, std::int32_t series) : className(kClassName) {
    setUserSettings(settings);
    setSeriesIndex(series);
    createBasicSymbol();
    pzAbandonIfError(*this, "pzSymbolStyle");
}

pzSymbolStyle::pzSymbolStyle(const pzSymbolStyle* other) : className(kClassName) {
    set(other);
    pzAbandonIfError(*this, "pzSymbolStyle");
}

pzSymbolStyle::pzSymbolStyle(pzAssign* call) : className(kClassName) {
    // assign builds the default symbol before it applies the call, so the call's user settings are
    // stored first. A null call leaves the default symbol.
    if (call != nullptr)
        setUserSettings(call->getUserSettings());
    assign(call);
    pzAbandonIfError(*this, "pzSymbolStyle");
}

pzSymbolStyle::~pzSymbolStyle() = default;

// Series n: basic type ((n - 1) mod 12) + 1 in the n-th series colour, outline and fill.
void pzSymbolStyle::createBasicSymbol() {
    // The slot counts from 0 while symbol types count from 1: series 14 gives slot 1, so type 2
    // with kDefaultColors[1].
    const std::int32_t slot = defaultSlot(getSeriesIndex(), kNumOfDefaultStyles);
    pzBuildStylePart(*this, symbol, className + L"/createBasicSymbol/1", [this, slot] {
        auto made = std::make_unique<pzBasicSymbol>(getUserSettings());
        made->setType(static_cast<std::int16_t>(slot + 1));
        made->setSize(kDefaultSize);
        made->setDimension(kDefaultSize, kDefaultSize);
        const pzBasicStroke stroke;
        made->setBorderStroke(&stroke);
        const pzBasicPaint paint(std::int16_t{4}, kDefaultColors[slot], kDefaultPattern);
        made->setBorderPaint(&paint);
        made->setFillPaint(&paint);
        // An error inside the new symbol becomes an empty result, so the role stays empty and the
        // record gets kOutOfMemory, whatever the symbol's own error was.
        if (made->isError())
            return std::unique_ptr<pzBasicSymbol>();
        return made;
    });
}

void pzSymbolStyle::createBasicSymbol(const pzBasicSymbol* source) {
    if (source == nullptr)
        return createBasicSymbol();
    pzBuildStylePart(*this, symbol, className + L"/createBasicSymbol/2",
                     [source] { return std::make_unique<pzBasicSymbol>(source); });
}

void pzSymbolStyle::createArrowSymbol(const pzArrowSymbol* source) {
    if (source == nullptr)
        return createBasicSymbol();
    pzBuildStylePart(*this, symbol, className + L"/createArrowSymbol/1",
                     [source] { return std::make_unique<pzArrowSymbol>(source); });
}

void pzSymbolStyle::createTextSymbol(const pzTextSymbol* source) {
    if (source == nullptr)
        return createBasicSymbol();
    pzBuildStylePart(*this, symbol, className + L"/createTextSymbol/1",
                     [source] { return std::make_unique<pzTextSymbol>(source); });
}

void pzSymbolStyle::createTextureSymbol(const pzTextureSymbol* source) {
    if (source == nullptr)
        return createBasicSymbol();
    pzBuildStylePart(*this, symbol, className + L"/createTextureSymbol/1",
                     [source] { return std::make_unique<pzTextureSymbol>(source); });
}

void pzSymbolStyle::deleteSymbol() {
    symbol.reset();
}

void pzSymbolStyle::setSymbol(const pzSymbol* source) {
    if (source == nullptr)
        return createBasicSymbol();
    // The casts are unchecked, so each kind needs an ID that matches its class. A kind without a
    // case drops the present symbol and sets no error.
    switch (source->getID()) {
    case pzGObjectOLD::kBasicSymbol:
        return createBasicSymbol(static_cast<const pzBasicSymbol*>(source));
    case pzGObjectOLD::kArrowSymbol:
        return createArrowSymbol(static_cast<const pzArrowSymbol*>(source));
    case pzGObjectOLD::kTextSymbol:
        return createTextSymbol(static_cast<const pzTextSymbol*>(source));
    case pzGObjectOLD::kTextureSymbol:
        return createTextureSymbol(static_cast<const pzTextureSymbol*>(source));
    default:
        symbol.reset();
        return;
    }
}

void pzSymbolStyle::set(const pzSymbolStyle* other) {
    if (other == nullptr)
        return createBasicSymbol();
    if (other == this)
        return;
    // Settings and series index go first because setSymbol builds the default from them when the
    // other record has no symbol.
    setUserSettings(other->getUserSettings());
    setSeriesIndex(other->getSeriesIndex());
    setItemIndices(other->getItemIndices());
    setSymbol(other->getSymbol());
}

void pzSymbolStyle::assign(pzAssign* call) {
    createBasicSymbol();
    // A failed build leaves symbol null with an error on the record, so this test also protects
    // the use of symbol below.
    if (call == nullptr || isError())
        return;
    symbol->assign(call);
}

bool pzSymbolStyle::hasSymbol() const {
    return symbol != nullptr && symbol->hasSymbol();
}
float pzSymbolStyle::getMaxSize() const {
    return symbol != nullptr ? symbol->getMaxSize() : 0.0f;
}

bool pzSymbolStyle::isSymbolError() {
    if (symbol == nullptr || !symbol->isError())
        return false;
    // The symbol's own error is copied up to the record, so asking the question can change the
    // record's state.
    setError(symbol->getError());
    return true;
}

void pzSymbolStyle::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzSymbolStyle");
    pzLogFile::writeClassHeader(newPath, L"");
    // The nested symbol gets one level less, while the base part keeps the full depth.
    if (symbol != nullptr)
        symbol->dump(static_cast<std::int16_t>(depth - 1), newPath);
    pzStyle::dump(depth, newPath);
}
