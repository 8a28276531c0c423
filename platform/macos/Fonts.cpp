#include "macos/FontFaces.h"
#include "macos/FontFile.h"
#include "macos/FontSynthesis.h"
#include "linux/FontAnswers.h"
#include "linux/FontConfiguration.h"
#include "linux/RecentlyUsedMap.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

constexpr FMFontFamily kFirstInstalledFamily = 256;
// The system families the drawing code names by default stand for the configured family
// when the machine lacks them.
const char* const kMacFallbackNames[] = {"geneva", "osaka", "lucida grande", "helvetica", "monaco"};

struct FontRegistry {
    std::string fallback = "DejaVu Sans";
    std::map<std::string, FMFontFamily> numbers;   // lower-case name -> number
    std::map<FMFontFamily, std::string> names;     // number -> canonical name
    // Names no installed family answers: a default family missing on this machine is asked
    // for by every text, and each miss would list all installed fonts again. Scripts name
    // families without end, so only the most recently asked are kept, as many as the answers
    // kept for the next process; a name that left is looked up again and still missing.
    // (The installed families' numbers above stay: the fonts, not the scripts, bound them.)
    RecentlyUsedMap<std::string, bool> missing{kMostFontAnswersKept};   // only the keys count
    // The configuration's generation the names above were looked up under: a font installed or
    // removed since may change what any of them stands for.
    std::uint64_t generation = 0;
};

FontRegistry& registry() {
    static FontRegistry fonts;
    return fonts;
}

// The registry as the font list stood at the request's start: names looked up under an earlier
// configuration are looked up again. A number handed out stays its family's.
FontRegistry& currentRegistry() {
    FontRegistry& fonts = registry();
    if (FontNamesMoved(fonts.generation)) {
        fonts.numbers.clear();
        fonts.missing.clear();
    }
    return fonts;
}

// The number of the installed family, the one it had before if any.
FMFontFamily numberOfFamily(FontRegistry& fonts, const std::string& family) {
    for (const auto& [number, name] : fonts.names)
        if (name == family)
            return number;
    const auto number = static_cast<FMFontFamily>(kFirstInstalledFamily + static_cast<int>(fonts.names.size()));
    fonts.names.emplace(number, family);
    return number;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string fromPascal(ConstStr255Param name) {
    return name == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

// The font's family of that name (any case), spelt as the font spells it; nothing when it has none.
std::optional<std::string> familyOfFont(FcPattern* font, const std::string& name) {
    FcChar8* family = nullptr;
    for (int k = 0; FcPatternGetString(font, FC_FAMILY, k, &family) == FcResultMatch; ++k)
        if (lowered(reinterpret_cast<const char*>(family)) == lowered(name))
            return std::string(reinterpret_cast<const char*>(family));
    return std::nullopt;
}

// The family's name as fontconfig lists it; nothing when no installed font has that family.
std::optional<std::string> listedFamily(const std::string& name) {
    const FontList found = ListInstalledFonts(name, {FC_FAMILY});
    std::optional<std::string> canonical;
    for (int i = 0; i < found->nfont && !canonical; ++i)
        canonical = familyOfFont(found->fonts[i], name);
    return canonical;
}

// Whether a kept answer that a name stands for no family is taken at its word.
enum class KeptMissing { kTrusted, kAskedAgain };

// The family's name as the installed fonts give it; nothing when none has that family.
std::optional<std::string> installedFamily(const std::string& name, KeptMissing missing = KeptMissing::kTrusted) {
    if (name.empty())
        return std::nullopt;
    const std::string question = "family:" + name;
    const std::optional<std::string> known = RecalledFontAnswer(question);
    if (known && !known->empty())
        return known;
    if (known && missing == KeptMissing::kTrusted)
        return std::nullopt;   // a family's name is never empty
    std::optional<std::string> canonical = listedFamily(name);
    RememberFontAnswer(question, canonical.value_or(std::string()));
    return canonical;
}

bool isMacFallbackName(const std::string& name) {
    const std::string key = lowered(name);
    return std::any_of(std::begin(kMacFallbackNames), std::end(kMacFallbackNames),
                       [&](const char* fallback) { return key == fallback; });
}

// The installed family a name stands for, the configured family for a system family of the
// drawing code's defaults that the machine lacks. A kept answer that the configured family
// itself is missing is asked again: the system font bears its name, and a text naming it would
// find no family and fail. Any other name kept as missing stays so: its text is drawn in the
// default family, and asking again would load fontconfig for every request that names a family
// the machine lacks.
std::optional<std::string> resolvedFamily(const std::string& name) {
    const std::string& fallback = registry().fallback;
    const KeptMissing missing = lowered(name) == lowered(fallback) ? KeptMissing::kAskedAgain : KeptMissing::kTrusted;
    std::optional<std::string> canonical = installedFamily(name, missing);
    if (!canonical && isMacFallbackName(name))
        canonical = installedFamily(fallback);
    return canonical;
}

bool isRegisteredFamily(const std::string& family) {
    const auto& names = registry().names;
    return std::any_of(names.begin(), names.end(), [&](const auto& entry) { return entry.second == family; });
}

// Kept answers gave `stale` for a family fontconfig does not list (asked for its face, it answered
// one of another family): they are forgotten, and each name that stood for it is looked up again.
// A name that now stands for no family stands for the configured family, as a missing family's
// text does. Answers the family the request stands for now; nothing when no name stood for
// `stale` or none stands for another family now.
std::optional<std::string> correctedFamily(const std::string& stale) {
    FontRegistry& fonts = registry();
    if (!isRegisteredFamily(stale) || listedFamily(stale))
        return std::nullopt;
    ForgetFontAnswersGiving(stale);
    std::optional<std::string> corrected;
    for (const auto& [key, number] : fonts.numbers) {
        std::string& name = fonts.names[number];
        if (name != stale)
            continue;
        name = resolvedFamily(key).value_or(fonts.fallback);
        if (!corrected && name != stale)
            corrected = name;
    }
    return corrected;
}

// The face fontconfig matches for the request, asked of fontconfig itself: of whatever kind the
// configuration lists, a bitmap font among them where it accepts them.
FcPattern* matchedPattern(const FontFaceRequest& request) {
    FcConfig* const config = FontConfiguration();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (request.condensed != request.extended)
        FcPatternAddInteger(pattern, FC_WIDTH, request.condensed ? FC_WIDTH_CONDENSED : FC_WIDTH_EXPANDED);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match != nullptr)
        TakeOutBitmapScale(match);
    return match;
}

// The match as a line: everything but the character set and languages, which are long and
// which nothing that opens the face reads.
void rememberMatch(const std::string& question, FcPattern* match) {
    FcPattern* kept = FcPatternDuplicate(match);
    FcPatternDel(kept, FC_CHARSET);
    FcPatternDel(kept, FC_LANG);
    if (FcChar8* line = FcNameUnparse(kept)) {
        RememberFontAnswer(question, reinterpret_cast<const char*>(line));
        FcStrFree(line);
    }
    FcPatternDestroy(kept);
}

std::string matchQuestion(const FontFaceRequest& request) {
    std::string question = "match:";
    for (const bool flag : {request.bold, request.italic, request.condensed, request.extended})
        question += flag ? '1' : '0';
    return question + ":" + request.family;
}

// The match kept for the question, through fontconfig's own name syntax, which needs no
// configuration; null when none is kept or it does not parse.
FcPattern* recalledMatch(const std::string& question) {
    const std::optional<std::string> known = RecalledFontAnswer(question);
    return known ? FcNameParse(reinterpret_cast<const FcChar8*>(known->c_str())) : nullptr;
}

// The face of the match's file, opened once here, before anything reads the file: a kept answer
// may name anything, and every later reader of the face takes it from what was opened here.
std::shared_ptr<FontFileFace> faceFileOf(FcPattern* match) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    return FontFileFace::open(reinterpret_cast<const char*>(file), index);
}

bool openedAndDestroyed(FcPattern* match, const FontMatchOpener& open) {
    const std::shared_ptr<FontFileFace> file = faceFileOf(match);
    const bool opened = file != nullptr && open(match, file);
    FcPatternDestroy(match);
    return opened;
}

void copyToPascal(const std::string& text, Str255 name) {
    const std::size_t length = std::min<std::size_t>(text.size(), 255);
    name[0] = static_cast<unsigned char>(length);
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), name + 1);
}

}  // namespace

std::string fontFamilyOfNumber(FMFontFamily family) {
    if (family == systemFont || family == applFont)
        return registry().fallback;
    const auto found = registry().names.find(family);
    return found == registry().names.end() ? std::string() : found->second;
}

std::string fontFallbackFamily() {
    const std::string& fallback = registry().fallback;
    return installedFamily(fallback).value_or(fallback);
}

std::optional<FMFontFamily> fontFamilyNumberOfName(const std::string& name) {
    FontRegistry& fonts = currentRegistry();
    const std::string key = lowered(name);
    if (key == "systemfont")
        return systemFont;
    if (key == "applfont")
        return applFont;
    const auto known = fonts.numbers.find(key);
    if (known != fonts.numbers.end())
        return known->second;
    if (fonts.missing.find(key) != nullptr)
        return std::nullopt;
    std::optional<std::string> canonical = resolvedFamily(name);
    if (!canonical) {
        if (key.size() <= kLongestFontQuestionKept)
            fonts.missing.put(key, true);
        return std::nullopt;
    }
    const FMFontFamily number = numberOfFamily(fonts, *canonical);
    fonts.numbers.emplace(key, number);
    return number;
}

UInt32 fontIDOf(FMFontFamily family, Style style) {
    return (static_cast<UInt32>(family) + 1u) << 2 | (style & 3u);
}

std::optional<FontFaceRequest> fontRequestOfID(UInt32 fontID) {
    if (fontID < 4)
        return std::nullopt;
    const auto family = static_cast<FMFontFamily>((fontID >> 2) - 1u);
    FontFaceRequest request;
    request.family = fontFamilyOfNumber(family);
    if (request.family.empty())
        return std::nullopt;
    request.bold = (fontID & 1u) != 0;
    request.italic = (fontID & 2u) != 0;
    return request;
}

bool openFontMatch(const FontFaceRequest& request, const FontMatchOpener& open) {
    const std::string question = matchQuestion(request);
    if (FcPattern* kept = recalledMatch(question); kept != nullptr && openedAndDestroyed(kept, open))
        return true;
    // Not kept, or kept for a face that does not open (its file replaced by one with fewer
    // faces, gone, or no regular file; an index that is no face of it): fontconfig's answer
    // replaces it.
    FcPattern* match = matchedPattern(request);
    if (match == nullptr)
        return false;
    if (!familyOfFont(match, request.family)) {
        if (const std::optional<std::string> corrected = correctedFamily(request.family)) {
            FcPatternDestroy(match);
            FontFaceRequest again = request;
            again.family = *corrected;
            return openFontMatch(again, open);
        }
    }
    rememberMatch(question, match);
    return openedAndDestroyed(match, open);
}

void GetFNum(ConstStr255Param name, SInt16* familyID) {
    if (familyID != nullptr)
        *familyID = fontFamilyNumberOfName(fromPascal(name)).value_or(0);
}

FMFontFamily FMGetFontFamilyFromName(ConstStr255Param name) {
    return fontFamilyNumberOfName(fromPascal(name)).value_or(kInvalidFontFamily);
}

void GetFontName(SInt16 familyID, Str255 name) {
    if (name != nullptr)
        copyToPascal(fontFamilyOfNumber(familyID), name);
}

void SetFontStandInFallbackFamily(const std::string& family) {
    registry().fallback = family;
    registry().numbers.clear();   // fallback names may now resolve to another family
    registry().missing.clear();
}

std::string GetFontStandInFallbackFamily() { return registry().fallback; }

bool AddFontStandInFontFile(const std::string& path) {
    return AddFontFileToConfiguration(path);   // a new generation: the names missing are asked again
}

std::size_t GetFontStandInMissingNamesKept() { return registry().missing.size(); }

std::vector<std::string> GetFontStandInFontFolders() {
    std::vector<std::string> folders;
    FcStrList* list = FcConfigGetFontDirs(FontConfiguration());
    for (FcChar8* folder = FcStrListNext(list); folder != nullptr; folder = FcStrListNext(list))
        folders.emplace_back(reinterpret_cast<const char*>(folder));
    FcStrListDone(list);
    return folders;
}

std::vector<FontStandInFace> GetFontStandInInstalledFaces() {
    std::vector<FontStandInFace> faces;
    const FontList found = ListInstalledFonts("", {FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX});
    for (int i = 0; i < found->nfont; ++i) {
        FcChar8* family = nullptr;
        FcChar8* style = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        FontStandInFace face;
        if (FcPatternGetString(found->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch ||
            FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        face.family = reinterpret_cast<const char*>(family);
        face.file = reinterpret_cast<const char*>(file);
        if (FcPatternGetString(found->fonts[i], FC_STYLE, 0, &style) == FcResultMatch)
            face.style = reinterpret_cast<const char*>(style);
        if (FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index) == FcResultMatch)
            face.index = index;
        faces.push_back(face);
    }
    std::sort(faces.begin(), faces.end(), [](const FontStandInFace& a, const FontStandInFace& b) {
        return a.family != b.family ? a.family < b.family : a.style < b.style;
    });
    return faces;
}
