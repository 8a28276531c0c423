#include "macos/FontFaces.h"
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
};

FontRegistry& registry() {
    static FontRegistry fonts;
    return fonts;
}

FcConfig* config() {
    static FcConfig* current = FontConfiguration();
    return current;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string fromPascal(ConstStr255Param name) {
    return name == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

// The family's name as fontconfig lists it; nothing when no installed font has that family.
std::optional<std::string> listedFamily(const std::string& name) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* found = FcFontList(config(), pattern, objects);
    std::optional<std::string> canonical;
    for (int i = 0; found != nullptr && i < found->nfont && !canonical; ++i) {
        FcChar8* family = nullptr;
        for (int k = 0; FcPatternGetString(found->fonts[i], FC_FAMILY, k, &family) == FcResultMatch; ++k) {
            if (lowered(reinterpret_cast<const char*>(family)) == lowered(name)) {
                canonical = reinterpret_cast<const char*>(family);
                break;
            }
        }
    }
    if (found != nullptr)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return canonical;
}

// The family's name as the installed fonts give it; nothing when none has that family.
std::optional<std::string> installedFamily(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    const std::string question = "family:" + name;
    if (std::optional<std::string> known = RecalledFontAnswer(question))
        return known->empty() ? std::nullopt : known;   // a family's name is never empty
    std::optional<std::string> canonical = listedFamily(name);
    RememberFontAnswer(question, canonical.value_or(std::string()));
    return canonical;
}

// The face fontconfig matches for the request, asked of fontconfig itself.
FcPattern* matchedPattern(const FontFaceRequest& request) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (request.condensed != request.extended)
        FcPatternAddInteger(pattern, FC_WIDTH, request.condensed ? FC_WIDTH_CONDENSED : FC_WIDTH_EXPANDED);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config(), pattern, &result);
    FcPatternDestroy(pattern);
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

bool isMacFallbackName(const std::string& name) {
    const std::string key = lowered(name);
    return std::any_of(std::begin(kMacFallbackNames), std::end(kMacFallbackNames),
                       [&](const char* fallback) { return key == fallback; });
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
    FontRegistry& fonts = registry();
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
    std::optional<std::string> canonical = installedFamily(name);
    if (!canonical && isMacFallbackName(name))
        canonical = installedFamily(fonts.fallback);
    if (!canonical) {
        if (key.size() <= kLongestFontQuestionKept)
            fonts.missing.put(key, true);
        return std::nullopt;
    }
    const auto number = static_cast<FMFontFamily>(kFirstInstalledFamily + static_cast<int>(fonts.names.size()));
    fonts.numbers.emplace(key, number);
    fonts.names.emplace(number, *canonical);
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

FcPattern* fontMatchPattern(const FontFaceRequest& request) {
    std::string question = "match:";
    for (const bool flag : {request.bold, request.italic, request.condensed, request.extended})
        question += flag ? '1' : '0';
    question += ":" + request.family;
    // A kept match comes back through fontconfig's own name syntax, which needs no configuration.
    if (std::optional<std::string> known = RecalledFontAnswer(question))
        if (FcPattern* match = FcNameParse(reinterpret_cast<const FcChar8*>(known->c_str())))
            return match;
    FcPattern* match = matchedPattern(request);
    if (match != nullptr)
        rememberMatch(question, match);
    return match;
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
    ForgetFontAnswers();
    registry().missing.clear();   // the new file may bring a family asked for before
    return FcConfigAppFontAddFile(config(), reinterpret_cast<const FcChar8*>(path.c_str())) == FcTrue;
}

std::size_t GetFontStandInMissingNamesKept() { return registry().missing.size(); }

std::vector<std::string> GetFontStandInFontFolders() {
    std::vector<std::string> folders;
    FcStrList* list = FcConfigGetFontDirs(config());
    for (FcChar8* folder = FcStrListNext(list); folder != nullptr; folder = FcStrListNext(list))
        folders.emplace_back(reinterpret_cast<const char*>(folder));
    FcStrListDone(list);
    return folders;
}

std::vector<FontStandInFace> GetFontStandInInstalledFaces() {
    std::vector<FontStandInFace> faces;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, nullptr);
    FcFontSet* found = FcFontList(config(), pattern, objects);
    for (int i = 0; found != nullptr && i < found->nfont; ++i) {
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
    if (found != nullptr)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::sort(faces.begin(), faces.end(), [](const FontStandInFace& a, const FontStandInFace& b) {
        return a.family != b.family ? a.family < b.family : a.style < b.style;
    });
    return faces;
}

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps blocks of its parsed configuration for the life of the process; the
// leak checker of sanitised builds is told so rather than reporting them in every program
// that measures text. Its blocks are known by its library's name. The sanitiser runtime
// looks this hook up by its reserved name.
extern "C" const char* __lsan_default_suppressions();  // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\n";
}
#endif
