/*
 * Holds the colour palette and writes it out as debug text nested in its own entry. The class has
 * no constants to list, so serialize() passes noConstants and lets the palette write itself.
 */
#include "settings/pzSettingsStyle.h"

#include "settings/pzSettingsSerialize.h"

namespace Trelvin {

pzSettingsStyle::pzSettingsStyle() = default;

pzSettingsStyle::pzSettingsStyle(const pzSettingsStyle& other) = default;

pzSettingsStyle& pzSettingsStyle::operator=(const pzSettingsStyle& other) = default;

pzSettingsStyle::~pzSettingsStyle() = default;

pzString pzSettingsStyle::serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                                    const pzString& path) const {
    return pzSettingsSerialize::write(target, what, depth, level, path, "pzSettingsStyle.cpp",
                                      pzSettingsSerialize::noConstants,
                                      [&](const pzSerialize&, pzStreamStringOut& stream) {
                                          // The palette gets depth - 1 and level + 1: depth 1
                                          // hands it 0, the value at which the shared frame writes
                                          // nothing. A negative depth never counts down to 0, so
                                          // it sets no limit.
                                          pzSettingsSerialize::nested(stream, mColorPalette, target, what, depth,
                                                                      level, path, "pzSettingsStyle.cpp");
                                      });
}

} // namespace Trelvin
