#pragma once

// Inside of the PDF document stand-in: whether a document's bytes make it encrypted, as a PDF
// reader reads them. poppler opens a document whose user password is empty without telling
// that it decrypted it, so the trailer is read here.
#include "macos/MacTypes.h"

#include <cstddef>

namespace pdftrailers {

// True when the trailer the file's last startxref leads to (a trailer dictionary after a
// cross-reference table, or a cross-reference stream's dictionary) names an encryption
// dictionary. Where that startxref leads to neither (a damaged file), true when any trailer a
// reader rebuilding the cross-references finds does: every trailer dictionary and every
// cross-reference stream's dictionary that starts a line. The word standing anywhere else (in
// text, in a stream, as a key of another dictionary) counts for nothing. Time and memory are
// bounded by the size, whatever the bytes.
bool namesEncryption(const UInt8* bytes, std::size_t size);

} // namespace pdftrailers
