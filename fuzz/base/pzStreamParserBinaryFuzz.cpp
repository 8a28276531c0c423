// Drives the binary file parser, the reader of picture and font files, over arbitrary file
// contents: the first bytes of the input script a sequence of reads and seeks, the rest is
// the file. A read past the end must leave the parser failed, never read outside the file.
#include "base/pzStreamParserBinary.h"
#include "base/pzString.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One file per process, named by its id, so parallel fuzzing jobs never share it.
std::string scratchFile() {
    return "/tmp/pz_fuzz_binary_" + std::to_string(::getpid()) + ".bin";
}

void step(Trelvin::pzStreamParserBinary& parser, std::uint8_t op, std::uint8_t arg) {
    std::vector<std::uint8_t> bytes;
    switch (op % 10) {
    case 0: parser.readUInt8(); break;
    case 1: parser.readSInt16(); break;
    case 2: parser.readUInt32(); break;
    case 3: parser.readFixed(); break;
    case 4: parser.readString(arg); break;
    case 5: parser.readWString(arg); break;
    case 6: parser.readPString(); break;
    case 7: parser.readBlock(arg, bytes, arg / 2u); break;
    case 8: parser.setPointerRel(arg); break;
    default: parser.resetPointer(); parser.setPointerAbs(arg); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kScriptLength = 16;   // 8 steps of (operation, argument)
    if (size < kScriptLength)
        return 0;
    const std::string path = scratchFile();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data + kScriptLength), static_cast<std::streamsize>(size - kScriptLength));

    Trelvin::pzStreamParserBinary parser(Trelvin::pzString(path.c_str()), (data[0] & 1) != 0);
    if (!parser.isOpen())
        std::abort();
    for (std::size_t i = 0; i + 1 < kScriptLength; i += 2)
        step(parser, data[i], data[i + 1]);
    std::vector<std::uint8_t> whole;
    parser.readAll(whole);
    if (whole.size() != size - kScriptLength)
        std::abort();
    return 0;
}
