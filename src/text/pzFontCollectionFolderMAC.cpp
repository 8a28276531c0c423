#include "text/pzFontCollection.h"

#include "macos/Fonts.h"

namespace Trelvin {

// The default plug-in's fonts folder: the first one the font configuration reads.
pzString pzFontCollection::getFontFilePath() const {
    const std::vector<std::string> folders = GetFontStandInFontFolders();
    if (folders.empty())
        return pzString();
    std::string folder = folders.front();
    if (folder.empty() || folder.back() != '/')
        folder.push_back('/');
    return pzString(folder);
}

} // namespace Trelvin
