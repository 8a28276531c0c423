#include "macos/FontFile.h"

#include "linux/ReadableFile.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <fontconfig/fcfreetype.h>

#include <map>
#include <mutex>

namespace {

// The open font files the faces read, by the version of the file each was opened at: the text
// stand-ins open the same file for several faces (each style a family lacks, the measuring and
// the drawing of the --windows plug-in), and they share one descriptor of it. An entry lives as
// long as a face holds its file: the open faces bound the table.
class SharedFontFiles {
public:
    static SharedFontFiles& shared() {
        static auto* files = new SharedFontFiles;   // never destroyed: faces may outlive statics
        return *files;
    }

    // The regular file at path, open; the descriptor a face holds already when the file is as
    // it stood when that face opened it. Null when it does not open.
    std::shared_ptr<ReadableFile> fileAt(const std::string& path) {
        auto opened = std::make_shared<ReadableFile>(path);
        if (opened->error() != 0)
            return nullptr;
        const std::lock_guard<std::mutex> lock(mLock);
        const auto known = mFiles.find(opened->version());
        if (known != mFiles.end())
            if (std::shared_ptr<ReadableFile> held = known->second.lock())
                return held;
        std::erase_if(mFiles, [](const auto& entry) { return entry.second.expired(); });
        mFiles[opened->version()] = opened;
        return opened;
    }

private:
    std::mutex mLock;
    std::map<FileVersion, std::weak_ptr<ReadableFile>> mFiles;
};

// FreeType's reads of a face's file: a count of 0 asks whether the offset lies within the file
// (0: it does); any other count answers how many bytes were read, fewer than asked (which
// FreeType answers as an error) when the file has been cut short since the face opened.
unsigned long readFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                           unsigned long count) {
    if (count == 0)
        return offset <= stream->size ? 0 : 1;
    const auto* file = static_cast<const ReadableFile*>(stream->descriptor.pointer);
    const std::int64_t got = file->readAt(offset, buffer, count);
    return got > 0 ? static_cast<unsigned long>(got) : 0;
}

} // namespace

FT_Library FontFreeType() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

FontFileFace::FontFileFace(std::shared_ptr<ReadableFile> file) : mFile(std::move(file)) {
    mStream.descriptor.pointer = mFile.get();
    mStream.size = static_cast<unsigned long>(mFile->size());
    mStream.read = readFontFile;
}

std::shared_ptr<FontFileFace> FontFileFace::open(const std::string& path, int index) {
    if (index < 0 || FontFreeType() == nullptr)
        return nullptr;
    std::shared_ptr<ReadableFile> file = SharedFontFiles::shared().fileAt(path);
    if (file == nullptr)
        return nullptr;
    std::shared_ptr<FontFileFace> opened(new FontFileFace(std::move(file)));
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &opened->mStream;
    // FreeType refuses a face number past the file's own count of faces, and a named instance
    // past the face's own.
    if (FT_Open_Face(FontFreeType(), &arguments, index, &opened->mFace) != 0) {
        opened->mFace = nullptr;
        return nullptr;
    }
    return opened;
}

FontFileFace::~FontFileFace() {
    if (mFace != nullptr)
        FT_Done_Face(mFace);
}

const FileVersion& FontFileFace::version() const { return mFile->version(); }

FileVersion FontFileFace::currentVersion() const { return mFile->currentVersion(); }

void* RetainFontFileFace(const std::shared_ptr<FontFileFace>& face) {
    return new std::shared_ptr<FontFileFace>(face);
}

void ReleaseFontFileFace(void* reference) {
    delete static_cast<std::shared_ptr<FontFileFace>*>(reference);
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
