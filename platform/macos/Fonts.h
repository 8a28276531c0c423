#pragma once

#include "macos/MacTypes.h"

#include <cstddef>
#include <string>
#include <vector>

// Stand-in for the Font Manager, over fontconfig. A family number stands for a font family
// installed on the machine (as fontconfig knows it): 0 is the system font and 1 the
// application font, both the configured family ("DejaVu Sans" unless changed); other
// installed families get numbers from 256 up as they are looked up. Names are compared
// without regard to case.
using FMFontFamily = SInt16;
using Style = UInt8;

inline constexpr FMFontFamily kInvalidFontFamily = -1;
inline constexpr FMFontFamily systemFont = 0;
inline constexpr FMFontFamily applFont = 1;

// The family number of an installed family, or 0 when none is installed by that name;
// "systemfont" answers 0 and "applfont" 1, the classic numbers of the two.
void GetFNum(ConstStr255Param name, SInt16* familyID);
// The family number, or kInvalidFontFamily.
FMFontFamily FMGetFontFamilyFromName(ConstStr255Param name);
// The family's name (UTF-8 bytes cut to 255); empty for an unknown number.
void GetFontName(SInt16 familyID, Str255 name);

// Not Carbon calls. The family that the system and application fonts (and failed lookups
// of the drawing code's fallbacks) stand for.
void SetFontStandInFallbackFamily(const std::string& family);
std::string GetFontStandInFallbackFamily();
// Makes the font file known to fontconfig for this process (tests load a font by file);
// false when fontconfig refuses it.
bool AddFontStandInFontFile(const std::string& path);
// The folders fontconfig reads fonts from, as the machine configures them.
std::vector<std::string> GetFontStandInFontFolders();
// How many names the stand-in keeps as naming no installed family: the most recently asked,
// up to a bound, so that scripts naming families without end do not grow it.
std::size_t GetFontStandInMissingNamesKept();

struct FontStandInFace {
    std::string family;   // family name as the font gives it
    std::string style;    // fontconfig style name ("Regular", "Bold Oblique", ...)
    std::string file;     // full path of the font file
    int index = 0;        // face index in the file
};
// Every face fontconfig knows, sorted by family then style.
std::vector<FontStandInFace> GetFontStandInInstalledFaces();
