#pragma once

#include "errors/pzError.h"

#include "windows/gdiplus/GdiPlusTypes.h"

#include <cstdint>

// The error code a failing drawing-interface status stands for: out of memory where it found
// none, else the caller's own code for the step. The status stays the error's platform code
// either way ("Out of memory. (3)").
inline std::int16_t pzErrorOfGDIPlusStatus(Gdiplus::Status status, std::int16_t otherwise) {
    return status == Gdiplus::OutOfMemory ? pzError::kOutOfMemory : otherwise;
}
