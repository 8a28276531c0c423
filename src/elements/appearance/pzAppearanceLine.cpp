/*
 * Implements the line holder on top of its pzElementHolder member, which owns the copied kind;
 * copying, clearing, comparing and writing are all handed to it.
 */
#include "elements/appearance/pzAppearanceLine.h"

#include "elements/appearance/pzAppearanceLineBasic.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

// Goes through copyLine, so a line given at construction and one set later are copied in the same
// way.
pzAppearanceLine::pzAppearanceLine(const pzAppearanceLineBasic& line) { copyLine(&line); }
// The special members are defaulted in this source because the header knows pzAppearanceLineBasic
// by a forward declaration alone.
pzAppearanceLine::pzAppearanceLine(const pzAppearanceLine& other) = default;
pzAppearanceLine& pzAppearanceLine::operator=(const pzAppearanceLine& other) = default;
pzAppearanceLine::~pzAppearanceLine() = default;

void pzAppearanceLine::deleteLine() { mLine.reset(); }

void pzAppearanceLine::copyLine(const pzAppearanceLineABC* source) { mLine.hold(source); }

std::int32_t pzAppearanceLine::getClassID() const { return mLine.getClassID(); }

bool pzAppearanceLine::operator==(const pzAppearanceLine& other) const { return mLine == other.mLine; }

pzString pzAppearanceLine::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzAppearanceLine", [this](pzElementWriter& w) {
        if (w.doVariables())
            mLine.write(w, L"mLine: PZ_NULL_PTR");
    });
}

} // namespace Trelvin
