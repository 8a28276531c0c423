#pragma once

#include "base/pzString.h"

#include <cstdint>
#include <map>
#include <set>

namespace Trelvin {

// The process-wide registry of installed fonts: family names and the file of each font
// key ("arial", "arialB", "arialBI": the family in lower case, B when bold, then I when
// italic), for the PDF font writer. The two set-up operations are the platform's: the
// default plug-in keeps both empty (its font writer searches the font folders itself), the
// Windows one fills them from the installed fonts on first use. The fonts folder is the
// platform's too: the default plug-in's is the first one the machine's font configuration
// reads, the Windows one's is where the registry's relative file names start. Made on first
// use and kept for the life of the process; what it lists is listed again once the font list has
// changed (a font installed, removed or replaced under a loaded plug-in).
class pzFontCollection {
public:
    static pzFontCollection& getInstance();

    pzFontCollection(const pzFontCollection&) = delete;
    pzFontCollection& operator=(const pzFontCollection&) = delete;

    // The folder where font files lie, ending in "/"; empty when the machine names none.
    pzString getFontFilePath() const;
    pzString getFontFilePath(const pzString& key) const;          // empty for an unknown key
    pzString getFontFileName(const pzString& key) const;          // empty for an unknown key
    pzString getFontFileNameWithPath(const pzString& key) const;  // empty for an unknown key
    // Both fill their set or map first while it is empty.
    bool isFontFamilyAvailable(const pzString& name) const;
    bool isFontKeyAvailable(const pzString& key) const;
    // The installed families' names, as they are installed; filled first while empty.
    const std::set<pzString>& getFontFamilyNames() const;
    void setUpFontFamilyNames() const;   // replaces the family names by the installed ones
    void setUpFontFileNameMap() const;   // adds one entry per installed TrueType font

    // The style words at the end of a lower-case family name: " oblique" or else " italic",
    // and " bold", each cut off when present; true when one was cut.
    static bool removeItalicSuffix(pzString& name);
    static bool removeBoldSuffix(pzString& name);

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzFontCollection() = default;
    // Lets the lists go where the font list has changed since they were made.
    void followFonts() const;

    // Filled on first use by the const lookups.
    mutable std::map<pzString, pzString> mFontFileNameMap;
    mutable std::set<pzString> mFontFamilyNames;
    mutable std::uint64_t mFontsGeneration = 0; // the font list's, as they were made
};

// Font constants and defaults of the newer kernel.
class pzFontConstants {
public:
    static constexpr std::int16_t kPlain = 0;
    static constexpr std::int16_t kBold = 1;
    static constexpr std::int16_t kItalic = 2;
    static constexpr std::int16_t kUnderline = 4;
    static constexpr const wchar_t* kSystemFontName = L"systemfont";
    static constexpr const wchar_t* kApplicationFontName = L"applfont";
    static constexpr std::int16_t kUseDefaults = 0;
    static constexpr std::int16_t kThrowError = 1;

    static pzString getDefaultName();
    static float getDefaultSize();
    static std::int16_t getDefaultStyle();
};

} // namespace Trelvin
