#pragma once

// One face of a font file, for the text stand-ins: FreeType reads it from the file's bytes, read
// once into the process's own memory from the file that was checked, and whatever else shapes or
// draws the face (HarfBuzz, cairo) is handed those bytes and that face, never the file's name, so
// that no later opening can find another file there, or a FIFO that makes the request wait. The
// bytes are never the file's pages mapped: a font file rewritten in place (as copying a newer
// font over an installed one does) cuts the file first, and a mapping of it would end the
// process at the next read of a page past the file's new end.
#include "linux/RecentlyUsedMap.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

// As cairo and fontconfig declare them.
typedef struct _cairo_font_face cairo_font_face_t;   // NOLINT(bugprone-reserved-identifier)
typedef struct _FcPattern FcPattern;                 // NOLINT(bugprone-reserved-identifier)

// The process's FreeType library, made at its first use (null when it cannot be).
FT_Library FontFreeType();

// The most bytes of font files the faces each text stand-in keeps hold between them, and the
// largest file a face is read from. A few faces of every script fit (0.3 to 0.8 MB each, up to
// 20 MB for one of Chinese, Japanese and Korean): the plug-in stays loaded for weeks, and the
// faces it has drawn with must not hold every font of the machine.
inline constexpr std::size_t kMostFontFileBytesKept = std::size_t{64} << 20;

struct FontFileBytes;

class FontFileFace {
public:
    // The face numbered `index` in the file at path; null when the path names no regular file
    // (the name is looked at before it is opened, and opened without waiting), when the file is
    // empty or larger than kMostFontFileBytesKept, when the index is negative (FreeType then
    // answers a face that only counts the file's faces and draws nothing) or not one of the
    // file's own faces, or when FreeType does not read it. Faces opened from the same file, as
    // it stood when each was opened, share one copy of its bytes.
    static std::shared_ptr<FontFileFace> open(const std::string& path, int index);

    ~FontFileFace();
    FontFileFace(const FontFileFace&) = delete;
    FontFileFace& operator=(const FontFileFace&) = delete;

    // The face as FreeType read it; it lives as long as this object.
    FT_Face face() const { return mFace; }
    const unsigned char* bytes() const;
    std::size_t size() const;
    unsigned index() const { return mIndex; }

private:
    FontFileFace(std::shared_ptr<const FontFileBytes> bytes, unsigned index);

    std::shared_ptr<const FontFileBytes> mBytes;   // the file's, as read when the face opened
    unsigned mIndex;
    FT_Face mFace = nullptr;
};

// A reference to the face held by a C library's object (cairo's font face, HarfBuzz's face) as
// its user data, which the library gives back to ReleaseFontFileFace once it is done with it.
void* RetainFontFileFace(const std::shared_ptr<FontFileFace>& face);
void ReleaseFontFileFace(void* reference);
// The face a reference made by RetainFontFileFace holds.
const FontFileFace& FontFileFaceOf(const void* reference);

// cairo's face of a fontconfig match (not destroyed), drawn from the face of the match's file
// (cairo would otherwise open the file by its name when it first draws) with the options the
// match states: hinting, antialiasing, emboldening. cairo holds the file's face as long as its
// own face lives, which may be longer than the caller's. Null when cairo cannot hold it.
cairo_font_face_t* CairoFontFaceOf(FcPattern* match, const std::shared_ptr<FontFileFace>& file);

// The faces a text stand-in keeps between requests, by what was asked for each; a question
// whose face does not open is kept too, so that it is not asked again for every text. The bytes
// of the kept faces' files stay within kMostFontFileBytesKept, counted for each face: when a new
// face passes the bound, the least recently used faces leave until the rest are within it (the
// new face always stays). A face that left is opened again when it is asked for. `Face` holds
// its file's face as `file`.
template <typename Key, typename Face>
class KeptFontFaces {
public:
    // A bound other than kMostFontFileBytesKept is for tests.
    explicit KeptFontFaces(std::size_t mostBytes = kMostFontFileBytesKept) : mMostBytes(mostBytes) {}

    // The face kept for the question, opened by `open()` (which answers a std::unique_ptr<Face>,
    // null when the face does not open) when none is kept; null when it does not open. The
    // pointer holds until the next face is opened.
    template <typename Open>
    Face* face(const Key& key, Open open) {
        if (Kept* known = mFaces.find(key))
            return known->face.get();
        std::unique_ptr<Face> opened = open();
        const std::size_t bytes = opened != nullptr && opened->file != nullptr ? opened->file->size() : 0;
        mFaces.put(key, Kept{std::move(opened), bytes});
        std::size_t total = this->bytes();
        mFaces.eraseIf([&](const Key& kept, const Kept& entry) {
            if (total <= mMostBytes || kept == key)
                return false;
            total -= entry.bytes;
            return true;
        });
        return mFaces.find(key)->face.get();
    }

    // The bytes of the kept faces' files, each face's counted.
    std::size_t bytes() const {
        std::size_t total = 0;
        for (const auto& entry : mFaces)
            total += entry.second.bytes;
        return total;
    }

private:
    struct Kept {
        std::unique_ptr<Face> face;
        std::size_t bytes = 0;
    };
    // Questions name installed families and styles only, whose number the machine's fonts bound;
    // this bound only backs that up.
    static constexpr std::size_t kMostQuestions = 4096;
    std::size_t mMostBytes;
    RecentlyUsedMap<Key, Kept> mFaces{kMostQuestions};
};
