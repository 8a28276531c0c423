// cairo's face of a font made where memory has run out, then made again once it is back: each step
// a child process of its own that limits its data to what it holds, fills the heap until an
// allocation fails, gives back its last FREED small blocks, makes the face (which may run out at
// any of its allocations, as the number given back moves), then gives back the rest, lifts the
// limit and makes the face once more. "first" makes the process's first face where memory ran
// out (the first time fontconfig looks up the name of the object that holds a FreeType face),
// "again" makes one before the limit; "match" loads the font configuration before the limit and
// makes the face of the family FAMILY as a request's text does, from what fontconfig lists and
// matches for it.
//
//   pz_font_face_on_exhausted_memory FONT-FILE FAMILY first|again|match MOST-FREED
//
// Prints one line a step, "FREED made" (both faces made), "FREED refused" (the first face null,
// the second made), "FREED lost" (the second null too) or "FREED signal N". The address checker
// has an allocator of its own: the sanitized build has no use for this program.
#include "linux/FontConfiguration.h"
#include "linux/Requests.h"
#include "macos/FontFaces.h"
#include "macos/FontFile.h"
#include "pzForkedSteps.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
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

// cairo's face made and let go; false where none was made or memory ran out.
bool made(cairo_font_face_t* face) {
    if (face == nullptr)
        return false;
    cairo_font_face_destroy(face);
    return true;
}

// The face of the family as a request's text makes it: the family's name resolved against what
// fontconfig lists, then the face it matches opened.
bool familyFaceMade(const std::string& family) {
    try {
        if (!fontFamilyNumberOfName(family))
            return false;
        return openFontMatch(FontFaceRequest{family},
                             [](FcPattern* match, const std::shared_ptr<FontFileFace>& file) {
                                 return made(CairoFontFaceOf(match, file));
                             });
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// What each step makes twice, set up before the limit.
std::function<bool()> faceMaker(const std::string& mode, const char* font, const std::string& family) {
    if (mode == "match") {
        FontConfiguration();
        return [family] { return familyFaceMade(family); };
    }
    const std::shared_ptr<FontFileFace> file = FontFileFace::open(font, 0);
    FcPattern* match = FcPatternBuild(nullptr, FC_FILE, FcTypeString, font, FC_INDEX, FcTypeInteger, 0,
                                      FC_FAMILY, FcTypeString, family.c_str(), static_cast<char*>(nullptr));
    if (file == nullptr || match == nullptr)
        _exit(4);
    std::function<bool()> maker = [file, match] { return made(CairoFontFaceOf(match, file)); };
    if (mode == "again" && !maker())
        _exit(4);
    return maker;
}

[[noreturn]] void makeFaces(const std::function<bool()>& make, std::size_t freed) {
    FilledHeap heap(std::size_t{1} << 22);
    rlimit former{};
    if (getrlimit(RLIMIT_DATA, &former) != 0)
        _exit(4);
    const rlimit held{pzsteps::heldKiB("VmData:") * 1024, former.rlim_max};
    if (setrlimit(RLIMIT_DATA, &held) != 0)
        _exit(4);
    StartRequest(); // under the limit, as a host's request would be
    heap.fill();
    heap.giveBack(freed);
    const bool first = make();
    heap.giveBack(SIZE_MAX);
    if (setrlimit(RLIMIT_DATA, &former) != 0)
        _exit(4);
    const bool second = make();
    _exit(second ? (first ? 0 : 2) : 3);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    const std::string mode = argv[3];
    if (mode != "first" && mode != "again" && mode != "match")
        return 2;
    const unsigned long long most = std::strtoull(argv[4], nullptr, 10);
    return pzsteps::climb(0, most, 1, {{0, "made"}, {2, "refused"}, {3, "lost"}},
                          [&](unsigned long long freed) {
                              // fontconfig tells of its failed allocations on standard error.
                              if (std::freopen("/dev/null", "w", stderr) == nullptr)
                                  _exit(4);
                              makeFaces(faceMaker(mode, argv[1], argv[2]), freed);
                          });
}
