#pragma once

// One face of a font file, for the text stand-ins: FreeType reads it through a descriptor of the
// file that was checked (a regular file, opened without waiting), which stays open as long as the
// face, and whatever else shapes or draws the face (HarfBuzz, cairo) is handed that face, never
// the file's name, so that no later opening can find another file there, or a FIFO that makes the
// request wait. A face costs the parts of the file read of it, not the whole file. Nothing of the
// file is mapped: a font file rewritten in place (as copying a newer font over an installed one
// does) cuts the file first, and a mapping of it would end the process at the next read of a page
// past the file's new end, where a read of the descriptor comes back short and FreeType answers
// an error for what it was reading.
#include "linux/ReadableFile.h"
#include "linux/RecentlyUsedMap.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

// As cairo and fontconfig declare them.
typedef struct _cairo_font_face cairo_font_face_t;   // NOLINT(bugprone-reserved-identifier)
typedef struct _FcPattern FcPattern;                 // NOLINT(bugprone-reserved-identifier)

// The process's FreeType library, made at its first use (null when it cannot be).
FT_Library FontFreeType();

class FontFileFace {
public:
    // The face numbered `index` in the file at path; null when the path names no regular file
    // (the name is looked at before it is opened, and opened without waiting), when the index is
    // negative (FreeType then answers a face that only counts the file's faces and draws nothing)
    // or not one of the file's own faces, or when FreeType does not read it. Faces opened from
    // the same file, as it stood when each was opened, share one open descriptor of it.
    static std::shared_ptr<FontFileFace> open(const std::string& path, int index);

    ~FontFileFace();
    FontFileFace(const FontFileFace&) = delete;
    FontFileFace& operator=(const FontFileFace&) = delete;

    // The face as FreeType read it; it lives as long as this object.
    FT_Face face() const { return mFace; }
    // The file's state when the face was opened, and as it stands now: they differ once the
    // file has been written (its size or modification time), after which the face's tables
    // describe the file as it was and its glyphs are read from the file as it is.
    const FileVersion& version() const;
    FileVersion currentVersion() const;

private:
    explicit FontFileFace(std::shared_ptr<ReadableFile> file);

    std::shared_ptr<ReadableFile> mFile;   // shared with the other faces of its version; only read
    FT_StreamRec mStream{};                // FreeType keeps the face's position in it
    FT_Face mFace = nullptr;
};

// A reference to the face held by a C library's object (cairo's font face) as its user data,
// which the library gives back to ReleaseFontFileFace once it is done with it.
void* RetainFontFileFace(const std::shared_ptr<FontFileFace>& face);
void ReleaseFontFileFace(void* reference);

// cairo's face of a fontconfig match (not destroyed), drawn from the face of the match's file
// (cairo would otherwise open the file by its name when it first draws) with the options the
// match states: hinting, antialiasing, emboldening. cairo holds the file's face as long as its
// own face lives, which may be longer than the caller's. Null when cairo cannot hold it.
cairo_font_face_t* CairoFontFaceOf(FcPattern* match, const std::shared_ptr<FontFileFace>& file);

// How many faces each text stand-in keeps between requests. A kept face holds its file open and
// what FreeType and HarfBuzz read of the file to measure and shape with (the character map, the
// glyphs' locations and advances, the layout tables: tens of kilobytes for a Latin face, half a
// megabyte to two for one of Chinese, Japanese or Korean), never the file itself. 64 hold the
// styles of the families of many drawings at once, while the plug-in, loaded for weeks, keeps
// neither every font of the machine nor more descriptors than a host can spare: 128 for the two
// stand-ins, and those of the faces that cairo's cache of recently drawn sizes holds a while after
// they left (256 sizes at the most), well below the 1,024 a process may usually open.
inline constexpr std::size_t kMostFontFacesKept = 64;

// How long a look at a kept face's file holds before its next use looks again. Each look is a
// system call, and a text looks up its face six times: a request of 3,000 short texts took 1.43
// times the processor time when every use looked. A request lasts longer than this: a file
// written between requests is seen by the next request's first text, unless that request starts
// within the millisecond, when the file reads as if written during it.
inline constexpr std::chrono::milliseconds kFontFileLookHolds{1};

// The faces a text stand-in keeps between requests, by what was asked for each; a question whose
// face does not open is kept too, so that it is not asked again for every text. At most
// kMostFontFacesKept are kept, the least recently used leaving first, and a face that left is
// opened again when it is asked for. A kept face whose file has been written since is opened
// again when it is next asked for (its file looked at once in kFontFileLookHolds at the most), so
// that a text draws the file as it now stands, as a plug-in loaded afresh would; while the file
// as it stands does not open (cut short, half written), the kept face goes on drawing what it can
// still read of it, so that a request the rewrite lands in still draws, and it is tried again
// once the file changes once more. `Face` holds its file's face as `file`.
template <typename Key, typename Face>
class KeptFontFaces {
public:
    // A bound other than kMostFontFacesKept is for tests.
    explicit KeptFontFaces(std::size_t mostFaces = kMostFontFacesKept) : mFaces(mostFaces) {}

    // The face kept for the question, opened by `open()` (which answers a std::unique_ptr<Face>,
    // null when the face does not open) when none is kept or the kept face's file has changed;
    // null when none opens. The pointer holds until the next face is opened.
    template <typename Open>
    Face* face(const Key& key, Open open) {
        Kept* known = mFaces.find(key);
        if (known == nullptr) {
            mFaces.put(key, keep(open()));
            return mFaces.find(key)->face.get();
        }
        if (fileChanged(*known))
            if (std::unique_ptr<Face> reopened = open())
                *known = keep(std::move(reopened));
        return known->face.get();
    }

    // How many questions are kept, those of faces that did not open among them.
    std::size_t size() const { return mFaces.size(); }

private:
    struct Kept {
        std::unique_ptr<Face> face;
        FileVersion seen;   // the face's file when it was last looked at
        std::chrono::steady_clock::time_point lookedAt = std::chrono::steady_clock::now();
    };

    static Kept keep(std::unique_ptr<Face> face) {
        Kept kept{std::move(face), {}};
        if (kept.face != nullptr && kept.face->file != nullptr)
            kept.seen = kept.face->file->version();
        return kept;
    }

    // Whether the kept face's file has changed since it was last looked at, looked at now unless
    // it was within kFontFileLookHolds.
    static bool fileChanged(Kept& kept) {
        if (kept.face == nullptr || kept.face->file == nullptr)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now - kept.lookedAt < kFontFileLookHolds)
            return false;
        kept.lookedAt = now;
        const FileVersion current = kept.face->file->currentVersion();
        if (current == kept.seen)
            return false;
        kept.seen = current;
        return true;
    }

    RecentlyUsedMap<Key, Kept> mFaces;
};
