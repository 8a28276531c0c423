/*
 * Wraps zlib's one-shot compress and uncompress for byte vectors, files, image rows and string
 * streams. The file, image and stream variants first gather their bytes in a vector and then pass
 * it to the plain encode. Vectors are sized before zlib runs, and finish then trims them to the
 * real length or empties them. zlib's result code is kept in mError, whereas running out of memory
 * while sizing a buffer is thrown as an exception.
 */
#include "base/pzEncodeFlate.h"

#include "base/pzSerialize.h"
#include "base/pzStreamString.h"
#include "base/pzStreamStringOut.h"
#include "base/pzString.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

#include <zlib.h>

#include <algorithm>
#include <istream>
#include <new>
#include <sstream>
#include <string>

namespace Trelvin {

namespace {

// Sizes a buffer, turning a failed allocation into the system's out-of-memory exception.
template <typename Vector>
void sizeOrThrow(Vector& buffer, std::size_t size, const char* method) {
    try {
        // The zero fill matters to encodeImage, where places that no input byte reaches keep it.
        buffer.assign(size, 0);
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, method, __FILE__,
                                 pzString(std::to_wstring(size)));
    }
}

// Keeps the first `length` bytes on success and empties the output on failure.
bool finish(std::vector<std::uint8_t>& output, int result, uLongf length) {
    // Shrinking after the resize gives back the memory reserved for the worst case.
    if (result != Z_OK) {
        output.clear();
        output.shrink_to_fit();
        return false;
    }
    output.resize(length);
    output.shrink_to_fit();
    return true;
}

} // namespace

bool pzEncodeFlate::encode(std::vector<std::uint8_t>& output, const std::vector<std::uint8_t>& input) {
    // A margin over the input size that zlib's worst case never exceeds.
    const auto capacity = static_cast<std::uint32_t>(static_cast<double>(input.size()) * 1.001 + 13.0);
    // Even an empty input gets 13 bytes, as zlib still writes a header, an empty block and a
    // checksum.
    sizeOrThrow(output, capacity, "encode");
    // Goes in as the room available and comes out as the bytes written.
    uLongf length = capacity;
    mError = compress(output.data(), &length, input.data(), static_cast<uLong>(input.size()));
    return finish(output, mError, length);
}

bool pzEncodeFlate::encodeFile(std::vector<std::uint8_t>& output, std::istream& file, std::uint32_t offset) {
    const std::istream::pos_type remembered = file.tellg();
    // A stream that was read to its end may still carry fail bits, which would make the seek do
    // nothing.
    file.clear();
    file.seekg(0, std::ios_base::end);
    // tellg answers -1 on failure; the lower bound turns that into an empty file instead of a huge
    // unsigned size.
    const auto size = static_cast<std::uint64_t>(std::max<std::streamoff>(file.tellg(), 0));
    // With 100 bytes and offset 40, 60 are read. An offset at or past the end gives none, and the
    // subtraction never wraps.
    const std::size_t count = offset < size ? static_cast<std::size_t>(size - offset) : 0;
    std::vector<std::uint8_t> bytes;
    sizeOrThrow(bytes, count, "encodeFile");
    file.clear();
    file.seekg(offset);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    const bool encoded = encode(output, bytes);
    // Cleared again because a short read sets the fail bit, which would block the return to the
    // remembered position.
    file.clear();
    file.seekg(remembered);
    return encoded;
}

bool pzEncodeFlate::encodeImage(std::vector<std::uint8_t>& output, const std::vector<std::uint8_t>& input,
                                std::uint32_t rowLength, std::uint32_t keptLength, std::uint32_t keptOffset) {
    // A row length of 0 means no rows and avoids the division. An incomplete last row is dropped:
    // 10 bytes in rows of 4 make 2 rows, and keeping 3 from offset 1 takes bytes 1 to 3 and 5 to
    // 7.
    const std::size_t rows = rowLength == 0 ? 0 : input.size() / rowLength;
    std::vector<std::uint8_t> kept;
    sizeOrThrow(kept, rows * keptLength, "encodeImage");
    for (std::size_t row = 0; row < rows; ++row) {
        // A kept run reaching past the input (a caller's mistake) keeps zero bytes there.
        const std::size_t from = std::min(input.size(), row * rowLength + keptOffset);
        // Cannot wrap, as the start was already limited to the input size.
        const std::size_t available = std::min<std::size_t>(keptLength, input.size() - from);
        std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(from), available,
                    kept.begin() + static_cast<std::ptrdiff_t>(row * keptLength));
    }
    return encode(output, kept);
}

bool pzEncodeFlate::encode(std::vector<std::uint8_t>& output, pzStreamString& stream, std::uint32_t offset) {
    std::stringbuf* buffer = stream.getBuffer();
    // Moving by 0 from the current place only reports the write position.
    const std::streamoff end = buffer->pubseekoff(0, std::ios_base::cur, std::ios_base::out);
    const std::size_t count = end > offset ? static_cast<std::size_t>(end - offset) : 0;
    std::vector<std::uint8_t> bytes;
    sizeOrThrow(bytes, count, "encode");
    // Reading starts at the offset, and the write position goes back there too, so whatever is
    // written next replaces the bytes taken here.
    buffer->pubseekpos(offset, std::ios_base::in | std::ios_base::out);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(buffer->sbumpc());
    return encode(output, bytes);
}

bool pzEncodeFlate::decode(std::uint8_t* destination, std::uint32_t& length, const std::uint8_t* source,
                           std::uint32_t sourceLength) {
    // A local copy in zlib's own type; the caller's length is overwritten only on success.
    uLongf decoded = length;
    mError = uncompress(destination, &decoded, source, sourceLength);
    if (mError == Z_OK)
        length = static_cast<std::uint32_t>(decoded);
    return mError == Z_OK;
}

// The expected size is an upper limit, not an exact demand: data that expands to 80 bytes with 100
// expected succeeds and leaves 80.
bool pzEncodeFlate::decode(std::vector<std::uint8_t>& output, std::uint32_t expectedSize,
                           const std::vector<std::uint8_t>& input) {
    sizeOrThrow(output, expectedSize, "decode");
    std::uint8_t spare = 0;   // zlib wants somewhere to write even for an empty result
    uLongf length = expectedSize;
    mError = uncompress(output.empty() ? &spare : output.data(), &length, input.data(),
                        static_cast<uLong>(input.size()));
    return finish(output, mError, length);
}

pzString pzEncodeFlate::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                  std::int32_t indentLevel, const pzString& path) const {
    // The result code is the object's whole state, so it is the one variable written.
    const auto variables = [this](const pzSerialize& out, pzStreamStringOut& stream) {
        out.addVariable(stream, pzString(L"tSInt"), pzString(L"mError"), mError);
    };
    return pzSerialize::serializeClass(target, flags, depth, indentLevel, path, __FILE__, pzSerialize::writeNothing,
                                       variables);
}

} // namespace Trelvin
