/*
 * Owns the picture of a series style and replaces it whenever a new source is given: the user
 * settings alone, another image or a script call. The constructors, set and assign all end in a
 * createImage overload, which hands a factory and a location name to pzBuildStylePart. The image
 * can be absent, for example after deleteImage, so the readers test it for null first.
 */
#include "chart/styles/pzPictureStyle.h"

#include "base/pzLogFile.h"
#include "chart/styles/pzStylePart.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "io/pzImageOLD.h"
#include "script/pzAssign.h"

pzPictureStyle::pzPictureStyle(const pzUserSettings* settings, std::int32_t series) : className(kClassName) {
    // The settings must be in place before createImage, whose factory reads them through
    // getUserSettings.
    setUserSettings(settings);
    setSeriesIndex(series);
    createImage();
    pzAbandonIfError(*this, "pzPictureStyle");
}

pzPictureStyle::pzPictureStyle(const pzPictureStyle* other) : className(kClassName) {
    set(other);
    pzAbandonIfError(*this, "pzPictureStyle");
}

pzPictureStyle::pzPictureStyle(pzAssign* call) : className(kClassName) {
    createImage(call);
    pzAbandonIfError(*this, "pzPictureStyle");
}

pzPictureStyle::~pzPictureStyle() = default;

void pzPictureStyle::createImage() {
    pzBuildStylePart(*this, image, className + L"/createImage/1",
                     [this] { return std::make_unique<pzImageOLD>(getUserSettings()); });
}

void pzPictureStyle::createImage(const pzImageOLD* source) {
    if (source == nullptr)
        return createImage();
    pzBuildStylePart(*this, image, className + L"/createImage/2",
                     [source] { return std::make_unique<pzImageOLD>(source); });
}

void pzPictureStyle::createImage(pzAssign* call) {
    if (call == nullptr)
        return createImage();
    pzBuildStylePart(*this, image, className + L"/createImage/3",
                     [call] { return std::make_unique<pzImageOLD>(call); });
}

void pzPictureStyle::deleteImage() {
    image.reset();
}

void pzPictureStyle::set(const pzPictureStyle* other) {
    if (other == nullptr)
        return createImage();
    // Copying from itself would pass the image as the source of the very call that replaces it.
    if (other == this)
        return;
    // The user settings are not taken over, so the record keeps its own.
    setSeriesIndex(other->getSeriesIndex());
    setItemIndices(other->getItemIndices());
    stackAndScaleAt = other->stackAndScaleAt;
    createImage(other->getImage());
}

void pzPictureStyle::assign(pzAssign* call) {
    createImage(call);
}

bool pzPictureStyle::hasPicture() const {
    return image != nullptr && image->hasSource();
}

bool pzPictureStyle::isImageError() {
    if (image == nullptr || !image->isError())
        return false;
    // The image's error is passed up to the record, so asking also changes the record's state.
    setError(image->getError());
    return true;
}

void pzPictureStyle::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzPictureStyle");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"double stackAndScaleAt: ", stackAndScaleAt);
    // The image lies one level deeper, while the base part below belongs to the same record and
    // keeps the depth.
    if (image != nullptr)
        image->dump(static_cast<std::int16_t>(depth - 1), newPath);
    pzStyle::dump(depth, newPath);
}
