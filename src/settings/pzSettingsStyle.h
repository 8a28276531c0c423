#pragma once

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

private:
    pzColorPalette mColorPalette;
};

} // namespace Trelvin
