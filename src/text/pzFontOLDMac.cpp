// The platform half of pzFontOLD: name lookup through the Font Manager, metrics and line
// widths through ATSUI.
#include "text/pzFontOLD.h"

#include "errors/pzError.h"
#include "values/pzStringOLD.h"

#include "macos/ATSUnicode.h"
#include "macos/CFString.h"
#include "macos/Fonts.h"
#include "macos/StringCompare.h"

#include <vector>

namespace {
constexpr std::int16_t kNoDetail = 0;
// Line layout without the font's leading below the last line: widths and heights of one
// line are then those of its glyphs' advance and the ascent and descent.
constexpr ATSLineLayoutOptions kMeasureLayoutOptions = kATSLineIgnoreFontLeading;

std::int16_t statusDetail(OSStatus status) {
    return static_cast<std::int16_t>(status < -32768 ? -32768 : (status > 32767 ? 32767 : status));
}

// Family number of a name in the Font Manager's terms; 0 also for a name not installed,
// as for the system font, which callers tell apart by the name.
FMFontFamily familyOf(const std::wstring& name) {
    if (name == pzFontOLD::kSystemFontName)
        return systemFont;
    if (name == pzFontOLD::kApplicationFontName)
        return applFont;
    Str255 pascalName = {};
    pzStringOLD::toPStr255(name, pascalName);
    SInt16 family = 0;
    GetFNum(pascalName, &family);
    return family;
}

// RAII holders of the two ATSUI objects one measurement makes.
struct StyleHolder {
    ATSUStyle style = nullptr;
    ~StyleHolder() {
        if (style != nullptr)
            ATSUDisposeStyle(style);
    }
};

struct LayoutHolder {
    ATSUTextLayout layout = nullptr;
    ~LayoutHolder() {
        if (layout != nullptr)
            ATSUDisposeTextLayout(layout);
    }
};

// The text as the UTF-16 units that the platform layout takes, through UTF-8 with
// unpaired surrogates and other invalid code points replaced rather than refused.
std::vector<UniChar> toUnits(const std::wstring& text) {
    std::vector<unsigned char> bytes;
    pzStringOLD::convertUTF16ToUTF8(text, bytes, pzStringOLD::kUnicodeLenientConversion);
    CFStringRef string = CFStringCreateWithBytes(kCFAllocatorDefault, bytes.data(), static_cast<CFIndex>(bytes.size()),
                                                 kCFStringEncodingUTF8, false);
    std::vector<UniChar> units;
    if (string == nullptr)
        return units;
    units.resize(static_cast<std::size_t>(CFStringGetLength(string)));
    CFStringGetCharacters(string, CFRange{0, static_cast<CFIndex>(units.size())}, units.data());
    CFRelease(string);
    return units;
}

// Lays the units out as one line in the style and answers its unjustified bounds (left,
// top, right, bottom in whole points); the status of the first failing call, or 0.
OSStatus measureUnicodeString(const std::vector<UniChar>& units, ATSUStyle style, Rect* bounds) {
    if (units.empty() || style == nullptr)
        return paramErr;
    const auto count = static_cast<UniCharCount>(units.size());
    LayoutHolder holder;
    ATSUStyle styles[] = {style};
    OSStatus status = ATSUCreateTextLayoutWithTextPtr(units.data(), 0, count, count, 1, &count, styles, &holder.layout);
    if (status != 0)
        return status;
    ATSLineLayoutOptions options = kMeasureLayoutOptions;
    const ATSUAttributeTag tags[] = {kATSULineLayoutOptionsTag};
    const ByteCount sizes[] = {sizeof(options)};
    const ATSUAttributeValuePtr values[] = {&options};
    status = ATSUSetLayoutControls(holder.layout, 1, tags, sizes, values);
    if (status != 0)
        return status;
    ATSUTextMeasurement before = 0;
    ATSUTextMeasurement after = 0;
    ATSUTextMeasurement ascent = 0;
    ATSUTextMeasurement descent = 0;
    status = ATSUGetUnjustifiedBounds(holder.layout, 0, count, &before, &after, &ascent, &descent);
    if (status != 0)
        return status;
    SetRect(bounds, static_cast<SInt16>(-FixRound(before)), static_cast<SInt16>(-FixRound(ascent)), FixRound(after),
            FixRound(descent));
    Rect image{};
    return ATSUMeasureTextImage(holder.layout, 0, count, 0, 0, &image);
}
} // namespace

bool pzFontOLD::isInstalledFamily(const std::wstring& normalized) {
    if (familyOf(normalized) != 0)
        return true;
    // The system font's own name is installed even where the lookup gives it number 0.
    Str255 pascalName = {};
    pzStringOLD::toPStr255(normalized, pascalName);
    Str255 systemName = {};
    GetFontName(systemFont, systemName);
    return systemName[0] != 0 && EqualString(pascalName, systemName, false, false) != 0;
}

void pzFontOLD::setUpATSUFontIDFromMacFontName() {
    const std::wstring name = pzStringOLD::capitalize(pzStringOLD::toLowercaseAsCopy(mName));
    const FMFontFamily family = familyOf(pzStringOLD::toLowercaseAsCopy(name));
    const bool isStandIn = mName == kSystemFontName || mName == kApplicationFontName;
    ATSUFontID id = kATSUInvalidFontID;
    if ((family != 0 || isStandIn) && ATSUFONDtoFontID(family, 0, &id) != 0)
        id = kATSUInvalidFontID;
    mFontID = id;
}

std::int32_t pzFontOLD::setUpATSUStyle(const ATSURGBAlphaColor* colour, OpaqueATSUStyle** style) {
    if (mFontID == 0)
        setUpATSUFontIDFromMacFontName();
    ATSUStyle made = nullptr;
    OSStatus status = ATSUCreateStyle(&made);
    if (status != 0)
        return status;
    ATSUFontID font = mFontID;
    Fixed size = X2Fix(static_cast<double>(mSize));
    UInt16 vertical = kATSUStronglyHorizontal;
    ATSURGBAlphaColor color = colour != nullptr ? *colour : ATSURGBAlphaColor{0.0f, 0.0f, 0.0f, 1.0f};
    Boolean bold = (mStyle & kBold) != 0;
    Boolean italic = (mStyle & kItalic) != 0;
    Boolean underline = (mStyle & kUnderline) != 0;
    Boolean condensed = (mStyle & kCondensed) != 0;
    Boolean extended = (mStyle & kExtended) != 0;
    const ATSUAttributeTag tags[] = {kATSUFontTag,          kATSUSizeTag,        kATSUVerticalCharacterTag,
                                     kATSURGBAlphaColorTag, kATSUQDBoldfaceTag,  kATSUQDItalicTag,
                                     kATSUQDUnderlineTag,   kATSUQDCondensedTag, kATSUQDExtendedTag};
    const ByteCount sizes[] = {sizeof(font), sizeof(size),      sizeof(vertical),  sizeof(color),   sizeof(bold),
                               sizeof(italic), sizeof(underline), sizeof(condensed), sizeof(extended)};
    const ATSUAttributeValuePtr values[] = {&font, &size, &vertical, &color, &bold, &italic, &underline, &condensed,
                                            &extended};
    status = ATSUSetAttributes(made, 9, tags, sizes, values);
    if (status != 0) {
        ATSUDisposeStyle(made);
        return status;
    }
    *style = made;
    return 0;
}

void pzFontOLD::setUpMetrics() {
    setUpATSUFontIDFromMacFontName();
    if (mFontID == 0) {
        setError(pzError::kATSUError, kNoDetail, location(L"/setUpMetrics/2"));
        return;
    }
    StyleHolder holder;
    const OSStatus status = setUpATSUStyle(nullptr, &holder.style);
    if (status != 0) {
        setError(pzError::kATSUError, statusDetail(status), location(L"/setUpMetrics/3"));
        return;
    }
    const ATSUAttributeTag tags[] = {kATSUAscentTag, kATSUDescentTag, kATSULeadingTag};
    Fixed values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const OSStatus read = ATSUGetAttribute(holder.style, tags[i], sizeof(Fixed), &values[i], nullptr);
        if (read != 0) {
            setError(pzError::kATSUError, statusDetail(read), location(L"/setUpMetrics/4"));
            return;
        }
    }
    storeMetrics(static_cast<float>(Fix2X(values[0])), static_cast<float>(Fix2X(values[1])),
                 static_cast<float>(Fix2X(values[2])));
}

float pzFontOLD::measureWidth(const std::wstring& text) {
    if (mFontID == 0)
        setUpATSUFontIDFromMacFontName();
    if (mFontID == 0) {
        setError(pzError::kATSUError, kNoDetail, location(L"/getWidth/4"));
        return -1.0f;
    }
    StyleHolder holder;
    OSStatus status = setUpATSUStyle(nullptr, &holder.style);
    if (status != 0) {
        setError(pzError::kATSUError, statusDetail(status), location(L"/getWidth/5"));
        return -1.0f;
    }
    Rect bounds{};
    status = measureUnicodeString(toUnits(text), holder.style, &bounds);
    if (status != 0) {
        setError(pzError::kATSUError, statusDetail(status), location(L"/getWidth/6"));
        return -1.0f;
    }
    return static_cast<float>(bounds.right - bounds.left);
}
