/*
 * Collects the items of the argument at the current offset as shorts and hands them, with the
 * style's palette and user colours, to the colour, which resolves them.
 */
#include "script/pzAssignColor.h"

#include "script/pzAssign.h"
#include "settings/pzStyleSettings.h"
#include "values/pzColorOLD.h"
#include "values/pzColorPaletteOLD.h"

#include <cstdint>
#include <vector>

void pzAssignColor(pzColorOLD& color, const pzAssign& args) {
    const std::int32_t offset = args.getArgumentOffset();
    const std::int32_t count = args.getNumOfItems(offset);
    std::vector<std::int16_t> items;
    // A negative count cast to size_t would become a huge reservation.
    items.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (std::int32_t i = 0; i < count; ++i)
        items.push_back(args.getNthShort(offset, i));

    // Static, so the reference below has a lasting list to bind to.
    static const std::vector<std::int16_t> kNoUserColors;
    const pzStyleSettings* style = args.getStyleSettings();
    const std::int16_t paletteID =
        style != nullptr ? style->getColorPaletteID() : pzColorPaletteOLD::kDefaultPalette;
    const std::vector<std::int16_t>& userColors =
        style != nullptr && style->hasUserDefinedColors() ? style->getUserDefinedColors() : kNoUserColors;
    color.assign(items, paletteID, userColors);
}
