#pragma once

#include "io/mac/pzQuartzRefs.h"

#include <cstdint>
#include <optional>
#include <string>

class pzErrorOwner;

// The exporter's quality for a sink's compression quality of 0..100, or of
// pzWriteExternal::kLossLessQuality (-1), which is lossless.
std::int16_t pzCompressionQualityToCodecQ(std::int16_t quality);

// Checks that the graphics exporters and importers and their image compression are there;
// a failure is set on the owner at className + "/verifyQuickTimeComponents/1" or "/2".
void pzVerifyQuickTimeComponents(pzErrorOwner& owner, const std::wstring& className);

// True when the graphics exporters and importers are of version 6.4 or newer.
bool pzIsQuickTimeVersion64orHigher();

// The error a graphics exporter's failing result stands for: out of memory where the exporter ran
// out of it (told without a platform code, as every want of memory is), else the QuickTime error
// with the result as its platform code.
struct pzExportError {
    std::int16_t code;
    std::optional<std::int16_t> systemCode;
};
pzExportError pzExportErrorOf(std::int32_t result);

// That error, set on the owner at the location.
void pzSetExportError(pzErrorOwner& owner, std::int32_t result, const std::wstring& location);

// A handle data reference to the bytes, which stay the caller's.
pzQuartz::OwnedHandle pzDataReferenceTo(Handle bytes);

// The picture's size from its header, through a graphics importer of the bytes, which stay the
// caller's: noErr, or why it cannot be had (memFullErr where memory ran out).
ComponentResult pzNaturalBoundsOf(Handle bytes, Rect& bounds);
