#pragma once

#include "macos/CFString.h"
#include "macos/MacMemory.h"

#include <cstdint>
#include <string>
#include <vector>

// Stand-in for the Scrap Manager over the one in-process clipboard of Clipboard.h: the
// clipboard holds one item with ordered flavours. A scrap flavour type is the clipboard
// type that the table of Clipboard.h pairs with it ("PNGf" is "public.png").
using ScrapRef = struct OpaqueScrapRef*;
using ScrapFlavorType = UInt32;
using ScrapFlavorFlags = UInt32;
using OptionBits = UInt32;
using OSStatus = SInt32;

inline constexpr OptionBits kScrapClearNamedScrap = 1;
inline constexpr ScrapFlavorFlags kScrapFlavorMaskNone = 0;
inline constexpr OSStatus noTypeErr = -102;
inline constexpr OSStatus internalScrapErr = -4988;
inline constexpr OSStatus noScrapErr = -100;

OSStatus GetCurrentScrap(ScrapRef* scrap);
OSStatus GetScrapByName(CFStringRef name, OptionBits options, ScrapRef* scrap);
OSStatus ClearScrap(ScrapRef* scrap);
// noTypeErr when the flavour is not on the clipboard.
OSStatus GetScrapFlavorFlags(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags* flavorFlags);
OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount);
// Copies at most *byteCount bytes and answers the count copied.
OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount, void* destination);
// A flavour put again replaces the former bytes in place.
OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags flags, Size flavorSize,
                        const void* flavorData);
