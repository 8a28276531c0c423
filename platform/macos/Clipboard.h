#pragma once

#include "macos/MacTypes.h"

#include <string>
#include <vector>

// Not a Mac interface: the one in-process clipboard behind the Scrap Manager and
// Pasteboard stand-ins. It holds one item: flavours in the order they were put, each a
// clipboard type ("public.png", "com.adobe.pdf", ...) and its bytes. The command-line host
// may save it to files; tests read and fill it here.
struct ClipboardFlavor {
    std::string type;
    std::vector<UInt8> bytes;
};

// The clipboard type of a four-character scrap type ('PNGf' is "public.png"); a code
// without a pair is named by its four characters.
std::string ClipboardTypeOfScrapType(UInt32 scrapType);
const std::vector<ClipboardFlavor>& ClipboardGetFlavors();
void ClipboardClear();
// Adds the flavour after the others, or replaces the bytes of the same type in place.
void ClipboardPut(const std::string& type, const UInt8* bytes, std::size_t count);
// The bytes of the type, or null when it is not on the clipboard.
const std::vector<UInt8>* ClipboardGet(const std::string& type);
// The file name extension of a clipboard type ("png", "pdf", "txt"; "bin" for others).
std::string ClipboardFileExtension(const std::string& type);
// Writes each flavour to folder/<base>.<extension> (a second flavour of one extension gets
// "-2" and so on); false when a file cannot be written.
bool ClipboardSaveToFiles(const std::string& folder, const std::string& base);
// Makes puts of the type fail with the status from now on (0 lifts it; an empty type
// lifts all), and makes reading the current scrap fail with readStatus when not 0.
void ClipboardSetPutFailureForTesting(const std::string& type, SInt32 status);
void ClipboardSetReadFailureForTesting(SInt32 status);
