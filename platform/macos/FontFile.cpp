#include "macos/FontFile.h"

#include "linux/ReadableFile.h"

#include <sys/mman.h>

FT_Library FontFreeType() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

std::shared_ptr<FontFileFace> FontFileFace::open(const std::string& path, int index) {
    if (index < 0 || FontFreeType() == nullptr)
        return nullptr;
    const ReadableFile file(path);
    if (file.error() != 0 || file.size() == 0)
        return nullptr;
    const auto size = static_cast<std::size_t>(file.size());
    // Mapped as FreeType and HarfBuzz map a font file themselves: only the pages read are loaded.
    void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.descriptor(), 0);
    if (bytes == MAP_FAILED)
        return nullptr;
    std::shared_ptr<FontFileFace> opened(new FontFileFace(bytes, size, static_cast<unsigned>(index)));
    // FreeType refuses a face number past the file's own count of faces, and a named instance
    // past the face's own.
    if (FT_New_Memory_Face(FontFreeType(), opened->bytes(), static_cast<FT_Long>(size), index, &opened->mFace) != 0) {
        opened->mFace = nullptr;
        return nullptr;
    }
    return opened;
}

FontFileFace::~FontFileFace() {
    if (mFace != nullptr)
        FT_Done_Face(mFace);
    ::munmap(mBytes, mSize);
}

void* RetainFontFileFace(const std::shared_ptr<FontFileFace>& face) {
    return new std::shared_ptr<FontFileFace>(face);
}

void ReleaseFontFileFace(void* reference) {
    delete static_cast<std::shared_ptr<FontFileFace>*>(reference);
}
