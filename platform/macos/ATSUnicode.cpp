#include "macos/ATSUnicode.h"
#include "macos/FontFaces.h"
#include "macos/FontFile.h"
#include "macos/FontSynthesis.h"
#include "macos/HarfBuzzLibrary.h"
#include "macos/MacMemory.h"
#include "macos/QuartzObjects.h"

#include <fontconfig/fcfreetype.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_MULTIPLE_MASTERS_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

struct OpaqueATSUStyle {
    ATSUFontID font = kATSUInvalidFontID;
    Fixed size = 12 * fixed1;
    UInt16 vertical = kATSUStronglyHorizontal;
    ATSURGBAlphaColor colour{0, 0, 0, 1};
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool condensed = false;
    bool extended = false;
    ATSStyleRenderingOptions rendering = kATSStyleNoOptions;
};

struct OpaqueATSUTextLayout {
    const UniChar* text = nullptr;
    UniCharArrayOffset offset = 0;
    UniCharCount length = 0;
    UniCharCount totalLength = 0;
    OpaqueATSUStyle style;   // a copy: the caller may dispose of its style first
    ATSLineLayoutOptions lineOptions = 0;
    CGContext* context = nullptr;
};

namespace {

// A glyph's ink box in font units as the glyph is drawn (slanted and emboldened as its face's match
// asks), y upwards from the origin; no width for a glyph without ink.
struct InkBox {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The ink boxes of the glyphs a face measured last, one for each glyph number modulo the slot
// count (24 KB a face). Each comes from FreeType's unscaled, unhinted outline of the one glyph,
// loaded from the file (HarfBuzz's extents would read the face's whole outline table into
// memory); a drawing's texts use a few glyphs over and over, and loading the outline for each
// of them cost a request of 3,000 short texts 11 to 18 % more instructions.
class InkBoxes {
public:
    const InkBox& of(FT_Face face, const FontSynthesis& made, hb_codepoint_t glyph) {
        Slot& slot = mSlots[glyph % mSlots.size()];
        if (!slot.filled || slot.glyph != glyph)
            slot = {true, glyph, loaded(face, made, glyph)};
        return slot.box;
    }

private:
    struct Slot {
        bool filled = false;
        hb_codepoint_t glyph = 0;
        InkBox box;
    };

    static InkBox loaded(FT_Face face, const FontSynthesis& made, hb_codepoint_t glyph) {
        InkBox box = made.transforms() ? transformedBox(face, made, glyph) : uprightBox(face, glyph);
        if (made.embolden && box.width > 0) {
            const auto growth = static_cast<std::int32_t>(std::ceil(face->units_per_EM * kEmboldenedInkEm));
            box.top += growth;
            box.width += growth;
            box.height += growth;
        }
        return box;
    }

    static constexpr FT_Int32 kInkLoad = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

    static InkBox uprightBox(FT_Face face, hb_codepoint_t glyph) {
        if (FT_Load_Glyph(face, glyph, kInkLoad) != 0)
            return {};
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        return {static_cast<std::int32_t>(metrics.horiBearingX), static_cast<std::int32_t>(metrics.horiBearingY),
                static_cast<std::int32_t>(metrics.width), static_cast<std::int32_t>(metrics.height)};
    }

    // The box of the glyph's outline as the match's matrix draws it, which no corner of the
    // upright box gives: a slanted stem's box is its own width plus the lean of its height. The
    // face's own transform (cairo's, for the face it drew last) would take the outline as well: it
    // is set aside for the load and put back as it was, where cairo expects to find it.
    static InkBox transformedBox(FT_Face face, const FontSynthesis& made, hb_codepoint_t glyph) {
        FT_Matrix drawn{};
        FT_Vector shift{};
        FT_Get_Transform(face, &drawn, &shift);
        FT_Set_Transform(face, nullptr, nullptr);
        const FT_Error error = FT_Load_Glyph(face, glyph, kInkLoad);
        FT_Set_Transform(face, &drawn, &shift);
        if (error != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0)
            return {};
        const auto fixed = [](double value) { return static_cast<FT_Fixed>(std::lround(value * 65536.0)); };
        FT_Matrix matrix{fixed(made.xx), fixed(made.xy), fixed(made.yx), fixed(made.yy)};
        FT_Outline_Transform(&face->glyph->outline, &matrix);
        FT_BBox box{};
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        return {static_cast<std::int32_t>(box.xMin), static_cast<std::int32_t>(box.yMax),
                static_cast<std::int32_t>(box.xMax - box.xMin), static_cast<std::int32_t>(box.yMax - box.yMin)};
    }

    std::array<Slot, 1024> mSlots{};
};

// One face at unit scale: metrics and glyph extents in font units, HarfBuzz for shaping an sfnt
// face (none for a face of another kind, shaped through FreeType's character map), cairo for
// drawing, all three over the one face FreeType reads of the file.
struct FontFace {
    const HarfBuzzCalls* hb = nullptr;
    std::shared_ptr<FontFileFace> file;
    // The file's face, read for its metrics in font units only: cairo draws with the same face
    // and sets its sizes on it.
    FT_Face ft = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
    FontSynthesis made;   // what the match makes up: cairo emboldens, the font matrix slants
    InkBoxes inks;
    double unitsPerEm = 1000;
    FontFace() = default;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace() {
        if (cairoFace != nullptr)
            cairo_font_face_destroy(cairoFace);
        if (hbFont != nullptr)
            hb->destroyFont(hbFont);
        if (hbFace != nullptr)
            hb->destroyFace(hbFace);
    }
};

// The stand-in's face of the match, from its file's face; null when cairo cannot draw it.
std::unique_ptr<FontFace> faceOfMatch(FcPattern* match, const std::shared_ptr<FontFileFace>& file) {
    auto face = std::make_unique<FontFace>();
    face->cairoFace = CairoFontFaceOf(match, file);
    if (face->cairoFace == nullptr)
        return nullptr;
    face->file = file;
    face->ft = file->face();
    face->made = FontSynthesisOf(match);
    face->unitsPerEm = file->lineMetrics().unitsPerEm;
    return face;
}

// The request's face; HarfBuzz's is added by addShaper.
std::unique_ptr<FontFace> openFace(const FontFaceRequest& request) {
    std::unique_ptr<FontFace> face;
    openFontMatch(request, [&face](FcPattern* match, const std::shared_ptr<FontFileFace>& file) {
        face = faceOfMatch(match, file);
        return face != nullptr;
    });
    return face;
}

// What HarfBuzz's face reads its tables from: the file's face, and the tags of the tables the
// file has. HarfBuzz asks for tables a font lacks, the Graphite one at every shaping, and FreeType
// takes longer to look for a missing table than this list (3,000 short texts: 1.5 % of the
// request's instructions).
struct ShapingTables {
    std::shared_ptr<FontFileFace> file;
    std::vector<FT_ULong> tags;
};

ShapingTables* shapingTablesOf(const std::shared_ptr<FontFileFace>& file) {
    auto* tables = new ShapingTables{file, {}};
    FT_ULong count = 0;
    if (FT_Sfnt_Table_Info(file->face(), 0, nullptr, &count) != 0)
        return tables;   // no table at all: not an OpenType font
    for (FT_UInt index = 0; index < count; ++index) {
        FT_ULong tag = 0;
        FT_ULong length = 0;
        if (FT_Sfnt_Table_Info(file->face(), index, &tag, &length) == 0)
            tables->tags.push_back(tag);
    }
    return tables;
}

// One table of the face HarfBuzz was made over, read from the file into memory of the blob's
// own; null (HarfBuzz's empty blob) for a table the face lacks or that does not read, and for the
// whole file (tag 0), which no reader of the stand-in's asks for.
hb_blob_t* referenceTable(hb_face_t*, hb_tag_t tag, void* data) {
    const auto& tables = *static_cast<const ShapingTables*>(data);
    if (std::find(tables.tags.begin(), tables.tags.end(), tag) == tables.tags.end())
        return nullptr;
    const FT_Face face = tables.file->face();
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0 ||
        length > std::numeric_limits<unsigned>::max())
        return nullptr;
    auto* bytes = static_cast<FT_Byte*>(std::malloc(length));
    if (bytes == nullptr || FT_Load_Sfnt_Table(face, tag, 0, bytes, &length) != 0) {
        std::free(bytes);
        return nullptr;
    }
    return HarfBuzz()->createBlob(reinterpret_cast<const char*>(bytes), static_cast<unsigned>(length),
                                  HB_MEMORY_MODE_WRITABLE, bytes, [](void* read) { std::free(read); });
}

// The design coordinates of a variable font's face as FreeType opened it (a named instance, by
// the upper bits of the face's index, or the default one); none for a face without variations.
std::vector<float> designCoordinatesOf(FT_Face face) {
    FT_MM_Var* variations = nullptr;
    if (!FT_HAS_MULTIPLE_MASTERS(face) || FT_Get_MM_Var(face, &variations) != 0)
        return {};
    std::vector<FT_Fixed> fixed(variations->num_axis);
    FT_Done_MM_Var(FontFreeType(), variations);
    if (FT_Get_Var_Design_Coordinates(face, static_cast<FT_UInt>(fixed.size()), fixed.data()) != 0)
        return {};
    std::vector<float> coordinates;
    for (const FT_Fixed value : fixed)
        coordinates.push_back(static_cast<float>(value) / 65536.0f);
    return coordinates;
}

// False when HarfBuzz cannot be loaded: the face cannot shape. HarfBuzz reads the tables it
// shapes with through the file's face, one table at a time as it first needs each, and keeps
// them; it never holds the whole file. It shapes a variable font's face at the instance FreeType
// opened and cairo draws, whose advances are the instance's own. A face that is no sfnt font
// (Type 1, Type 42, a bitmap font) has none of the tables HarfBuzz reads a character map and
// advances from: it is shaped through FreeType's character map instead, without HarfBuzz, and
// cannot shape where that map finds no glyph for Unicode text.
bool addShaper(FontFace& face) {
    if (!FT_IS_SFNT(face.ft))
        return MapsUnicode(face.ft);
    bool passing = false;
    const HarfBuzzCalls* hb = HarfBuzz(&passing);
    if (hb == nullptr) {
        // A shaper that could not be loaded for now leaves the face to be opened again next time.
        if (passing)
            FontFileLooks::notePassing();
        return false;
    }
    face.hb = hb;
    face.hbFace = hb->createFaceForTables(referenceTable, shapingTablesOf(face.file),
                                          [](void* tables) { delete static_cast<ShapingTables*>(tables); });
    face.hbFont = hb->createFont(face.hbFace);
    const int scale = static_cast<int>(face.unitsPerEm);
    hb->setScale(face.hbFont, scale, scale);
    if (const std::vector<float> coordinates = designCoordinatesOf(face.ft); !coordinates.empty())
        hb->setDesignCoordinates(face.hbFont, coordinates.data(), static_cast<unsigned>(coordinates.size()));
    return true;
}

// The faces asked for, made once for the process and kept within the bound on their number (a
// face that cannot be made is kept as null).
class FaceCache {
public:
    static FaceCache& shared() {
        static FaceCache cache;
        return cache;
    }

    FontFace* face(const FontFaceRequest& request) {
        const Key key(request.family, request.bold, request.italic, request.condensed, request.extended);
        const std::lock_guard<std::mutex> lock(mLock);
        return mFaces.face(key, [&request] {
            std::unique_ptr<FontFace> face = openFace(request);
            if (face != nullptr && !addShaper(*face))
                face.reset();
            return face;
        });
    }

private:
    using Key = std::tuple<std::string, bool, bool, bool, bool>;
    std::mutex mLock;
    KeptFontFaces<Key, FontFace> mFaces;
};

FontFace* faceOf(const OpaqueATSUStyle& style) {
    std::optional<FontFaceRequest> request = fontRequestOfID(style.font);
    if (!request)
        return nullptr;
    request->bold = request->bold || style.bold;
    request->italic = request->italic || style.italic;
    request->condensed = style.condensed;
    request->extended = style.extended;
    return FaceCache::shared().face(*request);
}

// Runs a step that reads the style's face (shaping, measuring, drawing) until it has read the face's
// file whole: where a read was refused under it (the file written or cut in place as the step read
// it), the step is done again with the face opened anew from the file as it stands, at most
// kMostFontFileRetries times. The step answers its status, or nothing to be done again, which it
// may answer only before it has drawn anything; a file that keeps changing answers
// kATSUInvalidFontErr, as a face that does not open does, and so does a face whose file lacks
// tables its font lists (cut short before the face opened), whose glyphs cairo would draw without
// ink.
template <typename Step> OSStatus withWholeFace(const OpaqueATSUStyle& style, Step step) {
    for (int attempt = 0; attempt <= kMostFontFileRetries; ++attempt) {
        const FontFileUse reads;
        FontFace* face = faceOf(style);
        if (face == nullptr && !reads.refused())
            return kATSUInvalidFontErr;
        if (face == nullptr)
            continue; // the file changed as the face opened
        if (face->file->lacksTables())
            return kATSUInvalidFontErr;
        if (const std::optional<OSStatus> status = step(*face, reads))
            return *status;
    }
    return kATSUInvalidFontErr;
}

struct VerticalMetrics {
    double ascent;
    double descent;
    double leading;
};

VerticalMetrics metricsOf(const FontFace& face, double size) {
    const FaceLineMetrics& lines = face.file->lineMetrics();
    const double scale = size / lines.unitsPerEm;
    const double ascent = lines.ascent * scale;
    const double descent = lines.descent * scale;
    const double leading = lines.leading() * scale;
    return {ascent, descent, leading};
}

struct ShapedRun {
    std::vector<cairo_glyph_t> glyphs;   // positions in points, y downwards from the origin
    std::vector<hb_codepoint_t> ids;
    double advance = 0;
};

// The units from `offset` on shaped with the face, in a buffer the caller destroys.
hb_buffer_t* shapedBuffer(const FontFace& face, const UniChar* text, UniCharCount totalLength,
                          UniCharArrayOffset offset, UniCharCount length) {
    const HarfBuzzCalls& hb = *face.hb;
    hb_buffer_t* buffer = hb.createBuffer();
    hb.addUtf16(buffer, reinterpret_cast<const uint16_t*>(text), static_cast<int>(totalLength),
                static_cast<unsigned>(offset), static_cast<int>(length));
    hb.guessProperties(buffer);
    hb.shape(face.hbFont, buffer, nullptr, 0);
    return buffer;
}

// Adds the glyph to the run at (x, y) of the upright line, y upwards. A slanting face's matrix
// takes the glyphs' offsets along with their outlines: a mark set above its base leans over it as
// the base does.
void addGlyph(ShapedRun& run, const FontSynthesis& made, hb_codepoint_t glyph, double x, double y) {
    run.glyphs.push_back({glyph, made.transformedX(x, y), -made.transformedY(x, y)});
    run.ids.push_back(glyph);
}

// The character at `i` of the units before `end`, a surrogate pair's as one; `i` moves past it.
// A lone surrogate is U+FFFD.
FcChar32 characterAt(const UniChar* text, UniCharCount end, UniCharCount& i) {
    const UniChar unit = text[i++];
    if (unit < 0xD800 || unit > 0xDFFF)
        return unit;
    if (unit <= 0xDBFF && i < end && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
        return 0x10000 + ((FcChar32{unit} - 0xD800) << 10) + (text[i++] - 0xDC00u);
    return 0xFFFD;
}

// The units from `offset` on, one glyph a character, each at its own advance, through the face's
// character map as fontconfig looks a character up (as cairo's own text, which the --windows
// plug-in draws, takes it): the shaping of a face without HarfBuzz.
ShapedRun characterMapRun(const OpaqueATSUTextLayout& layout, const FontFace& face, UniCharArrayOffset offset,
                          UniCharCount length) {
    ShapedRun run;
    const double scale = Fix2X(layout.style.size) / face.unitsPerEm;
    const UniCharCount end = offset + length;
    double pen = 0;
    for (UniCharCount i = offset; i < end;) {
        const FT_UInt glyph = FcFreeTypeCharIndex(face.ft, characterAt(layout.text, end, i));
        // The transform cairo last drew the face with (a turned text's) would turn the advance.
        FT_Fixed advance = 0;
        if (FT_Get_Advance(face.ft, glyph, FT_LOAD_NO_SCALE | FT_LOAD_IGNORE_TRANSFORM, &advance) != 0)
            advance = 0;
        addGlyph(run, face.made, glyph, pen, 0);
        pen += static_cast<double>(advance) * scale;
    }
    run.advance = face.made.transformedX(pen, 0);
    return run;
}

ShapedRun shape(const OpaqueATSUTextLayout& layout, const FontFace& face, UniCharArrayOffset offset,
                UniCharCount length) {
    if (face.hbFont == nullptr)
        return characterMapRun(layout, face, offset, length);
    ShapedRun run;
    const HarfBuzzCalls& hb = *face.hb;
    hb_buffer_t* buffer = shapedBuffer(face, layout.text, layout.totalLength, offset, length);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb.glyphInfos(buffer, &count);
    const hb_glyph_position_t* positions = hb.glyphPositions(buffer, &count);
    const double scale = Fix2X(layout.style.size) / face.unitsPerEm;
    double pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        addGlyph(run, face.made, infos[i].codepoint, pen + positions[i].x_offset * scale,
                 positions[i].y_offset * scale);
        pen += positions[i].x_advance * scale;
    }
    run.advance = face.made.transformedX(pen, 0);
    hb.destroyBuffer(buffer);
    return run;
}

bool rangeValid(const OpaqueATSUTextLayout* layout, UniCharArrayOffset offset, UniCharCount length) {
    return offset >= layout->offset && length <= layout->totalLength && offset <= layout->totalLength - length;
}

template <class T>
bool readValue(ByteCount size, const void* value, T& out) {
    if (value == nullptr || size != sizeof(T))
        return false;
    std::memcpy(&out, value, sizeof(T));
    return true;
}

// The drawing context control holds a pointer.
bool readContext(ByteCount size, const void* value, CGContext*& out) {
    void* raw = nullptr;
    if (value == nullptr || size != sizeof raw)
        return false;
    std::memcpy(&raw, value, sizeof raw);
    out = static_cast<CGContext*>(raw);
    return true;
}

bool readFlag(ByteCount size, const void* value, bool& out) {
    if (value == nullptr || size < 1 || size > 4)
        return false;
    unsigned char bytes[4] = {};
    std::memcpy(bytes, value, size);
    out = bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 0 || bytes[3] != 0;
    return true;
}

OSStatus setAttribute(OpaqueATSUStyle& style, ATSUAttributeTag tag, ByteCount size, const void* value) {
    bool ok = true;
    switch (tag) {
    case kATSUFontTag: {
        ATSUFontID font = 0;
        ok = readValue(size, value, font);
        if (ok && !fontRequestOfID(font))
            return kATSUInvalidFontErr;
        style.font = font;
        break;
    }
    case kATSUSizeTag: {
        Fixed points = 0;
        ok = readValue(size, value, points);
        if (ok && points <= 0)
            return kATSUInvalidAttributeValueErr;
        style.size = points;
        break;
    }
    case kATSUVerticalCharacterTag: {
        bool vertical = false;
        ok = readFlag(size, value, vertical);
        style.vertical = vertical ? 1 : 0;
        break;
    }
    case kATSURGBAlphaColorTag: ok = readValue(size, value, style.colour); break;
    case kATSUQDBoldfaceTag: ok = readFlag(size, value, style.bold); break;
    case kATSUQDItalicTag: ok = readFlag(size, value, style.italic); break;
    case kATSUQDUnderlineTag: ok = readFlag(size, value, style.underline); break;
    case kATSUQDCondensedTag: ok = readFlag(size, value, style.condensed); break;
    case kATSUQDExtendedTag: ok = readFlag(size, value, style.extended); break;
    case kATSUStyleRenderingOptionsTag: ok = readValue(size, value, style.rendering); break;
    default: return kATSUInvalidAttributeTagErr;
    }
    return ok ? noErr : kATSUInvalidAttributeSizeErr;
}

template <class T>
OSStatus writeValue(const T& in, ByteCount expectedSize, void* value, ByteCount* actualSize) {
    if (actualSize != nullptr)
        *actualSize = sizeof(T);
    if (value == nullptr || expectedSize < sizeof(T))
        return value == nullptr ? noErr : kATSUInvalidAttributeSizeErr;
    std::memcpy(value, &in, sizeof(T));
    return noErr;
}

cairo_scaled_font_t* scaledFont(const FontFace& face, double size, bool antialias) {
    cairo_matrix_t fontMatrix;
    cairo_matrix_t identity;
    face.made.fontMatrix(size, &fontMatrix);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_scaled_font_t* font = cairo_scaled_font_create(face.cairoFace, &fontMatrix, &identity, options);
    cairo_font_options_destroy(options);
    return font;
}

// Reads every glyph of the run through the scaled font (its outline, for its metrics), so that under
// a FontFileUse what drawing them reads of the file again comes from memory.
void readGlyphs(cairo_scaled_font_t* font, const ShapedRun& run) {
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(font, run.glyphs.data(), static_cast<int>(run.glyphs.size()), &extents);
}

// Draws the shaped run at the line origin in the context, or adds its outlines to the clip.
OSStatus drawRun(CGContext& context, const OpaqueATSUTextLayout& layout, const FontFace& face,
                 const ShapedRun& run, cairo_scaled_font_t* font, double x, double y, bool antialias) {
    if (!context.prepareToDraw())
        return memFullErr;
    cairo_t* cairo = context.cairo;
    QuartzPathKeeper keeper(cairo);
    cairo_matrix_t user;
    cairo_get_matrix(cairo, &user);
    cairo_save(cairo);
    // Text space: y upwards at the line origin; glyphs are drawn y downwards, hence the flip.
    cairo_translate(cairo, x, y);
    cairo_scale(cairo, 1, -1);
    cairo_set_scaled_font(cairo, font);
    const bool clip = context.state.textMode == kCGTextClip;
    if (clip) {
        cairo_glyph_path(cairo, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
    } else {
        // Shown as glyphs, so that PDF pages carry the font and real text.
        const ATSURGBAlphaColor& c = layout.style.colour;
        cairo_set_source_rgba(cairo, c.red, c.green, c.blue, c.alpha);
        cairo_set_antialias(cairo, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
        cairo_show_glyphs(cairo, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
    }
    if (layout.style.underline && run.advance > 0) {
        const double scale = Fix2X(layout.style.size) / face.unitsPerEm;
        const double thickness = std::max(face.ft->underline_thickness * scale, 0.5);
        const double centre = -face.ft->underline_position * scale;
        cairo_rectangle(cairo, 0, centre - thickness / 2, run.advance, thickness);
        if (!clip)
            cairo_fill(cairo);
    }
    cairo_path_t* outlines = nullptr;
    if (clip) {
        cairo_identity_matrix(cairo); // the outlines in device space
        outlines = cairo_copy_path(cairo);
    }
    cairo_restore(cairo);
    if (outlines != nullptr) {
        // The glyph clip outlives this call, until the caller restores its state.
        cairo_new_path(cairo);
        cairo_identity_matrix(cairo);
        cairo_append_path(cairo, outlines);
        cairo_set_matrix(cairo, &user);
        quartzClip(&context, CAIRO_FILL_RULE_WINDING);
        cairo_path_destroy(outlines);
    }
    context.markDrawn();
    return noErr;
}

// The run's ink from its origin in points, y downwards; nothing when no glyph has ink.
struct InkExtent {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

std::optional<InkExtent> inkExtentOf(FontFace& face, const ShapedRun& run, double size) {
    const double scale = size / face.unitsPerEm;
    std::optional<InkExtent> extent;
    for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
        const InkBox& ink = face.inks.of(face.ft, face.made, run.ids[i]);
        if (ink.width == 0)
            continue;
        const double x0 = run.glyphs[i].x + static_cast<double>(ink.left) * scale;
        const double x1 = x0 + static_cast<double>(ink.width) * scale;
        const double y0 = run.glyphs[i].y - static_cast<double>(ink.top) * scale;
        const double y1 = y0 + static_cast<double>(ink.height) * scale;
        if (!extent)
            extent = InkExtent{x0, x1, y0, y1};
        extent->left = std::min(extent->left, x0);
        extent->right = std::max(extent->right, x1);
        extent->top = std::min(extent->top, y0);
        extent->bottom = std::max(extent->bottom, y1);
    }
    return extent;
}

}  // namespace

OSStatus ATSUCreateStyle(ATSUStyle* style) {
    if (style == nullptr)
        return paramErr;
    *style = new OpaqueATSUStyle;
    return noErr;
}

OSStatus ATSUDisposeStyle(ATSUStyle style) {
    if (style == nullptr)
        return kATSUInvalidStyleErr;
    delete style;
    return noErr;
}

OSStatus ATSUSetAttributes(ATSUStyle style, ItemCount count, const ATSUAttributeTag tags[], const ByteCount sizes[],
                           const ATSUAttributeValuePtr values[]) {
    if (style == nullptr)
        return kATSUInvalidStyleErr;
    if (count > 0 && (tags == nullptr || sizes == nullptr || values == nullptr))
        return paramErr;
    for (ItemCount i = 0; i < count; ++i) {
        const OSStatus status = setAttribute(*style, tags[i], sizes[i], values[i]);
        if (status != noErr)
            return status;
    }
    return noErr;
}

OSStatus ATSUGetAttribute(ATSUStyle style, ATSUAttributeTag tag, ByteCount expectedSize, ATSUAttributeValuePtr value,
                          ByteCount* actualSize) {
    if (style == nullptr)
        return kATSUInvalidStyleErr;
    switch (tag) {
    case kATSUAscentTag:
    case kATSUDescentTag:
    case kATSULeadingTag: {
        const FontFace* face = faceOf(*style);
        if (face == nullptr)
            return kATSUNotSetErr;
        const VerticalMetrics metrics = metricsOf(*face, Fix2X(style->size));
        const double amount = tag == kATSUAscentTag    ? metrics.ascent
                              : tag == kATSUDescentTag ? metrics.descent
                                                       : metrics.leading;
        return writeValue(X2Fix(amount), expectedSize, value, actualSize);
    }
    case kATSUFontTag: return writeValue(style->font, expectedSize, value, actualSize);
    case kATSUSizeTag: return writeValue(style->size, expectedSize, value, actualSize);
    case kATSURGBAlphaColorTag: return writeValue(style->colour, expectedSize, value, actualSize);
    case kATSUStyleRenderingOptionsTag: return writeValue(style->rendering, expectedSize, value, actualSize);
    case kATSUQDBoldfaceTag: return writeValue(static_cast<Boolean>(style->bold), expectedSize, value, actualSize);
    case kATSUQDItalicTag: return writeValue(static_cast<Boolean>(style->italic), expectedSize, value, actualSize);
    case kATSUQDUnderlineTag: return writeValue(static_cast<Boolean>(style->underline), expectedSize, value, actualSize);
    default: return kATSUInvalidAttributeTagErr;
    }
}

OSStatus ATSUCreateTextLayoutWithTextPtr(const UniChar* text, UniCharArrayOffset textOffset, UniCharCount textLength,
                                         UniCharCount textTotalLength, ItemCount numberOfRuns,
                                         const UniCharCount runLengths[], ATSUStyle styles[], ATSUTextLayout* layout) {
    if (layout == nullptr || text == nullptr || styles == nullptr || styles[0] == nullptr || numberOfRuns != 1 ||
        textLength > textTotalLength || textOffset > textTotalLength - textLength ||
        (runLengths != nullptr && runLengths[0] != textLength))
        return paramErr;
    auto* made = new OpaqueATSUTextLayout;
    made->text = text;
    made->offset = textOffset;
    made->length = textLength;
    made->totalLength = textTotalLength;
    made->style = *styles[0];
    *layout = made;
    return noErr;
}

OSStatus ATSUDisposeTextLayout(ATSUTextLayout layout) {
    if (layout == nullptr)
        return kATSUInvalidTextLayoutErr;
    delete layout;
    return noErr;
}

OSStatus ATSUSetLayoutControls(ATSUTextLayout layout, ItemCount count, const ATSUAttributeTag tags[],
                               const ByteCount sizes[], const ATSUAttributeValuePtr values[]) {
    if (layout == nullptr)
        return kATSUInvalidTextLayoutErr;
    if (count > 0 && (tags == nullptr || sizes == nullptr || values == nullptr))
        return paramErr;
    for (ItemCount i = 0; i < count; ++i) {
        bool ok = false;
        if (tags[i] == kATSULineLayoutOptionsTag)
            ok = readValue(sizes[i], values[i], layout->lineOptions);
        else if (tags[i] == kATSUCGContextTag)
            ok = readContext(sizes[i], values[i], layout->context);
        else
            return kATSUInvalidAttributeTagErr;
        if (!ok)
            return kATSUInvalidAttributeSizeErr;
    }
    return noErr;
}

OSStatus ATSUDrawText(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength,
                      ATSUTextMeasurement x, ATSUTextMeasurement y) {
    if (layout == nullptr)
        return kATSUInvalidTextLayoutErr;
    CGContext* context = layout->context;
    if (context == nullptr || context->cairo == nullptr || !rangeValid(layout, lineOffset, lineLength))
        return paramErr;
    if (context->state.singular)
        return noErr; // a flattened space shows nothing
    const double size = Fix2X(layout->style.size);
    const bool antialias = context->state.antialias && layout->style.rendering != kATSStyleNoAntiAliasing;
    return withWholeFace(
        layout->style, [&](const FontFace& face, const FontFileUse& reads) -> std::optional<OSStatus> {
            const ShapedRun run = shape(*layout, face, lineOffset, lineLength);
            cairo_scaled_font_t* font = scaledFont(face, size, antialias);
            readGlyphs(font, run);
            if (reads.refused()) {
                cairo_scaled_font_destroy(font);
                return std::nullopt; // nothing drawn yet: done again with the file as it stands
            }
            const OSStatus status =
                drawRun(*context, *layout, face, run, font, Fix2X(x), Fix2X(y), antialias);
            cairo_scaled_font_destroy(font);
            // A read refused while the glyphs were drawn left some out: the text is not whole.
            return status == noErr && reads.refused() ? kATSUInvalidFontErr : status;
        });
}

OSStatus ATSUGetUnjustifiedBounds(ATSUTextLayout layout, UniCharArrayOffset lineStart, UniCharCount lineLength,
                                  ATSUTextMeasurement* textBefore, ATSUTextMeasurement* textAfter,
                                  ATSUTextMeasurement* ascent, ATSUTextMeasurement* descent) {
    if (layout == nullptr)
        return kATSUInvalidTextLayoutErr;
    if (!rangeValid(layout, lineStart, lineLength))
        return kATSUInvalidTextRangeErr;
    return withWholeFace(
        layout->style, [&](const FontFace& face, const FontFileUse& reads) -> std::optional<OSStatus> {
            const ShapedRun run = shape(*layout, face, lineStart, lineLength);
            if (reads.refused())
                return std::nullopt;
            const VerticalMetrics metrics = metricsOf(face, Fix2X(layout->style.size));
            const bool ignoreLeading = (layout->lineOptions & kATSLineIgnoreFontLeading) != 0;
            if (textBefore != nullptr)
                *textBefore = 0;
            if (textAfter != nullptr)
                *textAfter = X2Fix(run.advance);
            if (ascent != nullptr)
                *ascent = X2Fix(metrics.ascent);
            if (descent != nullptr)
                *descent = X2Fix(metrics.descent + (ignoreLeading ? 0.0 : metrics.leading));
            return noErr;
        });
}

OSStatus ATSUMeasureTextImage(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength,
                              ATSUTextMeasurement x, ATSUTextMeasurement y, Rect* textImageRect) {
    if (layout == nullptr)
        return kATSUInvalidTextLayoutErr;
    if (textImageRect == nullptr)
        return paramErr;
    if (!rangeValid(layout, lineOffset, lineLength))
        return kATSUInvalidTextRangeErr;
    return withWholeFace(
        layout->style, [&](FontFace& face, const FontFileUse& reads) -> std::optional<OSStatus> {
            const ShapedRun run = shape(*layout, face, lineOffset, lineLength);
            const std::optional<InkExtent> ink = inkExtentOf(face, run, Fix2X(layout->style.size));
            if (reads.refused())
                return std::nullopt;
            const double ox = Fix2X(x);
            const double oy = Fix2X(y);
            const InkExtent box = ink.value_or(InkExtent{});
            SetRect(textImageRect, static_cast<SInt16>(std::floor(ox + box.left)),
                    static_cast<SInt16>(std::floor(oy + box.top)),
                    static_cast<SInt16>(std::ceil(ox + box.right)),
                    static_cast<SInt16>(std::ceil(oy + box.bottom)));
            return noErr;
        });
}

OSStatus ATSUFONDtoFontID(FMFontFamily family, Style style, ATSUFontID* font) {
    if (font == nullptr)
        return paramErr;
    if (fontFamilyOfNumber(family).empty()) {
        *font = kATSUInvalidFontID;
        return kATSUInvalidFontErr;
    }
    *font = fontIDOf(family, style);
    return noErr;
}

OSStatus ATSUFindFontFromName(const void* name, ByteCount nameLength, FontNameCode, FontPlatformCode, FontScriptCode,
                              FontLanguageCode, ATSUFontID* font) {
    if (font == nullptr || (name == nullptr && nameLength > 0))
        return paramErr;
    const std::optional<FMFontFamily> family = fontFamilyNumberOfName(
        nameLength == 0 ? std::string() : std::string(static_cast<const char*>(name), static_cast<std::size_t>(nameLength)));
    *font = family ? fontIDOf(*family, 0) : kATSUInvalidFontID;
    return family ? noErr : kATSUInvalidFontErr;
}
