#include "macos/FontFile.h"

#include "linux/AddressSpace.h"
#include "linux/OpenFilePool.h"
#include "linux/ReadableFile.h"
#include "linux/Requests.h"
#include "linux/SfntTables.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <fontconfig/fcfreetype.h>
#include FT_FONT_FORMATS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>

namespace {

// The font files the process's faces read, whichever stand-in opened them.
OpenFilePool& fontFiles() {
    // Never destroyed: faces may outlive statics.
    static auto* files = new OpenFilePool(kMostFontFilesOpen, kMostFontFileBlocks);
    return *files;
}

// Reads of faces' files that came back short, in the process.
std::atomic<std::uint64_t> gRefusedReads{0};
void (*gReadHook)(const std::string& path) = nullptr;

// FreeType's reads of a face's file: a count of 0 asks whether the offset lies within the file
// (0: it does); any other count answers how many bytes were read, fewer than asked (which
// FreeType answers as an error) when the file has been written or cut since the face opened.
// FreeType's readers of a font's own tables never ask past the size the file had then; its reader
// of a compressed file (a bitmap font in gzip) asks for whole blocks, the last past the file's end,
// and takes the bytes that are there: a read is refused only where bytes the file held are missing.
unsigned long readFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                           unsigned long count) {
    if (count == 0)
        return offset <= stream->size ? 0 : 1;
    auto* face = static_cast<FontFileFace*>(stream->descriptor.pointer);
    const std::int64_t got = fontFiles().read(face->path(), face->version(), offset, buffer, count);
    const unsigned long held = offset < stream->size ? std::min(count, stream->size - offset) : 0;
    if (got < static_cast<std::int64_t>(held)) {
        face->noteRefusal();
        ++gRefusedReads;
    }
    if (gReadHook != nullptr)
        gReadHook(face->path());
    return got > 0 ? static_cast<unsigned long>(got) : 0;
}

// The faces open in the process, by the file they read as it stood when they opened and their
// index in it: the text stand-ins each keep a face of the same file (the --windows plug-in
// measures and draws through two), and cairo's cache of recently drawn sizes holds faces a while
// after the stand-ins let them go; a face asked for again while one of them holds it is shared,
// so that FreeType does not read and parse the file once more. An entry lives as long as someone
// holds its face: the faces alive bound the table.
class OpenFaces {
public:
    using Key = std::tuple<FileVersion, int, std::string>;

    // A face that no longer reads its file whole is not shared: it is opened anew.
    std::shared_ptr<FontFileFace> find(const Key& key) const {
        const auto known = mFaces.find(key);
        std::shared_ptr<FontFileFace> face = known == mFaces.end() ? nullptr : known->second.lock();
        return face != nullptr && !face->refused() ? face : nullptr;
    }

    void keep(const Key& key, const std::shared_ptr<FontFileFace>& face) {
        std::erase_if(mFaces, [](const auto& entry) { return entry.second.expired(); });
        mFaces[key] = face;
    }

private:
    std::map<Key, std::weak_ptr<FontFileFace>> mFaces;
};

OpenFaces& openFaces() {
    static auto* faces = new OpenFaces;   // never destroyed: faces may outlive statics
    return *faces;
}

// Failures that may pass by themselves, after which the same file may well open.
bool passes(int error) { return error == EMFILE || error == ENFILE || error == ENOMEM; }

thread_local FontFileLooks* tInnermostLooks = nullptr;

// FreeType's reads of the face's file, as the table check reads them.
bool readFaceFile(void* stream, std::uint64_t offset, unsigned char* into, std::size_t count) {
    return readFontFile(static_cast<FT_Stream>(stream), static_cast<unsigned long>(offset), into, count) == count;
}

// Whether a table the face's drawing reads does not lie wholly within the file as the face opened
// it (cut short before then: a copy written over it that has not reached its end). A directory that
// did not read whole is a file changed as it was read: the read is refused, and the face opened anew.
bool drawnTableOutrunsFile(FT_Face face, FT_Stream stream, int index) {
    const SfntFile file{readFaceFile, stream, stream->size};
    return FT_IS_SFNT(face) && SfntDrawnTables(file, index) == SfntTables::kCut;
}

// The word a PostScript font program of the face's kind ends with, after everything its glyphs are
// read from: a Type 1 font's encrypted part is followed by zeros and cleartomark (in a .pfb's last
// segment as well), a Type 42 font's glyph names by the definefont that makes the font. Nothing for
// a font of another kind.
std::optional<std::string_view> closingWordOf(FT_Face face) {
    const char* const format = FT_Get_Font_Format(face);
    if (format == nullptr)
        return std::nullopt;
    if (std::strcmp(format, "Type 1") == 0)
        return "cleartomark";
    if (std::strcmp(format, "Type 42") == 0)
        return "definefont";
    return std::nullopt;
}

// How far from a PostScript font program's end its closing word may lie: past the closing zeros of
// a Type 1 font (512 of them, with their line ends) and the lines a program may end with after it.
constexpr unsigned long kProgramEndBytes = 2048;

// Whether the PostScript font program the face reads ends before its closing word, cut short before
// the face opened: FreeType's readers of Type 1 and Type 42 fonts keep the glyphs and glyph names
// read before a cut and open the face without the others, whose characters cairo would draw as
// the face's glyph 0. The look reads the file's last bytes alone, into the stack.
bool programCutShort(FT_Face face, FT_Stream stream) {
    const std::optional<std::string_view> word = closingWordOf(face);
    if (!word)
        return false;
    const unsigned long size = stream->size;
    const unsigned long count = std::min(size, kProgramEndBytes);
    unsigned char end[kProgramEndBytes];
    if (!readFaceFile(stream, size - count, end, count))
        return false;   // the file changed as it was read: the face is opened anew
    return std::string_view(reinterpret_cast<const char*>(end), count).find(*word) == std::string_view::npos;
}

// The bit of OS/2's selection flags by which a face asks for its typographic line (USE_TYPO_METRICS).
constexpr FT_UShort kUseTypographicLine = 1U << 7;

// FreeType reads the line metrics of a face with outlines only; a face of bitmaps only has them
// in the same tables, read in the same order.
FaceLineMetrics sfntLineMetrics(FT_Face face) {
    const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (head == nullptr || hhea == nullptr || head->Units_Per_EM == 0)
        return {};
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const bool hasOS2 = os2 != nullptr && os2->version != 0xFFFF;
    double ascent = hhea->Ascender, descent = -hhea->Descender, gap = hhea->Line_Gap;
    const bool typographic = hasOS2 && ((os2->fsSelection & kUseTypographicLine) != 0 ||
                                        (ascent == 0 && descent == 0 &&
                                         (os2->sTypoAscender != 0 || os2->sTypoDescender != 0)));
    if (typographic) {
        ascent = os2->sTypoAscender;
        descent = -os2->sTypoDescender;
        gap = os2->sTypoLineGap;
    } else if (hasOS2 && ascent == 0 && descent == 0) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
        gap = 0;
    }
    return {static_cast<double>(head->Units_Per_EM), ascent, descent, ascent + descent + gap};
}

// A bitmap font that is no sfnt font (PCF, BDF) has its glyphs unscaled in 64ths of a pixel of its
// strike, the one its bitmap drivers give it, which cairo draws it from at every size: its em is the
// strike's height, its line the strike's ascent and descent (a PCF file's accelerators, a BDF file's
// FONT_ASCENT and FONT_DESCENT), which those drivers give only as the size's metrics once the strike
// is selected, in 64ths of a pixel too, and in none of the face's own fields. Nothing for a face of
// another kind.
std::optional<FaceLineMetrics> strikeLineMetrics(FT_Face face) {
    if (FT_IS_SFNT(face) || FT_IS_SCALABLE(face) || face->num_fixed_sizes <= 0 ||
        face->available_sizes[0].y_ppem <= 0)
        return std::nullopt;
    const auto em = static_cast<double>(face->available_sizes[0].y_ppem);
    if (FT_Select_Size(face, 0) != 0)
        return FaceLineMetrics{em, 0, 0, 0};
    const FT_Size_Metrics& strike = face->size->metrics;
    return FaceLineMetrics{em, static_cast<double>(strike.ascender), -static_cast<double>(strike.descender),
                           static_cast<double>(strike.height)};
}

// The line of a face just opened: selecting a bitmap font's strike sets the size nothing else has
// set yet (cairo sets its own before it draws).
FaceLineMetrics lineMetricsOf(FT_Face face) {
    if (const std::optional<FaceLineMetrics> strike = strikeLineMetrics(face))
        return *strike;
    if (face->units_per_EM == 0)
        return sfntLineMetrics(face);
    return {static_cast<double>(face->units_per_EM), static_cast<double>(face->ascender),
            -static_cast<double>(face->descender), static_cast<double>(face->height)};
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

FontFileUse::FontFileUse() : mRefusalsBefore(gRefusedReads) {
    fontFiles().holdBlocks();
}

FontFileUse::~FontFileUse() {
    fontFiles().releaseBlocks();
}

bool FontFileUse::refused() const {
    return gRefusedReads != mRefusalsBefore;
}

void SetFontFileReadHookForTesting(void (*hook)(const std::string& path)) {
    gReadHook = hook;
}

FontFileLooks::FontFileLooks() : mOuter(tInnermostLooks) { tInnermostLooks = this; }

FontFileLooks::~FontFileLooks() { tInnermostLooks = mOuter; }

void FontFileLooks::note(const std::string& path, const FileVersion& version, bool passing) {
    if (tInnermostLooks == nullptr)
        return;
    tInnermostLooks->files.push_back({path, version});
    tInnermostLooks->passing = tInnermostLooks->passing || passing;
}

void FontFileLooks::notePassing() {
    if (tInnermostLooks != nullptr)
        tInnermostLooks->passing = true;
}

FontFileFace::FontFileFace(std::string path, const FileVersion& version)
    : mPath(std::move(path)), mVersion(version) {
    mStream.descriptor.pointer = this;
    mStream.size = static_cast<unsigned long>(mVersion.size);
    mStream.read = readFontFile;
}

std::shared_ptr<FontFileFace> FontFileFace::open(const std::string& path, int index) {
    if (index < 0 || FontFreeType() == nullptr)
        return nullptr;
    FileVersion version;
    if (const int error = fontFiles().open(path, version); error != 0) {
        FontFileLooks::note(path, FileVersionAt(path), passes(error));
        return nullptr;
    }
    FontFileLooks::note(path, version, false);
    const OpenFaces::Key key{version, index, path};
    if (std::shared_ptr<FontFileFace> shared = openFaces().find(key))
        return shared;
    std::shared_ptr<FontFileFace> opened(new FontFileFace(path, version));
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &opened->mStream;
    // FreeType refuses a face number past the file's own count of faces, and a named instance
    // past the face's own.
    if (FT_Open_Face(FontFreeType(), &arguments, index, &opened->mFace) != 0) {
        opened->mFace = nullptr;
        // A file written under the opening may well open once it is whole: asked again.
        if (opened->refused())
            FontFileLooks::note(path, FileVersionAt(path), true);
        return nullptr;
    }
    opened->mLacksTables = drawnTableOutrunsFile(opened->mFace, &opened->mStream, index) ||
                           programCutShort(opened->mFace, &opened->mStream);
    opened->mLine = lineMetricsOf(opened->mFace);
    openFaces().keep(key, opened);
    return opened;
}

FontFileFace::~FontFileFace() {
    if (mFace != nullptr)
        FT_Done_Face(mFace);
}

bool MapsUnicode(FT_Face face) {
    for (FT_Int i = 0; i < face->num_charmaps; ++i) {
        const FT_Encoding encoding = face->charmaps[i]->encoding;
        if (encoding == FT_ENCODING_UNICODE || encoding == FT_ENCODING_MS_SYMBOL)
            return true;
    }
    return false;
}

void* RetainFontFileFace(const std::shared_ptr<FontFileFace>& face) {
    return new std::shared_ptr<FontFileFace>(face);
}

void ReleaseFontFileFace(void* reference) {
    delete static_cast<std::shared_ptr<FontFileFace>*>(reference);
}

namespace {

// fontconfig names the object that holds a FreeType face ("ftface") outside its own table of
// names, and keeps such a name from the first time the process looks it up, copied without a
// check: a copy that memory ran out for is kept as none, and from then on every lookup of a name
// outside the table ends the process, the host's own included. That first lookup is made only with
// room to spare for its two small allocations; the process looks the name up again as often as it
// likes, allocating nothing.
constexpr AddressSpaceRoom kFirstFaceObjectLookupRoom{std::size_t{1} << 20, std::size_t{256} << 10};
bool gFaceObjectLookedUp = false;

// The match with the file's face as its FreeType face, for cairo; null where memory ran out.
FcPattern* drawnPattern(FcPattern* match, FT_Face face) {
    if (!gFaceObjectLookedUp && !HasRoomFor(kFirstFaceObjectLookupRoom))
        return nullptr;
    FcPattern* drawn = FcPatternDuplicate(match);
    if (drawn == nullptr)
        return nullptr;
    FcPatternDel(drawn, FC_FT_FACE);
    gFaceObjectLookedUp = true;
    if (!FcPatternAddFTFace(drawn, FC_FT_FACE, face)) {
        FcPatternDestroy(drawn);
        return nullptr;
    }
    return drawn;
}

} // namespace

cairo_font_face_t* CairoFontFaceOf(FcPattern* match, const std::shared_ptr<FontFileFace>& file) {
    static const cairo_user_data_key_t kFileKey{};
    FcPattern* drawn = drawnPattern(match, file->face());
    if (drawn == nullptr) {
        NoteRequestOutOfMemory();
        return nullptr;
    }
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
