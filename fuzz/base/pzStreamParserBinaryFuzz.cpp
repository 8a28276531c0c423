// Drives the binary file parser, the reader of picture and font files, over arbitrary file
// contents: the first bytes of the input script a sequence of reads and seeks, the rest is
// the file. A read past the end must leave the parser failed, never read outside the file.
#include "base/pzStreamParserBinary.h"
#include "base/pzString.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// One file in memory per process, reached through its descriptor's path: parallel jobs
// never share it, and no run leaves a file behind, not even one that stops at a crash.
int scratchDescriptor() {
    static const int descriptor = ::memfd_create("pz_fuzz_binary", 0);
    if (descriptor < 0) {
        std::perror("memfd_create");
        std::abort();
    }
    return descriptor;
}

// Replaces the file's contents by the bytes; its path for the parser.
std::string writeScratch(const std::uint8_t* bytes, std::size_t count) {
    const int descriptor = scratchDescriptor();
    if (::ftruncate(descriptor, 0) != 0)
        std::abort();
    for (std::size_t done = 0; done < count;) {
        const ssize_t written = ::pwrite(descriptor, bytes + done, count - done, static_cast<off_t>(done));
        if (written <= 0)
            std::abort();
        done += static_cast<std::size_t>(written);
    }
    return "/proc/self/fd/" + std::to_string(descriptor);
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
    const std::string path = writeScratch(data + kScriptLength, size - kScriptLength);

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
