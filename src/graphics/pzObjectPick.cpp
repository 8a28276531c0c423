/*
 * Carries a cursor position into a pick and the identity of the found object back out. The cursor
 * is set first, contains tests it against rectangles, and the links point at objects that must
 * outlive their use here.
 */
#include "graphics/pzObjectPick.h"

#include "base/pzLogFile.h"

pzObjectSpecs::pzObjectSpecs() {}

pzObjectSpecs::pzObjectSpecs(const pzObjectSpecs* other) { set(other); }

pzObjectSpecs::pzObjectSpecs(float x, float y) { set(x, y); }

pzObjectSpecs::~pzObjectSpecs() = default;

void pzObjectSpecs::setDefaults()
{
    xCursor = kUndefined;
    yCursor = kUndefined;
    id = 0;
    objectGeometry = nullptr;
    objectAppearance = nullptr;
    objectState = nullptr;
}

void pzObjectSpecs::set(const pzObjectSpecs* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    xCursor = other->xCursor;
    yCursor = other->yCursor;
    id = other->id;
    // Only the pointers are copied, so both specs refer to the same objects.
    objectGeometry = other->objectGeometry;
    objectAppearance = other->objectAppearance;
    objectState = other->objectState;
}

void pzObjectSpecs::set(float x, float y)
{
    // Clearing first drops the kind and links of an earlier pick; setCursorPosition alone keeps
    // them.
    setDefaults();
    setCursorPosition(x, y);
}

void pzObjectSpecs::setCursorPosition(float x, float y)
{
    xCursor = x;
    yCursor = y;
}

bool pzObjectSpecs::contains(const float* rect) const
{
    // The corners must be in ascending order, or no cursor matches.
    return rect[0] <= xCursor && xCursor <= rect[2] && rect[1] <= yCursor && yCursor <= rect[3];
}

void pzObjectSpecs::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzObjectSpecs");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float xCursor,yCursor: ", xCursor, yCursor);
    pzLogFile::write(L"short id:              ", id);
}
