// Font families, fonts and single-line text of the drawing-interface stand-in: families
// are what fontconfig lists, faces are drawn by cairo, and the cell is the face's whole line as the
// text's layout measures it, so that a line drawn from its top has its baseline where the layout
// put it.
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/gdiplus/GdiPlusInternal.h"
#include "linux/FontAnswers.h"
#include "linux/FontConfiguration.h"
#include "linux/RecentlyUsedMap.h"
#include "macos/FontFile.h"
#include "macos/FontSynthesis.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

namespace Gdiplus {

namespace {

constexpr const char* kGenericSansSerif = "sans-serif";

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The installed family of that name (any case), as fontconfig spells it; empty if none.
std::string listedFamily(const std::string& wanted) {
    const FontList set = ListInstalledFonts(wanted, {FC_FAMILY});
    std::string found;
    for (int i = 0; i < set->nfont && found.empty(); ++i) {
        FcChar8* name = nullptr;
        for (int k = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, k, &name) == FcResultMatch; ++k)
            if (lower(reinterpret_cast<const char*>(name)) == lower(wanted)) {
                found = reinterpret_cast<const char*>(name);
                break;
            }
    }
    return found;
}

// Every text drawn makes a family by name, and listing the installed fonts costs far more
// than drawing a short label: answers are kept per process, by the name in lower case, for as
// long as the font list stands (a generation of the font configuration, as requests start).
// Scripts name families without end: the most recently asked are kept, as many as the font
// answers of the other stand-in, and a longer name than those answers keep is asked each time.
std::string installedFamily(const std::string& wanted) {
    if (wanted.empty())
        return {};
    static std::mutex guard;
    static std::uint64_t keptFor = 0;
    static RecentlyUsedMap<std::string, std::string> kept(kMostFontAnswersKept);
    const std::lock_guard<std::mutex> lock(guard);
    if (FontNamesMoved(keptFor))
        kept.clear();
    const std::string key = lower(wanted);
    if (const std::string* known = kept.find(key))
        return *known;
    std::string family = listedFamily(wanted);
    if (key.size() <= kLongestFontQuestionKept)
        kept.put(key, family);
    return family;
}

// One face with its metrics in font units, drawn from its file's face, which FreeType reads as
// it needs.
struct Face {
    std::shared_ptr<FontFileFace> file;
    cairo_font_face_t* cairo = nullptr;
    FontSynthesis made;   // what the match makes up: cairo emboldens, the font matrix slants
    double unitsPerEm = 2048;
    double ascent = 0;
    double descent = 0;
    double lineSpacing = 0;
    double underlinePosition = 0;
    double underlineThickness = 0;
    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        if (cairo != nullptr)
            cairo_font_face_destroy(cairo);
    }
};

void readMetrics(const FontFileFace& file, Face& face) {
    // The cell holds the whole line, as this interface's cells do (it knows no leading of its own):
    // its ascent takes in the line's leading, which the layout and every other device put above the
    // first baseline, so that a line drawn from its top has that baseline where they have it.
    const FT_Face ft = file.face();
    const FaceLineMetrics& lines = file.lineMetrics();
    face.unitsPerEm = lines.unitsPerEm;
    face.ascent = lines.ascent + lines.leading();
    face.descent = lines.descent;
    face.lineSpacing = face.ascent + face.descent;
    face.underlinePosition = -ft->underline_position;
    face.underlineThickness = std::max<double>(ft->underline_thickness, face.unitsPerEm / 20.0);
}

// The face fontconfig matches for the family and style; null when its file does not open.
std::unique_ptr<Face> matchedFace(const std::string& family, bool bold, bool italic) {
    FcConfig* const config = FontConfiguration();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return nullptr;
    TakeOutBitmapScale(match);
    auto face = std::make_unique<Face>();
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        face->file = FontFileFace::open(reinterpret_cast<const char*>(file), index);
    }
    // cairo's text takes a face that is no sfnt font through FreeType's character map alone: one that
    // finds no glyph for Unicode text would draw each character as its glyph 0.
    if (face->file && !FT_IS_SFNT(face->file->face()) && !MapsUnicode(face->file->face()))
        face->file.reset();
    if (face->file) {
        readMetrics(*face->file, *face);
        face->cairo = CairoFontFaceOf(match, face->file);
        face->made = FontSynthesisOf(match);
    }
    FcPatternDestroy(match);
    return face->cairo ? std::move(face) : nullptr;
}

// Faces are kept for the life of the process, one per family and style, within the bound on
// their number.
const Face& faceOf(const std::string& family, INT style) {
    static KeptFontFaces<std::tuple<std::string, bool, bool>, Face> faces;
    static const Face none;
    const bool bold = (style & FontStyleBold) != 0, italic = (style & FontStyleItalic) != 0;
    const Face* face =
        faces.face(std::make_tuple(family, bold, italic), [&] { return matchedFace(family, bold, italic); });
    return face != nullptr ? *face : none;
}

std::string narrow(const WCHAR* text) { return detail::utf8Of(text, -1); }

} // namespace

// Families ---------------------------------------------------------------------------------------

FontCollection::~FontCollection() = default;

FontFamily::FontFamily() = default;

FontFamily::FontFamily(const WCHAR* name, const FontCollection*) {
    mName = installedFamily(narrow(name));
    mLastStatus = mName.empty() ? FontFamilyNotFound : Ok;
}

FontFamily::~FontFamily() = default;
FontFamily::FontFamily(const FontFamily& other) = default;
FontFamily& FontFamily::operator=(const FontFamily& other) = default;

const FontFamily* FontFamily::GenericSansSerif() {
    static const FontFamily family = [] {
        FontFamily made;
        made.mName = kGenericSansSerif;
        made.mLastStatus = Ok;
        return made;
    }();
    return &family;
}

Status FontFamily::GetFamilyName(WCHAR name[kFaceSize], std::uint16_t) const {
    if (!name)
        return InvalidParameter;
    name[0] = 0;
    if (mLastStatus != Ok)
        return mLastStatus;
    // The text is UTF-8 from fontconfig; family names are decoded code point by code point.
    std::size_t out = 0;
    for (std::size_t i = 0; i < mName.size() && out + 1 < static_cast<std::size_t>(kFaceSize);) {
        const auto c = static_cast<unsigned char>(mName[i]);
        std::uint32_t code = c;
        std::size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra)
            code = c & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra && i + k < mName.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(mName[i + k]) & 0x3F);
        name[out++] = static_cast<WCHAR>(code);
        i += extra + 1;
    }
    name[out] = 0;
    return Ok;
}

std::uint16_t FontFamily::GetEmHeight(INT style) const {
    return static_cast<std::uint16_t>(faceOf(mName, style).unitsPerEm);
}
std::uint16_t FontFamily::GetCellAscent(INT style) const {
    return static_cast<std::uint16_t>(faceOf(mName, style).ascent);
}
std::uint16_t FontFamily::GetCellDescent(INT style) const {
    return static_cast<std::uint16_t>(faceOf(mName, style).descent);
}
std::uint16_t FontFamily::GetLineSpacing(INT style) const {
    return static_cast<std::uint16_t>(faceOf(mName, style).lineSpacing);
}

INT InstalledFontCollection::GetFamilyCount() const {
    INT count = 0;
    GetFamilies(0, nullptr, &count);
    return count;
}

Status InstalledFontCollection::GetFamilies(INT wanted, FontFamily* families, INT* found) const {
    if (!found)
        return InvalidParameter;
    const FontList set = ListInstalledFonts("", {FC_FAMILY});
    std::set<std::string> names;
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch)
            names.insert(reinterpret_cast<const char*>(name));
    }
    INT n = 0;
    for (const std::string& name : names) {
        if (families && n < wanted) {
            const std::wstring wide(name.begin(), name.end());
            families[n] = FontFamily(wide.c_str());
        }
        ++n;
    }
    *found = families ? std::min(n, wanted) : n;
    return Ok;
}

// Fonts -------------------------------------------------------------------------------------------

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit) {
    if (!family || family->GetLastStatus() != Ok) {
        mLastStatus = family ? family->GetLastStatus() : InvalidParameter;
        return;
    }
    make(*family, emSize, style, unit);
}

Font::Font(const WCHAR* familyName, REAL emSize, INT style, Unit unit, const FontCollection* collection) {
    const FontFamily family(familyName, collection);
    make(family.GetLastStatus() == Ok ? family : *FontFamily::GenericSansSerif(), emSize, style, unit);
}

Font::~Font() = default;

void Font::make(const FontFamily& family, REAL emSize, INT style, Unit unit) {
    if (!(emSize > 0)) {
        mLastStatus = InvalidParameter;
        return;
    }
    mFamily = family;
    mSize = emSize;
    mStyle = style;
    mUnit = unit;
    // The family is one fontconfig lists (or the generic family it matches): a face of it that does
    // not open (its file cut short, gone or unreadable while the list still names it) is a font
    // that cannot be drawn, not a family to stand in for, so its text answers an error rather than
    // being left out.
    mLastStatus = faceOf(family.familyName(), style).cairo ? Ok : GenericError;
}

Status Font::GetFamily(FontFamily* family) const {
    if (!family)
        return InvalidParameter;
    *family = mFamily;
    return mLastStatus;
}

double Font::pixelSize() const {
    switch (mUnit) {
    case UnitPoint: return mSize * 96.0 / 72.0;
    case UnitInch: return mSize * 96.0;
    case UnitMillimeter: return mSize * 96.0 / 25.4;
    case UnitDocument: return mSize * 96.0 / 300.0;
    default: return mSize;
    }
}

double Font::ascentPixels() const {
    const Face& face = faceOf(mFamily.familyName(), mStyle);
    return face.ascent / face.unitsPerEm * pixelSize();
}

double Font::lineSpacingPixels() const {
    const Face& face = faceOf(mFamily.familyName(), mStyle);
    return face.lineSpacing / face.unitsPerEm * pixelSize();
}

REAL Font::GetHeight(REAL) const { return mLastStatus == Ok ? static_cast<REAL>(lineSpacingPixels()) : 0; }

const StringFormat* StringFormat::GenericTypographic() {
    static const StringFormat format(true);
    return &format;
}

const StringFormat* StringFormat::GenericDefault() {
    static const StringFormat format(false);
    return &format;
}

Status StringFormat::SetAlignment(StringAlignment align) {
    mAlign = align;
    return Ok;
}

namespace detail {

namespace {

// The font's face, set on the context; null where it no longer opens (its file cut or gone since
// the font was made): cairo would draw its own default font in its stead.
const Face* setFont(cairo_t* cr, const Font& font) {
    FontFamily family;
    font.GetFamily(&family);
    const Face& face = faceOf(family.familyName(), font.GetStyle());
    if (face.cairo == nullptr)
        return nullptr;
    cairo_matrix_t matrix;
    face.made.fontMatrix(font.pixelSize(), &matrix);
    cairo_set_font_face(cr, face.cairo);
    cairo_set_font_matrix(cr, &matrix);
    return &face;
}

// What reading or drawing the face's glyphs through the context came to: Ok; GenericError where
// the face's file lacks tables its font lists (cut short before the face opened: its glyphs do
// not load, and cairo takes each for one without ink and says nothing) or cairo's font is in
// error; OutOfMemory where cairo ran out of memory.
Status glyphsRead(cairo_t* cr, const Face& face) {
    if (face.file->lacksTables())
        return GenericError;
    const cairo_status_t status = cairo_status(cr) != CAIRO_STATUS_SUCCESS
                                      ? cairo_status(cr)
                                      : cairo_scaled_font_status(cairo_get_scaled_font(cr));
    if (status == CAIRO_STATUS_NO_MEMORY)
        return OutOfMemory;
    return status == CAIRO_STATUS_SUCCESS ? Ok : GenericError;
}

// A text measured in its font: the face it was read from and its advance.
struct Measured {
    const Face* face = nullptr;
    double advance = 0;
    Status status = Ok;
};

// The text measured with every glyph of it read through the scaled font the context draws with
// (its outline, for its extents); GenericError where the font's face no longer opens or a glyph of
// it does not load. The glyphs are read through the scaled font, not the context: a glyph that does
// not load may put the font in error, and a context in error draws nothing more, so that a text done
// again with the face opened anew would be drawn without ink.
Measured measured(cairo_t* cr, const Font& font, const std::string& utf8) {
    const Face* face = setFont(cr, font);
    if (face == nullptr)
        return {nullptr, 0, GenericError};
    cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(scaled, utf8.c_str(), &extents);
    return {face, extents.x_advance, glyphsRead(cr, *face)};
}

} // namespace

// Measuring and drawing read the font's face whole: where a read of its file was refused under them
// (the file written or cut in place as they read it), they are done again with the face opened anew
// from the file as it stands, at most kMostFontFileRetries times; drawing does so only before it has
// drawn anything, having read every glyph first. A face whose glyphs do not load from the file as it
// stands answers an error, as one that does not open does.
std::optional<double> measureAdvance(const Font& font, const std::string& utf8) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    std::optional<double> advance;
    for (int attempt = 0; attempt <= kMostFontFileRetries; ++attempt) {
        const FontFileUse reads;
        const Measured text = measured(cr, font, utf8);
        if (reads.refused())
            continue;
        if (text.status == Ok)
            advance = text.advance;
        break;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return advance;
}

Status showText(cairo_t* cr, const Font& font, const std::string& utf8, double x, double y, bool antialias) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    for (int attempt = 0; attempt <= kMostFontFileRetries; ++attempt) {
        const FontFileUse reads;
        // Every glyph read through the font: what drawing them reads of the file again comes from
        // memory.
        const Measured text = measured(cr, font, utf8);
        if (reads.refused())
            continue;
        if (text.status != Ok)
            return text.status;
        const Face& face = *text.face;
        const double baseline = y + font.ascentPixels();
        cairo_move_to(cr, x, baseline);
        cairo_show_text(cr, utf8.c_str());
        if (font.GetStyle() & FontStyleUnderline) {
            const double scale = font.pixelSize() / face.unitsPerEm;
            cairo_new_path(cr);
            cairo_rectangle(cr, x,
                            baseline + face.underlinePosition * scale - face.underlineThickness * scale / 2,
                            text.advance, face.underlineThickness * scale);
            cairo_fill(cr);
        }
        // A read refused while the glyphs were drawn left some out: the text is not whole.
        return reads.refused() ? GenericError : glyphsRead(cr, face);
    }
    return GenericError;
}

} // namespace detail

} // namespace Gdiplus
