/*
 * Keeps a rectangle as four edges and owns the selection knobs that go with it. Setters given a
 * size turn it into edges at once, and the containment tests compare edges directly. Copying takes
 * the knobs first and the bounds last, with an error check between.
 */
#include "graphics/pzGObjectGeometryOLD.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzSelectionKnobs.h"
#include "script/pzLimits.h"

#include <algorithm>

pzGObjectGeometryOLD::pzGObjectGeometryOLD() : className(kClassName)
{
    // The bounds array has no initialiser, so it must be filled here before anything reads it.
    setEmptyBounds();
    createSelectionKnobs();
    pzAbandonIfError(*this, "pzGObjectGeometryOLD");
}

// Delegating to the default constructor gives set a complete object, with knobs to copy into.
pzGObjectGeometryOLD::pzGObjectGeometryOLD(const pzGObjectGeometryOLD* other) : pzGObjectGeometryOLD()
{
    set(other);
    pzAbandonIfError(*this, "pzGObjectGeometryOLD");
}

pzGObjectGeometryOLD::~pzGObjectGeometryOLD() = default;

void pzGObjectGeometryOLD::setEmptyBounds()
{
    // Left lies beyond right and top beyond bottom, so no point passes contains.
    bounds[0] = bounds[1] = pzLimits::kMaxFloatValue;
    bounds[2] = bounds[3] = -pzLimits::kMaxFloatValue;
}

void pzGObjectGeometryOLD::getBounds(float* out) const { std::copy(bounds, bounds + 4, out); }

void pzGObjectGeometryOLD::getBoundsCenter(float* out) const
{
    out[0] = (bounds[0] + bounds[2]) * 0.5f;
    out[1] = (bounds[1] + bounds[3]) * 0.5f;
}

// Knobs that are present are reset, not freed; deleted knobs are not made again.
void pzGObjectGeometryOLD::setDefaults()
{
    resetError();
    if (selectionKnobs != nullptr)
        selectionKnobs->setDefaults();
    setEmptyBounds();
}

void pzGObjectGeometryOLD::set(const pzGObjectGeometryOLD* other)
{
    if (!pzStartCopy(*this, other))
        return;
    // If the knobs fail, the old bounds stay.
    setSelectionKnobs(other->selectionKnobs.get());
    if (isError())
        return;
    setBounds(other->bounds);
}

void pzGObjectGeometryOLD::setLeft(float x)
{
    // The right edge must be worked out while the old left is still there. Edges 10 and 30 with x
    // = 50 give right 70, then left 50; in the other order right would stay 30.
    bounds[2] = x + (bounds[2] - bounds[0]);
    bounds[0] = x;
}

void pzGObjectGeometryOLD::setTop(float y)
{
    // As in setLeft, bottom comes before top, or the height would be lost.
    bounds[3] = y + (bounds[3] - bounds[1]);
    bounds[1] = y;
}

void pzGObjectGeometryOLD::setBounds(const float* b) { std::copy(b, b + 4, bounds); }

void pzGObjectGeometryOLD::setBounds(float x, float y, float w, float h)
{
    bounds[0] = x;
    bounds[1] = y;
    bounds[2] = x + w;
    bounds[3] = y + h;
}

void pzGObjectGeometryOLD::setSelectionKnobs(const pzSelectionKnobs* knobs)
{
    if (knobs == nullptr) {
        deleteSelectionKnobs();
        return;
    }
    // Knobs freed by an earlier null are made anew; if that fails, the error is set and the copy
    // is skipped.
    if (selectionKnobs == nullptr)
        createSelectionKnobs();
    if (selectionKnobs != nullptr)
        selectionKnobs->set(knobs);
}

bool pzGObjectGeometryOLD::contains(float x, float y) const
{
    return bounds[0] <= x && x <= bounds[2] && bounds[1] <= y && y <= bounds[3];
}

// The whole rectangle must lie inside; shared edges count as inside.
bool pzGObjectGeometryOLD::contains(const float* r) const
{
    return r[0] >= bounds[0] && r[2] <= bounds[2] && r[1] >= bounds[1] && r[3] <= bounds[3];
}

bool pzGObjectGeometryOLD::contains(float x, float y, float w, float h) const
{
    return x >= bounds[0] && x + w <= bounds[2] && y >= bounds[1] && y + h <= bounds[3];
}

void pzGObjectGeometryOLD::createSelectionKnobs()
{
    selectionKnobs.reset();
    selectionKnobs = pzTryMake<pzSelectionKnobs>();
    if (selectionKnobs == nullptr)
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createSelectionKnobs/1");
}

void pzGObjectGeometryOLD::deleteSelectionKnobs() { selectionKnobs.reset(); }

void pzGObjectGeometryOLD::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzGObjectGeometryOLD");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float bounds: ", bounds[0], bounds[1], bounds[2], bounds[3]);
    const auto inner = static_cast<std::int16_t>(level - 1);
    if (selectionKnobs != nullptr)
        selectionKnobs->dump(inner, newPath);
    if (getError() != nullptr)
        getError()->dump(inner, newPath);
}
