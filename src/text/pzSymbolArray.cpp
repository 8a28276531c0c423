/*
 * Owns a list of symbols and treats them as one drawable, passing drawing, transforms and queries
 * on to the members. Symbols enter as copies made by their kind, and an entry may be null, so the
 * loops over the members test for null first. The array caches the union of the members' boxes
 * under its own mDoRecalcBounds flag, separate from the flags of the members. Adding a copied
 * symbol, clearing the list or transforming the members raises that flag, and the next read of the
 * box computes the union again.
 */
#include "text/pzSymbolArray.h"

#include "text/pzBoundsBox.h"
#include "base/pzLogFile.h"
#include "base/pzString.h"
#include "errors/pzError.h"
#include "graphics/pzSelectionKnobs.h"
#include "script/pzLimits.h"
#include "text/pzArrowSymbol.h"
#include "text/pzBasicSymbol.h"
#include "text/pzTextSymbol.h"
#include "text/pzTextureSymbol.h"
#include "values/pzRect.h"

#include <new>

namespace {
// A copy of the symbol made by its kind; none for a kind the list does not copy.
std::unique_ptr<pzSymbol> copyByKind(const pzSymbol& symbol) {
    // getID() names the concrete class, which makes the static_cast valid. A new symbol class
    // needs a case here, or the list will store null in its place.
    switch (symbol.getID()) {
    case pzGObjectOLD::kBasicSymbol:
        return std::make_unique<pzBasicSymbol>(static_cast<const pzBasicSymbol&>(symbol));
    case pzGObjectOLD::kArrowSymbol:
        return std::make_unique<pzArrowSymbol>(static_cast<const pzArrowSymbol&>(symbol));
    case pzGObjectOLD::kTextSymbol:
        return std::make_unique<pzTextSymbol>(static_cast<const pzTextSymbol&>(symbol));
    case pzGObjectOLD::kTextureSymbol:
        return std::make_unique<pzTextureSymbol>(static_cast<const pzTextureSymbol&>(symbol));
    default: return nullptr;
    }
}
} // namespace

pzSymbolArray::pzSymbolArray(const pzUserSettings* settings) : pzGObjectOLD(settings), mClassName(kClassName) {
    setUserSettings(settings);
    resetError();
    deleteSymbols();
    resetBox();
}

pzSymbolArray::pzSymbolArray(const pzSymbolArray& other)
    : pzGObjectOLD(other.getUserSettings()), mClassName(kClassName) {
    // mBounds is emptied before the copy, so it has defined values even when set() stops early.
    resetBox();
    set(other);
}

pzSymbolArray::pzSymbolArray(const pzSymbolArray* other) : pzSymbolArray(*other) {}

pzSymbolArray::~pzSymbolArray() = default;

std::int32_t pzSymbolArray::getID() const { return pzGObjectOLD::kSymbolArray; }

void pzSymbolArray::resetBox() {
    mDoRecalcBounds = true;
    pzBoundsBox::setEmpty(mBounds);
}

void pzSymbolArray::deleteSymbols() { mSymbols.clear(); }

// Only the members go; an error on the array stays, whereas setDefaults() resets that too.
void pzSymbolArray::clear() {
    deleteSymbols();
    mDoRecalcBounds = true;
}

void pzSymbolArray::setDefaults() {
    resetError();
    deleteSymbols();
    resetBox();
}

void pzSymbolArray::set(const pzSymbolArray& other) {
    if (&other == this)
        return;   // emptying the list first would lose what is to be copied
    const std::size_t count = other.mSymbols.size();
    deleteSymbols();
    for (std::size_t i = 0; i < count; ++i) {
        // A null entry is added as null, so the copied symbols keep their indexes.
        addSymbol(other.mSymbols[i].get());
        // A failed copy ends the loop, and the symbols copied before it stay in the list.
        if (isError())
            return;
    }
    mDoRecalcBounds = true;
}

void pzSymbolArray::set(const pzSymbolArray* other) {
    if (other == nullptr)
        setDefaults();
    else
        set(*other);
}

// The caller keeps its symbol, and the array owns the copy. A null symbol or a kind that is not
// copied still takes a place in the list and returns true; false means that an exception was
// caught.
bool pzSymbolArray::addSymbol(const pzSymbol* symbol) {
    try {
        if (symbol == nullptr) {
            mSymbols.push_back(nullptr);
            return true;
        }
        std::unique_ptr<pzSymbol> copy = copyByKind(*symbol);
        const bool copied = copy != nullptr;
        mSymbols.push_back(std::move(copy));
        // A null entry adds nothing to the union, so the cached box remains valid without it.
        if (copied)
            mDoRecalcBounds = true;
        return true;
    } catch (...) {
        setError(pzError::kOutOfMemory, mClassName + L"/addSymbol/1");
        return false;
    }
}

// ---- members -------------------------------------------------------------------------

bool pzSymbolArray::isEmpty() const { return mSymbols.empty(); }

bool pzSymbolArray::hasSymbols() const { return !mSymbols.empty(); }

// Null entries are counted, so this is the upper limit for an index and not the number of symbols
// that can be drawn.
std::int32_t pzSymbolArray::getNumOfSymbols() const { return static_cast<std::int32_t>(mSymbols.size()); }

// False both for an index out of range and for a null entry.
bool pzSymbolArray::hasNthSymbol(std::int32_t n) const { return getNthSymbol(n) != nullptr; }

// The array keeps ownership of the symbol returned. Moving it through this pointer raises the
// symbol's own flag but not that of the array, whose cached box then stays as it was.
pzSymbol* pzSymbolArray::getNthSymbol(std::int32_t n) const {
    if (n < 0 || n >= getNumOfSymbols())
        return nullptr;
    return mSymbols[static_cast<std::size_t>(n)].get();
}

bool pzSymbolArray::hasShadow() const {
    for (const auto& symbol : mSymbols) {
        if (symbol != nullptr && symbol->hasShadow())
            return true;
    }
    return false;
}

bool pzSymbolArray::hasHollows() const {
    for (const auto& symbol : mSymbols) {
        if (symbol != nullptr && symbol->isHollow())
            return true;
    }
    return false;
}

bool pzSymbolArray::cutOut(float*, float*) { return false; }

bool pzSymbolArray::cutOut(std::vector<float>&, std::vector<float>&) { return false; }

bool pzSymbolArray::cutOut(std::vector<std::int16_t>&, std::vector<float>&, std::vector<float>&) { return false; }

// Members are asked from the first to the last, and the search ends with the first hit. Where two
// members overlap, the one added earlier answers.
bool pzSymbolArray::getSpecs(pzObjectSpecs* specs) {
    for (const auto& symbol : mSymbols) {
        if (symbol != nullptr && symbol->getSpecs(specs))
            return true;
    }
    return false;
}

// ---- drawing: every member decides for itself; the first member in error stops it ----

template <typename Step> void pzSymbolArray::drawMembers(Step step) {
    const std::size_t count = mSymbols.size();
    for (std::size_t i = 0; i < count; ++i) {
        pzSymbol* symbol = mSymbols[i].get();
        if (symbol == nullptr)
            continue;
        step(*symbol);
        if (symbol->isError()) {
            setError(symbol->getError());
            return;
        }
    }
}

// All shadows are drawn in a pass of their own before the first symbol, so that no member's shadow
// falls on top of another member.
void pzSymbolArray::draw(pzDevice_OLD* device) {
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void pzSymbolArray::drawShadowOnly(pzDevice_OLD* device) {
    drawMembers([device](pzSymbol& symbol) { symbol.drawShadowOnly(device); });
}

void pzSymbolArray::drawWithoutShadow(pzDevice_OLD* device) {
    drawMembers([device](pzSymbol& symbol) { symbol.drawWithoutShadow(device); });
}

void pzSymbolArray::drawSelectionKnobs(pzDevice_OLD* device) {
    drawMembers([device](pzSymbol& symbol) { symbol.drawSelectionKnobs(device); });
}

// ---- transforms ----------------------------------------------------------------------

template <typename Step> void pzSymbolArray::forEachMember(Step step) {
    for (const auto& symbol : mSymbols) {
        if (symbol != nullptr)
            step(*symbol);
    }
    mDoRecalcBounds = true;
}

void pzSymbolArray::transform(const pzTransform2DOLD* t) {
    forEachMember([t](pzSymbol& symbol) { symbol.transform(t); });
}

void pzSymbolArray::translate(float dx, float dy) {
    forEachMember([dx, dy](pzSymbol& symbol) { symbol.translate(dx, dy); });
}

void pzSymbolArray::translate(float d, bool horizontal) {
    forEachMember([d, horizontal](pzSymbol& symbol) { symbol.translate(d, horizontal); });
}

void pzSymbolArray::rotate(float angle, float cx, float cy) {
    forEachMember([angle, cx, cy](pzSymbol& symbol) { symbol.rotate(angle, cx, cy); });
}

// Each member gets the angle alone and turns about its own centre, so the members do not circle a
// common point. The flip() without a point works in the same way.
void pzSymbolArray::rotate(float angle) {
    forEachMember([angle](pzSymbol& symbol) { symbol.rotate(angle); });
}

void pzSymbolArray::flip(std::int16_t axis, float x, float y) {
    forEachMember([axis, x, y](pzSymbol& symbol) { symbol.flip(axis, x, y); });
}

void pzSymbolArray::flip(std::int16_t axis) {
    forEachMember([axis](pzSymbol& symbol) { symbol.flip(axis); });
}

// ---- the box -------------------------------------------------------------------------

void pzSymbolArray::calculateBounds() {
    bool first = true;
    // This has to come before the loop: it raises the flag that the last line lowers, and it
    // leaves the empty box as the result for a list without symbols.
    resetBox();
    for (const auto& symbol : mSymbols) {
        if (symbol == nullptr)
            continue;
        float box[4];
        // The member refreshes its own box during this call, so changes made to it earlier are
        // included.
        symbol->getBounds(box);
        // The first box is copied and not united, so the values of the empty box cannot enter the
        // result. From {0, 0, 10, 10} and {5, -5, 20, 8} the union is {0, -5, 20, 10}.
        if (first) {
            for (int i = 0; i < 4; ++i)
                mBounds[i] = box[i];
            first = false;
        } else {
            pzRect::unionRect(mBounds, box, mBounds);
        }
    }
    // The knobs follow the union, so they frame the whole group and not a single member.
    getSelectionKnobs()->setRect(mBounds);
    mDoRecalcBounds = false;
}

float pzSymbolArray::getLeft() {
    refreshBounds();
    return mBounds[0];
}

float pzSymbolArray::getTop() {
    refreshBounds();
    return mBounds[1];
}

float pzSymbolArray::getWidth() {
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float pzSymbolArray::getHeight() {
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

const float* pzSymbolArray::getBounds() {
    refreshBounds();
    return mBounds;
}

void pzSymbolArray::getBounds(float* out) {
    refreshBounds();
    for (int i = 0; i < 4; ++i)
        out[i] = mBounds[i];
}

void pzSymbolArray::getBoundsCenter(float* out) {
    refreshBounds();
    pzBoundsBox::center(mBounds, out);
}

// Only the cached box is changed here; the members stay where they are. The next recalculation
// replaces this value with the union of their boxes.
void pzSymbolArray::setLeft(float x) {
    pzBoundsBox::moveLeft(mBounds, x);
}

void pzSymbolArray::setTop(float y) {
    pzBoundsBox::moveTop(mBounds, y);
}

// The left edge stays and the right one moves, unlike a single symbol, which grows about its
// centre.
void pzSymbolArray::setWidth(float w) { mBounds[2] = mBounds[0] + w; }

void pzSymbolArray::setHeight(float h) { mBounds[3] = mBounds[1] + h; }

void pzSymbolArray::setBounds(const float* r) {
    for (int i = 0; i < 4; ++i)
        mBounds[i] = r[i];
}

// Takes a corner and a size, while the cache holds edges: (2, 3, 8, 5) is stored as {2, 3, 10, 8}.
void pzSymbolArray::setBounds(float x, float y, float w, float h) {
    mBounds[0] = x;
    mBounds[1] = y;
    mBounds[2] = x + w;
    mBounds[3] = y + h;
}

// The test is against the union, so a point in a gap between two members also counts as inside.
bool pzSymbolArray::contains(float x, float y) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, x, y);
}

bool pzSymbolArray::contains(const float* r) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, r);
}

bool pzSymbolArray::contains(float x, float y, float w, float h) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, x, y, w, h);
}

// Writes the cached box without refreshing it, together with the flag that tells whether it is
// current. The members are not written.
void pzSymbolArray::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzSymbolArray");
    pzLogFile::write("float bounds[4]:      ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    pzLogFile::write("bool  doRecalcBounds: ", mDoRecalcBounds);
    pzGObjectOLD::dump(indent, scope.getPath());
}
