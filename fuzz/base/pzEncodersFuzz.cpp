// Drives the decoders of outside byte data: ASCII85 text and Flate streams (as found in
// PDF and PNG files read for pictures and fonts). The first byte picks the decoder and, for
// Flate, the expected size; every input must end in decoded bytes or a clean failure.
#include "base/pzEncodeAscii85.h"
#include "base/pzEncodeFlate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Large enough for every corpus file, small enough that a fuzzed size never exhausts memory.
constexpr std::uint32_t kMaxExpectedSize = 1u << 16;

// Whatever decodes encodes again and decodes to the same bytes.
void decodeAscii85(const std::vector<std::uint8_t>& input) {
    Trelvin::pzEncodeAscii85 decoder;
    std::vector<std::uint8_t> decoded;
    if (!decoder.decode(input, decoded))
        return;
    std::istringstream plain(std::string(decoded.begin(), decoded.end()));
    std::vector<std::uint8_t> encoded;
    std::vector<std::uint8_t> again;
    Trelvin::pzEncodeAscii85 coder;
    if (!coder.encode(plain, encoded) || !coder.decode(encoded, again) || again != decoded)
        std::abort();
}

void decodeFlate(std::uint8_t selector, const std::vector<std::uint8_t>& input) {
    Trelvin::pzEncodeFlate decoder;
    std::vector<std::uint8_t> output;
    const std::uint32_t expected = (static_cast<std::uint32_t>(selector) * 257u) % kMaxExpectedSize;
    if (!decoder.decode(output, expected, input) && !output.empty())
        std::abort();
    if (output.size() > expected)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::vector<std::uint8_t> input(data + 1, data + size);
    if (data[0] & 1)
        decodeFlate(data[0], input);
    else
        decodeAscii85(input);
    return 0;
}
