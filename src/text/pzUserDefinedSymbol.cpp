/*
 * Holds a list of drawables as private copies and acts on them as one symbol. Objects enter
 * through addObject, which picks the concrete copy by kind; copying a whole symbol feeds the
 * source's list through the same method. Drawing and transforms then walk the list in insertion
 * order, handing each object the same call. Drawing stops at the first object in error, while
 * transforms go through the whole list. Because the copies are owned here, emptying the list
 * destroys them.
 */
#include "text/pzUserDefinedSymbol.h"

#include "base/pzLogFile.h"
#include "base/pzString.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "text/pzArrowSymbol.h"
#include "text/pzBasicSymbol.h"
#include "text/pzPolygon2D.h"
#include "text/pzQuad2D.h"
#include "text/pzTextSymbol.h"
#include "text/pzTextureSymbol.h"

namespace {
// An independent copy by the object's kind; none for the kinds a symbol does not hold
// (texts, labels, other user-defined symbols, line arrays, clips, images ...).
std::unique_ptr<pzGObjectOLD> copyByKind(const pzGObjectOLD& object) {
    // The casts are unchecked, so getID must name the object's real class. A new kind needs its
    // own case here, or addObject will skip it while still returning true.
    switch (object.getID()) {
    case pzGObjectOLD::kBasicSymbol:
        return std::make_unique<pzBasicSymbol>(static_cast<const pzBasicSymbol&>(object));
    case pzGObjectOLD::kArrowSymbol:
        return std::make_unique<pzArrowSymbol>(static_cast<const pzArrowSymbol&>(object));
    case pzGObjectOLD::kTextSymbol:
        return std::make_unique<pzTextSymbol>(static_cast<const pzTextSymbol&>(object));
    case pzGObjectOLD::kTextureSymbol:
        return std::make_unique<pzTextureSymbol>(static_cast<const pzTextureSymbol&>(object));
    case pzGObjectOLD::kLine2D:
        return std::make_unique<pzLine2DOLD>(static_cast<const pzLine2DOLD*>(&object));
    case pzGObjectOLD::kQuad2D:
        return std::make_unique<pzQuad2D>(static_cast<const pzQuad2D*>(&object));
    case pzGObjectOLD::kPolygon2D:
        return std::make_unique<pzPolygon2D>(static_cast<const pzPolygon2D*>(&object));
    case pzGObjectOLD::kPath2D:
        return std::make_unique<pzPath2DOLD>(static_cast<const pzPath2DOLD*>(&object));
    default: return nullptr;
    }
}
} // namespace

pzUserDefinedSymbol::pzUserDefinedSymbol(const pzUserSettings* settings) : pzSymbol(settings), mClassName(kClassName) {
    setUserSettings(settings);
    pzSymbol::setDefaults();
    deleteObjects();
}

// The base takes only the settings; set then copies the rest and fills the list, which is still
// empty at this point.
pzUserDefinedSymbol::pzUserDefinedSymbol(const pzUserDefinedSymbol& other)
    : pzSymbol(other.getUserSettings()), mClassName(kClassName) {
    set(other);
}

pzUserDefinedSymbol::pzUserDefinedSymbol(const pzUserDefinedSymbol* other) : pzUserDefinedSymbol(*other) {}

pzUserDefinedSymbol::~pzUserDefinedSymbol() = default;

std::int32_t pzUserDefinedSymbol::getID() const { return pzGObjectOLD::kUserDefinedSymbol; }

void pzUserDefinedSymbol::deleteObjects() { mObjects.clear(); }

void pzUserDefinedSymbol::setDefaults() {
    pzSymbol::setDefaults();
    deleteObjects();
}

void pzUserDefinedSymbol::assign(pzAssign*) { setDefaults(); }

void pzUserDefinedSymbol::set(const pzUserDefinedSymbol& other) {
    if (&other == this)
        return;   // the copy empties the list before it reads the source's objects
    // When the base part cannot be copied, the present objects stay as they are.
    if (!setSymbolBase(other))
        return;
    deleteObjects();
    // Room for the whole source list is taken once, so the appends below need not move the list.
    // Skipped kinds cannot make it too small.
    mObjects.reserve(other.mObjects.size());
    for (const auto& object : other.mObjects) {
        // A failed copy ends the loop and leaves the objects copied so far; addObject has already
        // set the error.
        if (!addObject(object.get()))
            return;
    }
}

void pzUserDefinedSymbol::set(const pzUserDefinedSymbol* other) {
    if (other == nullptr)
        setDefaults();
    else
        set(*other);
}

bool pzUserDefinedSymbol::addObject(const pzGObjectOLD* object) {
    if (object == nullptr)
        return true;
    // Copying and appending may both throw. Anything thrown ends up as an error on this symbol and
    // a false result, and the list keeps its earlier contents, because a failed push_back of a
    // movable pointer changes nothing.
    try {
        std::unique_ptr<pzGObjectOLD> copy = copyByKind(*object);
        if (copy != nullptr)
            mObjects.push_back(std::move(copy));
        return true;
    } catch (...) {
        setError(pzError::kOutOfMemory, mClassName + L"/addObject/1");
        return false;
    }
}

// One object without fill is enough to make the whole symbol hollow. An empty list gives false.
bool pzUserDefinedSymbol::isHollow() const {
    for (const auto& object : mObjects) {
        if (!object->hasFill())
            return true;
    }
    return false;
}

bool pzUserDefinedSymbol::getSpecs(pzObjectSpecs* specs) { return pick(specs); }

// ---- drawing: every object draws its own shadow; the first in error stops the rest ----

template <typename Step> void pzUserDefinedSymbol::drawObjects(Step step) {
    // An invisible symbol draws nothing, whatever the visibility of its objects.
    if (!getIsVisible())
        return;
    for (const auto& object : mObjects) {
        step(*object);
        // The error is read after the step, so an object that was already in error still gets its
        // call before the loop ends.
        if (object->isError())
            return;
    }
}

void pzUserDefinedSymbol::draw(pzDevice_OLD* device) {
    // Two full passes, not one pass per object: all shadows go down before the first body, so a
    // later object's shadow does not cover an earlier object's body. The second pass starts even
    // if the first stopped at an error.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void pzUserDefinedSymbol::drawShadowOnly(pzDevice_OLD* device) {
    drawObjects([device](pzGObjectOLD& object) { object.drawShadowOnly(device); });
}

void pzUserDefinedSymbol::drawWithoutShadow(pzDevice_OLD* device) {
    drawObjects([device](pzGObjectOLD& object) { object.drawWithoutShadow(device); });
}

// ---- transforms move the objects, not the symbol's own placement ---------------------

template <typename Step> void pzUserDefinedSymbol::forEachObject(Step step) {
    // Neither visibility nor errors are looked at, so a hidden symbol still moves and its objects
    // keep their relative places when it is shown again.
    for (const auto& object : mObjects)
        step(*object);
}

void pzUserDefinedSymbol::transform(const pzTransform2DOLD* t) {
    forEachObject([t](pzGObjectOLD& object) { object.transform(t); });
}

void pzUserDefinedSymbol::translate(float dx, float dy) {
    forEachObject([dx, dy](pzGObjectOLD& object) { object.translate(dx, dy); });
}

void pzUserDefinedSymbol::translate(float d, bool horizontal) {
    forEachObject([d, horizontal](pzGObjectOLD& object) { object.translate(d, horizontal); });
}

void pzUserDefinedSymbol::rotate(float angle, float cx, float cy) {
    // Every object turns about the same given point, which keeps the arrangement of the group.
    forEachObject([angle, cx, cy](pzGObjectOLD& object) { object.rotate(angle, cx, cy); });
}

void pzUserDefinedSymbol::rotate(float angle) {
    // No centre is passed on, so each object applies its own rule for the point it turns about;
    // the group gets no common one.
    forEachObject([angle](pzGObjectOLD& object) { object.rotate(angle); });
}

void pzUserDefinedSymbol::flip(std::int16_t axis, float x, float y) {
    forEachObject([axis, x, y](pzGObjectOLD& object) { object.flip(axis, x, y); });
}

void pzUserDefinedSymbol::flip(std::int16_t axis) {
    forEachObject([axis](pzGObjectOLD& object) { object.flip(axis); });
}

void pzUserDefinedSymbol::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzUserDefinedSymbol");
    // Only the number of objects is logged, ahead of the base data; the objects are not dumped one
    // by one.
    pzLogFile::write("Num of objects: ", getNumOfObjects());
    pzSymbol::dump(indent, scope.getPath());
}
