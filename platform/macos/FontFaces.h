#pragma once

// Inside of the font stand-ins: the family numbers and font ids handed out, and the faces
// fontconfig matches for them, shared by the Font Manager and ATSUI stand-ins.
#include "macos/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class FontFileFace;

struct FontFaceRequest {
    std::string family;
    bool bold = false;
    bool italic = false;
    bool condensed = false;
    bool extended = false;
};

// Family number -> family name; empty for an unknown number.
std::string fontFamilyOfNumber(FMFontFamily family);
// Font id (made by fontIDOf) -> family name and style bits; nothing for an unknown id.
std::optional<FontFaceRequest> fontRequestOfID(UInt32 fontID);
UInt32 fontIDOf(FMFontFamily family, Style style);
// The family number of a name: "systemfont" 0, "applfont" 1 (any case), an installed family
// (its canonical name registered), a system family of the drawing code's defaults that the
// machine lacks (the configured family); nothing for any other name.
std::optional<FMFontFamily> fontFamilyNumberOfName(const std::string& name);
// The family the drawing code's default families stand for when the machine lacks them, as
// the installed fonts name it.
std::string fontFallbackFamily();
// Makes the text stand-in's face of a pattern fontconfig matched (not destroying it) from the
// face FreeType read of the match's file, which every part of it takes instead of the file's
// name; false when it cannot.
using FontMatchOpener = std::function<bool(FcPattern* match, const std::shared_ptr<FontFileFace>& file)>;
// Opens the face fontconfig matches for the request, the match kept from an earlier process
// when there is one. A match's face opens only from a regular file, at an index within the
// file's own faces; a kept match whose face does not open is asked of fontconfig again, as is
// a kept family answer that names a family fontconfig no longer lists; the new answers are
// kept. False when the face fontconfig matches does not open either.
bool openFontMatch(const FontFaceRequest& request, const FontMatchOpener& open);
