#include "text/pzFontCollection.h"

#include "windows/gdiplus/GdiPlusGraphics.h"

#include <vector>

namespace Trelvin {

// The installed families as the drawing interface lists them, by their names in the
// neutral language. With none found the set stays empty, so the next lookup asks again.
void pzFontCollection::setUpFontFamilyNames() const {
    const Gdiplus::InstalledFontCollection installed;
    const Gdiplus::INT count = installed.GetFamilyCount();
    if (count <= 0)
        return;
    std::vector<Gdiplus::FontFamily> families(static_cast<std::size_t>(count));
    Gdiplus::INT found = 0;
    if (installed.GetFamilies(count, families.data(), &found) != Gdiplus::Ok)
        return;
    mFontFamilyNames.clear();
    for (Gdiplus::INT i = 0; i < found && i < count; ++i) {
        Gdiplus::WCHAR name[Gdiplus::FontFamily::kFaceSize] = {};
        if (families[static_cast<std::size_t>(i)].GetFamilyName(name, 0) == Gdiplus::Ok)
            mFontFamilyNames.insert(pzString(name));
    }
}

} // namespace Trelvin
