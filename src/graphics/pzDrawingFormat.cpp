/*
 * Stores the picture's width, height and rendering kind as plain values, which a device copies in
 * its setDrawingSpecs. Nothing is checked or rounded here, and null as the source of a copy means
 * the defaults: zero size and vector rendering.
 */
#include "graphics/pzDrawingFormat.h"

#include "base/pzLogFile.h"

pzDrawingSpecs::pzDrawingSpecs() {}

pzDrawingSpecs::pzDrawingSpecs(const pzDrawingSpecs* other) { set(other); }

pzDrawingSpecs::~pzDrawingSpecs() = default;

void pzDrawingSpecs::getDimension(float* out) const
{
    out[0] = width;
    out[1] = height;
}

void pzDrawingSpecs::setDefaults()
{
    width = 0.0f;
    height = 0.0f;
    renderingInfo = kVector;
}

// Copying an object onto itself is harmless, as each field is simply assigned its own value.
void pzDrawingSpecs::set(const pzDrawingSpecs* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    width = other->width;
    height = other->height;
    renderingInfo = other->renderingInfo;
}

void pzDrawingSpecs::setDimension(float newWidth, float newHeight)
{
    width = newWidth;
    height = newHeight;
}

void pzDrawingSpecs::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzDrawingSpecs");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float width,height:  ", width, height);
    pzLogFile::write(L"short renderingInfo: ", renderingInfo);
}
