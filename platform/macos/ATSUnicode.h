#pragma once

#include "macos/FixMath.h"
#include "macos/Fonts.h"
#include "macos/Quickdraw.h"

// Stand-in for ATSUI (Unicode text styles, layouts, measuring and drawing). A font id
// names one face found through fontconfig (see Fonts.h); text is shaped with HarfBuzz over
// FreeType at the style's size and drawn through cairo into the context set on the layout.
// Text space is the context's user space with y upwards at the line origin.
struct OpaqueATSUStyle;
struct OpaqueATSUTextLayout;
using ATSUStyle = OpaqueATSUStyle*;
using ATSUTextLayout = OpaqueATSUTextLayout*;

using OSStatus = SInt32;
using ATSUFontID = UInt32;
using ATSUAttributeTag = UInt32;
using ByteCount = unsigned long;
using ItemCount = unsigned long;
using UniCharArrayOffset = unsigned long;
using UniCharCount = unsigned long;
using ATSUAttributeValuePtr = void*;
using ConstATSUAttributeValuePtr = const void*;
using ATSUTextMeasurement = Fixed;
using ATSStyleRenderingOptions = UInt32;
using ATSLineLayoutOptions = UInt32;
using FontNameCode = UInt32;
using FontPlatformCode = UInt32;
using FontScriptCode = UInt32;
using FontLanguageCode = UInt32;

struct ATSURGBAlphaColor {
    float red;
    float green;
    float blue;
    float alpha;
};

inline constexpr ATSUFontID kATSUInvalidFontID = 0;

// Style attributes (value sizes: font ATSUFontID, size Fixed, vertical character UInt16,
// colour ATSURGBAlphaColor, the five faces one Boolean byte each, rendering options 4 bytes;
// ascent, descent and leading are read-only Fixed values of the font at the size).
inline constexpr ATSUAttributeTag kATSUQDBoldfaceTag = 256;
inline constexpr ATSUAttributeTag kATSUQDItalicTag = 257;
inline constexpr ATSUAttributeTag kATSUQDUnderlineTag = 258;
inline constexpr ATSUAttributeTag kATSUQDCondensedTag = 259;
inline constexpr ATSUAttributeTag kATSUQDExtendedTag = 260;
inline constexpr ATSUAttributeTag kATSUFontTag = 261;
inline constexpr ATSUAttributeTag kATSUSizeTag = 262;
inline constexpr ATSUAttributeTag kATSUVerticalCharacterTag = 265;
inline constexpr ATSUAttributeTag kATSUStyleRenderingOptionsTag = 283;
inline constexpr ATSUAttributeTag kATSUAscentTag = 284;
inline constexpr ATSUAttributeTag kATSUDescentTag = 285;
inline constexpr ATSUAttributeTag kATSULeadingTag = 286;
inline constexpr ATSUAttributeTag kATSURGBAlphaColorTag = 288;
// Layout controls (line layout options 4 bytes; the context a CGContextRef).
inline constexpr ATSUAttributeTag kATSULineLayoutOptionsTag = 7;
inline constexpr ATSUAttributeTag kATSUCGContextTag = 32767;

inline constexpr ATSStyleRenderingOptions kATSStyleNoOptions = 0;
inline constexpr ATSStyleRenderingOptions kATSStyleApplyAntiAliasing = 2;
inline constexpr ATSStyleRenderingOptions kATSStyleNoAntiAliasing = 4;
inline constexpr ATSLineLayoutOptions kATSLineIgnoreFontLeading = 0x00000400;

inline constexpr UInt16 kATSUStronglyHorizontal = 0;

inline constexpr FontNameCode kFontFamilyName = 1;
inline constexpr FontPlatformCode kFontMacintoshPlatform = 1;
inline constexpr FontScriptCode kFontNoScriptCode = 0xFFFFFFFF;
inline constexpr FontLanguageCode kFontNoLanguageCode = 0xFFFFFFFF;

inline constexpr OSStatus paramErr = -50;
inline constexpr OSStatus kATSUInvalidTextLayoutErr = -8790;
inline constexpr OSStatus kATSUInvalidStyleErr = -8791;
inline constexpr OSStatus kATSUInvalidTextRangeErr = -8792;
inline constexpr OSStatus kATSUInvalidFontErr = -8796;
inline constexpr OSStatus kATSUInvalidAttributeValueErr = -8797;
inline constexpr OSStatus kATSUInvalidAttributeSizeErr = -8798;
inline constexpr OSStatus kATSUInvalidAttributeTagErr = -8799;
inline constexpr OSStatus kATSUNotSetErr = -8800;
inline constexpr OSStatus kATSUInvalidFontIDErr = -8802;

// Styles. A new style: no font, 12 points, horizontal, opaque black, plain.
OSStatus ATSUCreateStyle(ATSUStyle* style);
OSStatus ATSUDisposeStyle(ATSUStyle style);
// Sets the attributes in order; the first bad tag, size or value stops with its error
// (kATSUInvalidFontErr for a font id that names no face).
OSStatus ATSUSetAttributes(ATSUStyle style, ItemCount count, const ATSUAttributeTag tags[],
                           const ByteCount sizes[], const ATSUAttributeValuePtr values[]);
// Reads one attribute (also ascent, descent and leading, from the font's tables at the
// size); kATSUNotSetErr for ascent, descent and leading without a font.
OSStatus ATSUGetAttribute(ATSUStyle style, ATSUAttributeTag tag, ByteCount expectedSize,
                          ATSUAttributeValuePtr value, ByteCount* actualSize);

// Layouts: one run of text in one style here (several runs are refused with paramErr). The
// text is not copied: it must outlive the layout.
OSStatus ATSUCreateTextLayoutWithTextPtr(const UniChar* text, UniCharArrayOffset textOffset,
                                         UniCharCount textLength, UniCharCount textTotalLength,
                                         ItemCount numberOfRuns, const UniCharCount runLengths[],
                                         ATSUStyle styles[], ATSUTextLayout* layout);
OSStatus ATSUDisposeTextLayout(ATSUTextLayout layout);
OSStatus ATSUSetLayoutControls(ATSUTextLayout layout, ItemCount count, const ATSUAttributeTag tags[],
                               const ByteCount sizes[], const ATSUAttributeValuePtr values[]);
// Draws the range with its line origin at (x, y) of the layout's context user space;
// paramErr without a context.
OSStatus ATSUDrawText(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength,
                      ATSUTextMeasurement x, ATSUTextMeasurement y);
// The typographic bounds of the range as one line, unjustified: before (the start, 0 here)
// and after (the advance of the shaped run), ascent and descent of the font (leading added
// to the descent unless the layout ignores the font's leading).
OSStatus ATSUGetUnjustifiedBounds(ATSUTextLayout layout, UniCharArrayOffset lineStart, UniCharCount lineLength,
                                  ATSUTextMeasurement* textBefore, ATSUTextMeasurement* textAfter,
                                  ATSUTextMeasurement* ascent, ATSUTextMeasurement* descent);
// The rectangle the glyphs' ink covers with the origin at (x, y), y downwards, whole points.
OSStatus ATSUMeasureTextImage(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength,
                              ATSUTextMeasurement x, ATSUTextMeasurement y, Rect* textImageRect);

// Fonts. The plain face of a family gives the family's id; the style (bold 1, italic 2)
// picks the face fontconfig matches for it.
OSStatus ATSUFONDtoFontID(FMFontFamily family, Style style, ATSUFontID* font);
// The family by its name (MacRoman or UTF-8 bytes); kATSUInvalidFontErr when not installed.
OSStatus ATSUFindFontFromName(const void* name, ByteCount nameLength, FontNameCode code,
                              FontPlatformCode platform, FontScriptCode script, FontLanguageCode language,
                              ATSUFontID* font);
