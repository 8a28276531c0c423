#pragma once

#include "base/pzString.h"

#include "values/pzColorPalette.h"

namespace Trelvin {

// The element model's colour palette, held by value: the classic palette by default.
class pzSettingsStyle {
public:
    pzSettingsStyle();
    pzSettingsStyle(const pzSettingsStyle& other);
    pzSettingsStyle& operator=(const pzSettingsStyle& other);
    ~pzSettingsStyle();

    const pzColorPalette& getColorPalette() const { return mColorPalette; }
    void setColorPalette(const pzColorPalette& palette) { mColorPalette = palette; }

    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    pzColorPalette mColorPalette;
};

} // namespace Trelvin
