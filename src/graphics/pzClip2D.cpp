/*
 * Turns a region operation and an owned path into a change of the device's clip region when the
 * shape is drawn. Reading from a script, copying and setPath() fill the two fields, and clip()
 * later hands the path's verbs, coordinates and winding rule to the device together with the
 * operation. Geometry calls go straight to the path, so moving or scaling the clip changes the
 * outline sent at the next draw. Errors of the path are copied to the clip, since its users ask
 * the clip and not the path.
 */
#include "graphics/pzClip2D.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzPath2DOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <vector>

pzClip2D::pzClip2D(const pzUserSettings* settings) : pzGObject2D(settings), className(kClassName) {
    setUserSettings(settings);
    setDefaults();
}

// The source is read for its settings before set() runs, so the null case that set() accepts does
// not apply here.
pzClip2D::pzClip2D(const pzClip2D* other) : pzGObject2D(other->getUserSettings()), className(kClassName) {
    set(other);
    pzAbandonIfError(*this, "pzClip2D");
}

// A figure the script got wrong stays the clip's own error ("Path error." and where it was
// found), for its creator to report as it does for a drawn path; only a clip that could not
// even record its error is abandoned, which its creator reports as exhausted memory.
pzClip2D::pzClip2D(pzAssign* call)
    : pzGObject2D(call != nullptr ? call->getUserSettings() : nullptr), className(kClassName) {
    if (call != nullptr) setUserSettings(call->getUserSettings());
    assign(call);
    if (getError() == nullptr) pzAbandonIfError(*this, "pzClip2D");
}

pzClip2D::~pzClip2D() = default;

std::int32_t pzClip2D::getID() const { return kClip2D; }

void pzClip2D::setDefaults() {
    pzGObject2D::setDefaults();
    type = kRegionNew;
    deletePath();
}

void pzClip2D::set(const pzClip2D* other) {
    if (other == this) return;
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // The source's error comes first: a source in error passes on that error and none of its
    // content.
    setError(other->getError());
    if (isError()) return;
    // Has to precede setPath(), because createPath() builds a new path with this clip's settings.
    setUserSettings(other->getUserSettings());
    setSelectionKnobs(other->getSelectionKnobs());
    setAppearance(other->getAppearance());
    setState(other->getState());
    setSymbols(other->getSymbols());
    // An error recorded by the setters above ends the copy with the old type and path still in
    // place.
    if (isError()) return;
    type = other->type;
    setPath(other->getPath());
}

// Intersection is stored as itself, as every other operation is: a clip asked to intersect
// must not start a new region instead.
void pzClip2D::setType(std::int16_t value) {
    // The reset value is not in this list but is reached through the fallback: -1 and, say, 7 both
    // end as kRegionReset, and clip() then frees the region.
    const bool known = value == kRegionNew || value == kRegionIntersection || value == kRegionDifference ||
                       value == kRegionUnion;
    type = known ? value : kRegionReset;
}

void pzClip2D::createPath() {
    // Freeing first means that a failed creation leaves no path, not the former one.
    deletePath();
    path = pzTryMake<pzPath2DOLD>(getUserSettings());
    if (!path) setError(pzError::kOutOfMemory, std::wstring(className) + L"/createPath/1");
}

void pzClip2D::deletePath() { path.reset(); }

void pzClip2D::setPath(const pzPath2DOLD* other) {
    if (other == nullptr) {
        deletePath();
        return;
    }
    // Setting the clip's own path, as returned by getPath(), is a no-op and not a copy onto
    // itself.
    if (other == path.get()) return;
    if (!path) {
        createPath();
        if (isError()) return;
    }
    // An existing path object is filled again rather than replaced, so pointers from getPath()
    // stay valid across this call.
    path->set(other);
    if (path->isError()) setError(path->getError());
}

void pzClip2D::assign(pzAssign* call) {
    setDefaults();
    if (call == nullptr) return;
    // A reset carries no outline. It returns before any argument is read, with the path already
    // removed by setDefaults().
    if (call->getFnIndex() == pzFunction::kAddClipReset) {
        type = kRegionReset;
        return;
    }
    // The script's operation is stored as read: the parser has limited it to 1 .. 3.
    type = call->getShort(call->getArgumentOffset(), kRegionIntersection);
    // Steps over the operation just read, so that the path's constructor starts at the argument
    // after it.
    call->moveArgumentOffset(1);
    try {
        path = std::make_unique<pzPath2DOLD>(call);
    } catch (...) {
        path.reset();
        // Any exception counts as exhausted memory. The error stays on the clip, and the script
        // constructor then finds an error record and does not throw.
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/assign/1");
        return;
    }
    // A path that was built but holds a reading error is kept, so hasPath() and isError() can both
    // be true.
    if (path->isError()) setError(path->getError());
}

void pzClip2D::clip(pzDevice_OLD* device) {
    if (device == nullptr) return;
    // Tested before the path, because a reset normally has none and would otherwise be skipped by
    // the next check.
    if (type == kRegionReset) {
        device->resetClipRegion();
        return;
    }
    // With any other operation, a clip without a path leaves the device's region as it is; it does
    // not clip everything away.
    if (!path) return;
    const std::vector<std::int16_t> verbs = path->getVerbs();
    const std::vector<float> xs = path->getX();
    const std::vector<float> ys = path->getY();
    device->setClipRegion(verbs, xs, ys, path->getWindingRule(), type);
}

void pzClip2D::draw(pzDevice_OLD* device) { clip(device); }
void pzClip2D::drawShadowOnly(pzDevice_OLD*) {}
void pzClip2D::drawWithoutShadow(pzDevice_OLD*) {}

// ----- forwarded to the path -----

bool pzClip2D::getSpecs(pzObjectSpecs* specs) { return path && path->getSpecs(specs); }

void pzClip2D::transform(const pzTransform2DOLD* t) {
    if (path) path->transform(t);
}
void pzClip2D::translate(float dx, float dy) {
    if (path) path->translate(dx, dy);
}
void pzClip2D::translate(float d, bool horizontal) {
    if (path) path->translate(d, horizontal);
}
void pzClip2D::rotate(float angle, float cx, float cy) {
    if (path) path->rotate(angle, cx, cy);
}
void pzClip2D::rotate(float angle) {
    if (path) path->rotate(angle);
}
void pzClip2D::flip(std::int16_t kind, float cx, float cy) {
    if (path) path->flip(kind, cx, cy);
}
void pzClip2D::flip(std::int16_t kind) {
    if (path) path->flip(kind);
}
float pzClip2D::getLeft() { return path ? path->getLeft() : 0.0f; }
float pzClip2D::getTop() { return path ? path->getTop() : 0.0f; }
float pzClip2D::getWidth() { return path ? path->getWidth() : 0.0f; }
float pzClip2D::getHeight() { return path ? path->getHeight() : 0.0f; }
// Null without a path, while the overload below writes four zeros instead; callers of this one
// must test the result.
const float* pzClip2D::getBounds() { return path ? path->getBounds() : nullptr; }

// The out array needs room for four floats, since all four are written when there is no path.
void pzClip2D::getBounds(float* out) {
    if (path) {
        path->getBounds(out);
        return;
    }
    out[0] = out[1] = out[2] = out[3] = 0.0f;
}

void pzClip2D::getBoundsCenter(float* out) {
    if (path) {
        path->getBoundsCenter(out);
        return;
    }
    out[0] = out[1] = 0.0f;
}

void pzClip2D::setLeft(float x) {
    if (path) path->setLeft(x);
}
void pzClip2D::setTop(float y) {
    if (path) path->setTop(y);
}
void pzClip2D::setWidth(float w) {
    if (path) path->setWidth(w);
}
void pzClip2D::setHeight(float h) {
    if (path) path->setHeight(h);
}
bool pzClip2D::contains(float x, float y) { return path && path->contains(x, y); }
bool pzClip2D::contains(const float* rect) { return path && path->contains(rect); }
bool pzClip2D::contains(float x, float y, float w, float h) { return path && path->contains(x, y, w, h); }

void pzClip2D::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0) return;
    const std::wstring newPath = pzLogFile::getNewPath(title, "pzClip2D");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"short type: ", type);
    // The path gets one level less, so an indent of 1 passes 0 to it.
    if (path) path->dump(static_cast<std::int16_t>(indent - 1), newPath);
    pzGObject2D::dump(indent, newPath);
}
