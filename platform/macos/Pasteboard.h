#pragma once

#include "macos/CFData.h"
#include "macos/CFString.h"

// Stand-in for the Pasteboard over the one in-process clipboard of Clipboard.h. Only the
// general clipboard ("com.apple.pasteboard.clipboard") and item 1 are served.
using OSStatus = SInt32;
using PasteboardItemID = void*;
using PasteboardSyncFlags = UInt32;
using PasteboardFlavorFlags = UInt32;

struct PasteboardObject : CFObject {};
using PasteboardRef = PasteboardObject*;

inline constexpr PasteboardSyncFlags kPasteboardModified = 1;
inline constexpr PasteboardSyncFlags kPasteboardClientIsOwner = 2;
inline constexpr PasteboardFlavorFlags kPasteboardFlavorNoFlags = 0;
inline constexpr OSStatus badPasteboardSyncErr = -25130;
inline constexpr OSStatus badPasteboardItemErr = -25131;
inline constexpr OSStatus duplicatePasteboardFlavorErr = -25134;

// Null name: a private pasteboard, which this stand-in does not offer (paramErr -50).
OSStatus PasteboardCreate(CFStringRef name, PasteboardRef* outPasteboard);
OSStatus PasteboardClear(PasteboardRef pasteboard);
// Answers kPasteboardClientIsOwner after a clear by this process.
PasteboardSyncFlags PasteboardSynchronize(PasteboardRef pasteboard);
// The flavour is added to item 1 after those already there; a flavour type already on the
// item gives duplicatePasteboardFlavorErr.
OSStatus PasteboardPutItemFlavor(PasteboardRef pasteboard, PasteboardItemID item, CFStringRef flavorType,
                                 CFDataRef flavorData, PasteboardFlavorFlags flags);
