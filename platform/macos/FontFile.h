#pragma once

// One face of a font file, for the text stand-ins. FreeType reads it through the process's pool of
// open font files: the file that was checked when the face opened (a regular file, opened without
// waiting) and only that version of it, so that no later opening can find another file there, or a
// FIFO that makes the request wait; whatever else shapes or draws the face (HarfBuzz, cairo) is
// handed that face, never the file's name. A face costs the parts of the file read of it, not the
// whole file, and holds no descriptor: at most kMostFontFilesOpen descriptors of font files are
// open in the process, whatever number of faces the stand-ins and cairo's caches keep. Nothing of
// the file is mapped: a font file rewritten in place (as copying a newer font over an installed
// one does) cuts the file first, and a mapping of it would end the process at the next read of a
// page past the file's new end, where a read of the descriptor comes back short and FreeType
// answers an error for what it was reading.
#include "linux/FontConfiguration.h"
#include "linux/Requests.h"
#include "linux/ReadableFile.h"
#include "linux/RecentlyUsedMap.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// As cairo and fontconfig declare them.
typedef struct _cairo_font_face cairo_font_face_t;   // NOLINT(bugprone-reserved-identifier)
typedef struct _FcPattern FcPattern;                 // NOLINT(bugprone-reserved-identifier)

// The process's FreeType library, made at its first use (null when it cannot be).
FT_Library FontFreeType();

// A face's line metrics in its own units: its em, its ascent and descent from the baseline (the
// descent positive below it) and its line height. Measuring and both drawing stand-ins place a line
// by these alone, so that its baseline lies where the text's layout put it whatever else the face's
// tables say (the Windows ascent of its OS/2 table is often far larger than the line's). They are
// FreeType's: OS/2's typographic values where the face asks for them, else hhea's, else OS/2's
// typographic values, else its Windows ones. A face of bitmaps only (a colour emoji face), for which
// FreeType gives none, reads its sfnt tables the same way. A bitmap font that is no sfnt font (PCF,
// BDF) has its strike's line, in 64ths of a pixel of the strike, its em the strike's height. A face
// of none of these has an em of 1,000 units and no ascent, descent or height.
struct FaceLineMetrics {
    double unitsPerEm = 1000;
    double ascent = 0;
    double descent = 0;
    double height = 0;
    // What the line holds besides its ascent and descent (none where a face's line gap is negative):
    // every device draws a text's first baseline its ascent and this below the text's top.
    double leading() const { return std::max(0.0, height - ascent - descent); }
};

// How many descriptors of font files the process holds open at the most: the text stand-ins' faces
// read through them, the least recently used closing first, and a file closed is opened again by
// its name when a face reads it next, read only while it is the same file. A host can spare 64 of
// the 1,024 a process may usually open; under a lower limit the pool keeps an eighth of it.
inline constexpr std::size_t kMostFontFilesOpen = 64;
// How many blocks of font files the pool keeps, of OpenFilePool::kBlockBytes each (2 MiB): what
// FreeType reads a few bytes at a time (a glyph's advance, its outline, a table's header) comes
// from them, and a face opened again finds most of what it reads there.
inline constexpr std::size_t kMostFontFileBlocks = 256;

class FontFileFace {
public:
    // The face numbered `index` in the file at path as it stands now; null when the path names no
    // regular file (the name is looked at before it is opened, and opened without waiting), when
    // the index is negative (FreeType then answers a face that only counts the file's faces and
    // draws nothing) or not one of the file's own faces, or when FreeType does not read it. A face
    // of the same file as it stands, at the same index, that is still held somewhere is shared.
    static std::shared_ptr<FontFileFace> open(const std::string& path, int index);

    ~FontFileFace();
    FontFileFace(const FontFileFace&) = delete;
    FontFileFace& operator=(const FontFileFace&) = delete;

    // The face as FreeType read it; it lives as long as this object.
    FT_Face face() const { return mFace; }
    // The face's line, read as it opened, before anything else set a size on it.
    const FaceLineMetrics& lineMetrics() const { return mLine; }
    // The file the face reads, and its version when the face opened: once the file has been
    // written or cut (its size or modification time), the face's glyphs no longer read, but for
    // what was read of them before. A file removed or renamed over still reads through the
    // descriptor the pool keeps of it.
    const std::string& path() const { return mPath; }
    const FileVersion& version() const { return mVersion; }

    // Whether a read of the file came back short: the file no longer holds the bytes the face
    // opened at (written or cut in place, or gone from a descriptor the pool had closed). Whatever
    // read the face since may lack glyphs or tables: it is to be done again with a face opened
    // anew from the file as it stands. Such a face is shared no more.
    bool refused() const { return mRefused; }
    void noteRefusal() { mRefused = true; }

    // Whether the file, as the face opened it, lacks part of a table the face draws with (its
    // glyphs or their locations, its metrics, its character map, its layout tables ...): a file cut
    // short before the face opened (a copy written over it that has not reached its end), its
    // directory whole. FreeType opens such a face as if the font had no such table, or with its
    // metrics clipped, and cairo draws its glyphs without ink or misplaced and says nothing: what
    // draws through the face answers an error instead. A table nothing draws with (a signature,
    // say) listed past the file's end, or a table listed twice, leaves the face whole. A Type 1 or
    // Type 42 font whose file ends before its program's closing word lacks its glyphs past the cut
    // likewise: FreeType opens it with those read before, and cairo draws each of the others as the
    // face's glyph 0.
    bool lacksTables() const { return mLacksTables; }

private:
    FontFileFace(std::string path, const FileVersion& version);

    std::string mPath;
    FileVersion mVersion;
    bool mRefused = false;
    bool mLacksTables = false;
    FT_StreamRec mStream{};   // FreeType keeps the face's position in it
    FT_Face mFace = nullptr;
    FaceLineMetrics mLine;
};

// Whether FreeType gives the face a character map that finds glyphs for Unicode text, as
// fontconfig's lookup of a character takes it: a Unicode map, or a symbol font's. A face that is no
// sfnt font is shaped and drawn through that map alone: one with neither (a bitmap font of a
// character set FreeType does not map to Unicode) would draw every character as its glyph 0.
bool MapsUnicode(FT_Face face);

// A font file as an opening of a face found it: its path, and the version of the file there then
// (all zero where there was none).
struct LookedAtFontFile {
    std::string path;
    FileVersion version;
};

// What FontFileFace::open looks at on this thread while one of these lives (the innermost): every
// file it opened or tried, as it stood, so that an answer taken from them can be asked again once
// one of them changes, and whether an opening failed for a reason that may pass by itself (no
// descriptor or no memory to be had), after which the question is asked again at its next use.
class FontFileLooks {
public:
    FontFileLooks();
    ~FontFileLooks();
    FontFileLooks(const FontFileLooks&) = delete;
    FontFileLooks& operator=(const FontFileLooks&) = delete;

    // Noted by FontFileFace::open in the innermost living FontFileLooks, if any.
    static void note(const std::string& path, const FileVersion& version, bool passing);
    // Noted where what a face needs besides its file (its shaper's library) was wanted for a reason
    // that may pass.
    static void notePassing();

    std::vector<LookedAtFontFile> files;
    bool passing = false;

private:
    FontFileLooks* mOuter;
};

// One step that reads faces whole (shaping, measuring, preparing and drawing a text): while one
// lives, every block of a font file read stays in memory, so that what the step's preparation read
// its drawing reads again without the file, whatever happens to the file meanwhile (at most the
// parts of the files the step reads); and it tells whether any read of a face's file was refused
// in it, after which the step is to be done again with the faces opened anew, before anything of
// it is drawn, or answer an error.
class FontFileUse {
public:
    FontFileUse();
    ~FontFileUse();
    FontFileUse(const FontFileUse&) = delete;
    FontFileUse& operator=(const FontFileUse&) = delete;

    bool refused() const;

private:
    std::uint64_t mRefusalsBefore;
};

// How many times a step that found a face's file changed under it is done again with the face
// opened anew, before it answers an error: a file that keeps changing under every reading.
inline constexpr int kMostFontFileRetries = 3;

// Not for requests: a test's function called after each read of a face's file, with its path (null:
// none), so that a test can change the file between two glyphs' reads.
void SetFontFileReadHookForTesting(void (*hook)(const std::string& path));

// A reference to the face held by a C library's object (cairo's font face) as its user data,
// which the library gives back to ReleaseFontFileFace once it is done with it.
void* RetainFontFileFace(const std::shared_ptr<FontFileFace>& face);
void ReleaseFontFileFace(void* reference);

// cairo's face of a fontconfig match (not destroyed), drawn from the face of the match's file
// (cairo would otherwise open the file by its name when it first draws) with the options the
// match states: hinting, antialiasing, emboldening. cairo holds the file's face as long as its
// own face lives, which may be longer than the caller's. Null when cairo cannot hold it, or memory
// ran out making it (the request then answers out of memory).
cairo_font_face_t* CairoFontFaceOf(FcPattern* match, const std::shared_ptr<FontFileFace>& file);

// How many faces each text stand-in keeps between requests. A kept face holds what FreeType and
// HarfBuzz read of its file to measure and shape with (the character map, the glyphs' locations
// and advances, the layout tables: tens of kilobytes for a Latin face, half a megabyte to two for
// one of Chinese, Japanese or Korean), never the file itself nor a descriptor of it. 64 hold the
// styles of the families of many drawings at once, while the plug-in, loaded for weeks, keeps
// nowhere near every font of the machine.
inline constexpr std::size_t kMostFontFacesKept = 64;

// The faces a text stand-in keeps between requests, by what was asked for each, so that a loaded
// plug-in draws what one loaded afresh would draw of the fonts as they stand. A question whose face
// does not open is kept too, so that it is not asked again for every text. At most
// kMostFontFacesKept are kept, the least recently used leaving first, and a face that left is
// opened again when it is asked for. An answer is asked again at its next use once the font list
// has changed (a new generation of the font configuration), and once a file it was taken from has
// changed under its name (written, cut, replaced, removed: its path is looked at once a request,
// at the answer's first use in it), after the font configuration has been brought up to date: the
// new answer is kept, a face that no longer opens among them. A question whose face did not open
// for want of a descriptor or of memory is asked again at every use. `Face` holds its file's face
// as `file`.
template <typename Key, typename Face>
class KeptFontFaces {
public:
    // A bound other than kMostFontFacesKept is for tests.
    explicit KeptFontFaces(std::size_t mostFaces = kMostFontFacesKept) : mFaces(mostFaces) {}

    // The face kept for the question, opened by `open()` (which answers a std::unique_ptr<Face>,
    // null when the face does not open) when none is kept or the kept answer is to be asked again;
    // null when none opens. The pointer holds until the next face is opened.
    template <typename Open>
    Face* face(const Key& key, Open open) {
        std::uint64_t generation = UpdateFontConfiguration();
        Kept* known = mFaces.find(key);
        if (known != nullptr && holds(*known, generation))
            return known->face.get();
        Kept made = opened(open, generation);
        if (known != nullptr) {
            *known = std::move(made);
            return known->face.get();
        }
        mFaces.put(key, std::move(made));
        known = mFaces.find(key);
        return known == nullptr ? nullptr : known->face.get();
    }

    // How many questions are kept, those of faces that did not open among them.
    std::size_t size() const { return mFaces.size(); }

private:
    struct Kept {
        std::unique_ptr<Face> face;
        std::vector<LookedAtFontFile> files;   // what the answer was taken from
        std::uint64_t generation = 0;          // of the font configuration it was taken under
        bool askAgain = false;
        std::uint64_t lookedIn = 0; // the request its files were last looked at in
    };

    template <typename Open>
    static Kept opened(Open open, std::uint64_t generation) {
        FontFileLooks looks;
        Kept kept{open(), {}, generation, false, RequestNumber()};
        kept.files = std::move(looks.files);
        kept.askAgain = kept.face == nullptr && looks.passing;
        return kept;
    }

    // Whether the kept answer still holds; when a file it was taken from has changed, the font
    // configuration is brought up to date first, and `generation` is its generation then.
    static bool holds(Kept& kept, std::uint64_t& generation) {
        if (kept.askAgain || kept.generation != generation)
            return false;
        const bool refused = kept.face != nullptr && kept.face->file != nullptr && kept.face->file->refused();
        if (!refused && !filesChanged(kept))
            return true;
        generation = UpdateFontConfiguration(FontLook::kNow);
        return false;
    }

    // Whether a file the answer was taken from has changed under its name since, looked at unless
    // it was in this request: a request draws with the files as they stood at its first text.
    static bool filesChanged(Kept& kept) {
        const std::uint64_t request = RequestNumber();
        if (kept.lookedIn == request)
            return false;
        kept.lookedIn = request;
        return std::any_of(kept.files.begin(), kept.files.end(), [](const LookedAtFontFile& file) {
            return FileVersionAt(file.path) != file.version;
        });
    }

    RecentlyUsedMap<Key, Kept> mFaces;
};
