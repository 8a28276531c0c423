#pragma once

// Inside of the PDF document stand-in: whether a document is encrypted, as poppler reads it.
// The renderer's GLib interface opens a document whose user password is empty without telling
// that it decrypted it, so poppler's C++ interface, over the same poppler, is asked.
#include "macos/MacTypes.h"

#include <cstddef>

namespace pdfencryption {

// True when poppler reads the document as encrypted (pdfinfo's "Encrypted:"): the trailer it
// takes (a linearized file's first one) names an encryption dictionary that its handler reads.
// Asked of a document the renderer opened without a password; true as well when poppler cannot
// tell. Loads poppler's C++ interface the first time it is asked; where the process had no memory
// to load it, `outOfMemory`, when given, says so (and the next asking tries again).
bool isEncrypted(const UInt8* bytes, std::size_t size, bool* outOfMemory = nullptr);

} // namespace pdfencryption
