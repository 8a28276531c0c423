// A PDF file's trailers as the PDF document stand-in reads them to tell an encrypted document:
// any bytes are answered in time bounded by their size, and a document answered as encrypted
// holds a name that reads as Encrypt (written plainly or with #xx escapes).
#include "macos/PDFTrailers.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Whether a slash in the bytes starts a name of exactly these letters once its escapes are read.
bool holdsName(const std::string& bytes, const std::string& name) {
    for (std::size_t slash = bytes.find('/'); slash != std::string::npos; slash = bytes.find('/', slash + 1)) {
        std::string decoded;
        std::size_t at = slash + 1;
        while (at < bytes.size() && decoded.size() <= name.size()) {
            const std::string escape = bytes.substr(at, 3);
            if (escape.size() == 3 && escape[0] == '#' && std::isxdigit(static_cast<unsigned char>(escape[1])) != 0 &&
                std::isxdigit(static_cast<unsigned char>(escape[2])) != 0) {
                decoded += static_cast<char>(std::stoi(escape.substr(1), nullptr, 16));
                at += 3;
            } else {
                decoded += bytes[at++];
            }
        }
        if (decoded.compare(0, name.size(), name) == 0)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (pdftrailers::namesEncryption(data, size) &&
        !holdsName(std::string(reinterpret_cast<const char*>(data), size), "Encrypt"))
        __builtin_trap();
    return 0;
}
