#pragma once

// One face of a font file, for the text stand-ins: FreeType reads it from the file's bytes,
// mapped once from the file that was checked, and whatever else shapes or draws the face
// (HarfBuzz, cairo) is handed those bytes and that face, never the file's name, so that no
// later opening can find another file there, or a FIFO that makes the request wait.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <memory>
#include <string>

// The process's FreeType library, made at its first use (null when it cannot be).
FT_Library FontFreeType();

class FontFileFace {
public:
    // The face numbered `index` in the file at path; null when the path names no regular file
    // (the name is looked at before it is opened, and opened without waiting), when the index is
    // negative (FreeType then answers a face that only counts the file's faces and draws
    // nothing) or not one of the file's own faces, or when FreeType does not read it.
    static std::shared_ptr<FontFileFace> open(const std::string& path, int index);

    ~FontFileFace();
    FontFileFace(const FontFileFace&) = delete;
    FontFileFace& operator=(const FontFileFace&) = delete;

    // The face as FreeType read it; it lives as long as this object.
    FT_Face face() const { return mFace; }
    const unsigned char* bytes() const { return static_cast<const unsigned char*>(mBytes); }
    std::size_t size() const { return mSize; }
    unsigned index() const { return mIndex; }

private:
    FontFileFace(void* bytes, std::size_t size, unsigned index) : mBytes(bytes), mSize(size), mIndex(index) {}

    void* mBytes;        // the file's bytes, mapped; unmapped after the face is done
    std::size_t mSize;
    unsigned mIndex;
    FT_Face mFace = nullptr;
};

// A reference to the face held by a C library's object (cairo's font face, HarfBuzz's blob) as
// its user data, which the library gives back to ReleaseFontFileFace once it is done with it.
void* RetainFontFileFace(const std::shared_ptr<FontFileFace>& face);
void ReleaseFontFileFace(void* reference);
