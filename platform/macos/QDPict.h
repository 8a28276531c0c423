#pragma once

#include "macos/CGContext.h"
#include "macos/CGDataProvider.h"

// Stand-in for QuickDraw pictures (PICT) in Quartz. No Linux library draws PICT, so a
// picture is read only for its frame: the size in its header (after the optional 512-byte
// file header), at 72 dots per inch. Drawing answers unimpErr.
struct QDPict;
using QDPictRef = QDPict*;

inline constexpr OSStatus unimpErr = -4;

// Null when the bytes hold no readable picture header or an empty frame.
QDPictRef QDPictCreateWithProvider(CGDataProviderRef provider);
QDPictRef QDPictRetain(QDPictRef picture);
void QDPictRelease(QDPictRef picture);
// The frame, origin (0, 0), in points.
CGRect QDPictGetBounds(QDPictRef picture);
// Draws nothing: answers unimpErr (paramErr without a context or picture).
OSStatus QDPictDrawToCGContext(CGContextRef context, CGRect rect, QDPictRef picture);
