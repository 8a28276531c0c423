// cairo's face of a font made where memory has run out, then made again once it is back: each step
// a child process of its own that limits its data to what it holds, fills the heap until an
// allocation fails, gives back its last FREED small blocks, makes the face (which may run out at
// any of its allocations, as the number given back moves), then gives back the rest, lifts the
// limit and makes the face once more. "first" makes the process's first face where memory ran
// out (the first time fontconfig looks up the name of the object that holds a FreeType face),
// "again" makes one before the limit.
//
//   pz_font_face_on_exhausted_memory FONT-FILE first|again MOST-FREED
//
// Prints one line a step, "FREED made" (both faces made), "FREED refused" (the first face null,
// the second made), "FREED lost" (the second null too) or "FREED signal N". The address checker
// has an allocator of its own: the sanitized build has no use for this program.
#include "macos/FontFile.h"
#include "pzForkedSteps.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The heap filled under the limit, from large blocks to the smallest, in room taken beforehand.
class FilledHeap {
public:
    explicit FilledHeap(std::size_t most) { blocks_.reserve(most); }

    void fill() {
        for (const std::size_t size :
             {std::size_t{65536}, std::size_t{4096}, std::size_t{256}, std::size_t{16}})
            while (blocks_.size() < blocks_.capacity()) {
                void* block = std::malloc(size);
                if (block == nullptr)
                    break;
                blocks_.push_back(block);
            }
    }

    void giveBack(std::size_t count) {
        for (; count > 0 && !blocks_.empty(); --count) {
            std::free(blocks_.back());
            blocks_.pop_back();
        }
    }

private:
    std::vector<void*> blocks_;
};

bool made(FcPattern* match, const std::shared_ptr<FontFileFace>& file) {
    cairo_font_face_t* face = CairoFontFaceOf(match, file);
    if (face == nullptr)
        return false;
    cairo_font_face_destroy(face);
    return true;
}

[[noreturn]] void makeFaces(const char* font, bool again, std::size_t freed) {
    if (std::freopen("/dev/null", "w", stderr) == nullptr)
        _exit(4);
    const std::shared_ptr<FontFileFace> file = FontFileFace::open(font, 0);
    FcPattern* match =
        FcPatternBuild(nullptr, FC_FILE, FcTypeString, font, FC_INDEX, FcTypeInteger, 0, FC_FAMILY,
                       FcTypeString, "Face", FC_STYLE, FcTypeString, "Book", static_cast<char*>(nullptr));
    if (file == nullptr || match == nullptr || (again && !made(match, file)))
        _exit(4);
    FilledHeap heap(std::size_t{1} << 22);
    rlimit former{};
    if (getrlimit(RLIMIT_DATA, &former) != 0)
        _exit(4);
    const rlimit held{pzsteps::heldKiB("VmData:") * 1024, former.rlim_max};
    if (setrlimit(RLIMIT_DATA, &held) != 0)
        _exit(4);
    heap.fill();
    heap.giveBack(freed);
    const bool first = made(match, file);
    heap.giveBack(SIZE_MAX);
    if (setrlimit(RLIMIT_DATA, &former) != 0)
        _exit(4);
    const bool second = made(match, file);
    _exit(second ? (first ? 0 : 2) : 3);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const std::string when = argv[2];
    if (when != "first" && when != "again")
        return 2;
    const unsigned long long most = std::strtoull(argv[3], nullptr, 10);
    return pzsteps::climb(0, most, 1, {{0, "made"}, {2, "refused"}, {3, "lost"}},
                          [&](unsigned long long freed) { makeFaces(argv[1], when == "again", freed); });
}
