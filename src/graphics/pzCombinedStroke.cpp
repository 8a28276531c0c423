/*
 * Manages an owned list of strokes that is filled only by copying another combined stroke. Copies
 * are deep and keep the order of the members, and setDefaults() empties the list. Since reading
 * from a script also ends in setDefaults(), a stroke built that way has no members and is
 * invisible.
 */
#include "graphics/pzCombinedStroke.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"

#include <algorithm>

pzCombinedStroke::pzCombinedStroke() : className(kClassName) {}

pzCombinedStroke::pzCombinedStroke(const pzCombinedStroke* other) : pzCombinedStroke()
{
    set(other);
    // Turns an incomplete copy into a throw, so no half-filled list leaves this constructor.
    pzAbandonIfError(*this, "pzCombinedStroke");
}

pzCombinedStroke::pzCombinedStroke(pzAssign* call) : pzCombinedStroke()
{
    assign(call);
    pzAbandonIfError(*this, "pzCombinedStroke");
}

pzCombinedStroke::~pzCombinedStroke() = default;

void pzCombinedStroke::setDefaults()
{
    pzStrokeOLD::setDefaults();
    deleteStrokes();
}

void pzCombinedStroke::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzCombinedStroke");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"Num of strokes: ", static_cast<std::int32_t>(strokes.size()));
    const auto inner = static_cast<std::int16_t>(level - 1);
    for (const auto& stroke : strokes)
        stroke->dump(inner, newPath);
    pzStrokeOLD::dump(inner, newPath);
}

bool pzCombinedStroke::isVisible() const
{
    // An empty list gives false, so a combined stroke without members is never visible.
    return std::any_of(strokes.begin(), strokes.end(), [](const auto& s) { return s->isVisible(); });
}

// The call is not read; whatever members were there are dropped.
void pzCombinedStroke::assign(pzAssign*) { setDefaults(); }

void pzCombinedStroke::set(const pzCombinedStroke* other)
{
    if (!pzStartCopy(*this, other))
        return;
    setStateFlag(other->getStateFlag());
    // Clearing the list before the loop cannot destroy the source, because pzStartCopy() has
    // already turned away a copy from itself.
    deleteStrokes();
    for (const auto& member : other->strokes) {
        auto copy = pzStrokeOLD::createCopy(member.get());
        if (copy == nullptr) {
            // The members copied so far stay in the list; the error marks the copy as incomplete.
            setError(pzError::kOutOfMemory, std::wstring(className) + L"/set/1");
            return;
        }
        strokes.push_back(std::move(copy));
    }
}

void pzCombinedStroke::deleteStrokes() { strokes.clear(); }
