#pragma once

// Starting and stopping the drawing interface. Only version 1 starts; any other version
// is refused with UnsupportedGdiplusVersion, which lets callers meet a failed start.
#include "windows/gdiplus/GdiPlusTypes.h"

#include <cstdint>

namespace Gdiplus {

struct GdiplusStartupInput {
    UINT GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = 0;
    BOOL SuppressExternalCodecs = 0;
};

Status GdiplusStartup(std::uintptr_t* token, const GdiplusStartupInput* input, void* output);
void GdiplusShutdown(std::uintptr_t token);
// Whether a start-up is in force (for checks; the drawing classes work either way).
bool GdiplusIsStarted();

} // namespace Gdiplus
