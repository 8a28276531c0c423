#include "macos/FontFile.h"

#include "linux/ReadableFile.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <fontconfig/fcfreetype.h>

#include <map>
#include <mutex>

// A font file's bytes as they were read.
struct FontFileBytes {
    std::unique_ptr<unsigned char[]> data;
    std::size_t size = 0;
};

namespace {

// The bytes of the font files the open faces read, by the version of the file they were read
// from: the text stand-ins open the same file for several faces (each style a family lacks, the
// measuring and the drawing of the --windows plug-in), and a file is read once for them all.
// An entry lives as long as a face holds its bytes: the open faces bound the table.
class SharedFontFiles {
public:
    static SharedFontFiles& shared() {
        static auto* files = new SharedFontFiles;   // never destroyed: faces may outlive statics
        return *files;
    }

    // The file's bytes, read now unless a face holds them already; null when they do not read.
    std::shared_ptr<const FontFileBytes> bytesOf(const ReadableFile& file) {
        const std::lock_guard<std::mutex> lock(mLock);
        const auto known = mFiles.find(file.version());
        if (known != mFiles.end())
            if (std::shared_ptr<const FontFileBytes> held = known->second.lock())
                return held;
        std::shared_ptr<const FontFileBytes> read = readWhole(file);
        if (read == nullptr)
            return nullptr;
        std::erase_if(mFiles, [](const auto& entry) { return entry.second.expired(); });
        mFiles[file.version()] = read;
        return read;
    }

private:
    // Into memory left as it comes, not ReadWholeFile's vector: zeroing the bytes only to read
    // them over cost the standard chart 1.4 % more instructions (its two faces, 1.47 MB).
    static std::shared_ptr<const FontFileBytes> readWhole(const ReadableFile& file) {
        auto bytes = std::make_shared<FontFileBytes>();
        bytes->data = std::make_unique_for_overwrite<unsigned char[]>(static_cast<std::size_t>(file.size()));
        const std::int64_t got = file.readAt(0, bytes->data.get(), static_cast<std::size_t>(file.size()));
        if (got <= 0)
            return nullptr;
        bytes->size = static_cast<std::size_t>(got);   // fewer when the file was cut while it was read
        return bytes;
    }

    std::mutex mLock;
    std::map<FileVersion, std::weak_ptr<const FontFileBytes>> mFiles;
};

} // namespace

FT_Library FontFreeType() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

FontFileFace::FontFileFace(std::shared_ptr<const FontFileBytes> bytes, unsigned index)
    : mBytes(std::move(bytes)), mIndex(index) {}

std::shared_ptr<FontFileFace> FontFileFace::open(const std::string& path, int index) {
    if (index < 0 || FontFreeType() == nullptr)
        return nullptr;
    const ReadableFile file(path);
    if (file.error() != 0 || file.size() == 0 || file.size() > kMostFontFileBytesKept)
        return nullptr;
    std::shared_ptr<const FontFileBytes> bytes = SharedFontFiles::shared().bytesOf(file);
    if (bytes == nullptr)
        return nullptr;
    std::shared_ptr<FontFileFace> opened(new FontFileFace(std::move(bytes), static_cast<unsigned>(index)));
    // FreeType refuses a face number past the file's own count of faces, and a named instance
    // past the face's own.
    if (FT_New_Memory_Face(FontFreeType(), opened->bytes(), static_cast<FT_Long>(opened->size()), index,
                           &opened->mFace) != 0) {
        opened->mFace = nullptr;
        return nullptr;
    }
    return opened;
}

FontFileFace::~FontFileFace() {
    if (mFace != nullptr)
        FT_Done_Face(mFace);
}

const unsigned char* FontFileFace::bytes() const { return mBytes->data.get(); }

std::size_t FontFileFace::size() const { return mBytes->size; }

void* RetainFontFileFace(const std::shared_ptr<FontFileFace>& face) {
    return new std::shared_ptr<FontFileFace>(face);
}

void ReleaseFontFileFace(void* reference) {
    delete static_cast<std::shared_ptr<FontFileFace>*>(reference);
}

const FontFileFace& FontFileFaceOf(const void* reference) {
    return **static_cast<const std::shared_ptr<FontFileFace>*>(reference);
}

cairo_font_face_t* CairoFontFaceOf(FcPattern* match, const std::shared_ptr<FontFileFace>& file) {
    static const cairo_user_data_key_t kFileKey{};
    FcPattern* drawn = FcPatternDuplicate(match);
    FcPatternDel(drawn, FC_FT_FACE);
    FcPatternAddFTFace(drawn, FC_FT_FACE, file->face());
    cairo_font_face_t* made = cairo_ft_font_face_create_for_pattern(drawn);
    FcPatternDestroy(drawn);
    void* reference = RetainFontFileFace(file);
    if (cairo_font_face_set_user_data(made, &kFileKey, reference, ReleaseFontFileFace) != CAIRO_STATUS_SUCCESS) {
        ReleaseFontFileFace(reference);
        cairo_font_face_destroy(made);
        return nullptr;
    }
    return made;
}
