/*
 * Owns the drop shadow of a series style and answers for its presence and offsets. Construction,
 * set and assign lead to a createShadow overload, which has pzBuildStylePart make the shadow from
 * nothing, from another shadow or from a script call. After deleteShadow the record stays usable:
 * it reports no shadow and offsets of 0.
 */
#include "chart/styles/pzShadowStyle.h"

#include "base/pzLogFile.h"
#include "chart/styles/pzStylePart.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzShadowOLD.h"
#include "script/pzAssign.h"

pzShadowStyle::pzShadowStyle(const pzUserSettings* settings, std::int32_t series) : className(kClassName) {
    setUserSettings(settings);
    setSeriesIndex(series);
    createShadow();
    pzAbandonIfError(*this, "pzShadowStyle");
}

pzShadowStyle::pzShadowStyle(const pzShadowStyle* other) : className(kClassName) {
    set(other);
    pzAbandonIfError(*this, "pzShadowStyle");
}

pzShadowStyle::pzShadowStyle(pzAssign* call) : className(kClassName) {
    createShadow(call);
    pzAbandonIfError(*this, "pzShadowStyle");
}

pzShadowStyle::~pzShadowStyle() = default;

// Unlike a picture's image, the default shadow is made without the user settings, so their order
// in the constructor does not matter here.
void pzShadowStyle::createShadow() {
    pzBuildStylePart(*this, shadow, className + L"/createShadow/1",
                     [] { return std::make_unique<pzShadowOLD>(); });
}

void pzShadowStyle::createShadow(const pzShadowOLD* source) {
    if (source == nullptr)
        return createShadow();
    pzBuildStylePart(*this, shadow, className + L"/createShadow/2",
                     [source] { return std::make_unique<pzShadowOLD>(source); });
}

void pzShadowStyle::createShadow(pzAssign* call) {
    if (call == nullptr)
        return createShadow();
    pzBuildStylePart(*this, shadow, className + L"/createShadow/3",
                     [call] { return std::make_unique<pzShadowOLD>(call); });
}

void pzShadowStyle::deleteShadow() {
    shadow.reset();
}

void pzShadowStyle::set(const pzShadowStyle* other) {
    if (other == nullptr)
        return createShadow();
    // The source shadow would be this record's own, the one that createShadow is about to replace.
    if (other == this)
        return;
    setSeriesIndex(other->getSeriesIndex());
    setItemIndices(other->getItemIndices());
    createShadow(other->getShadow());
}

void pzShadowStyle::assign(pzAssign* call) {
    createShadow(call);
}

// Owning a shadow object is not enough, as the object itself may report that it has no shadow.
bool pzShadowStyle::hasShadow() const {
    return shadow != nullptr && shadow->hasShadow();
}
// An offset of 0 leaves the extremes gathered by getMaxShadowOffsets unchanged, so an absent
// shadow claims no room.
float pzShadowStyle::getXOffset() const {
    return shadow != nullptr ? shadow->getXOffset() : 0.0f;
}
float pzShadowStyle::getYOffset() const {
    return shadow != nullptr ? shadow->getYOffset() : 0.0f;
}

bool pzShadowStyle::isShadowError() {
    if (shadow == nullptr || !shadow->isError())
        return false;
    // Passing the error up lets the record's own isError answer for its shadow too.
    setError(shadow->getError());
    return true;
}

void pzShadowStyle::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzShadowStyle");
    pzLogFile::writeClassHeader(newPath, L"");
    if (shadow != nullptr)
        shadow->dump(static_cast<std::int16_t>(depth - 1), newPath);
    pzStyle::dump(depth, newPath);
}
