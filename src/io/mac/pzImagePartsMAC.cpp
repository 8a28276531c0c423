// The Mac branch's picture sources and bitmap; the Windows plug-in links its own.
#include "io/pzImageParts.h"

#include "io/mac/pzBitmapMAC.h"
#include "io/mac/pzReadClipboardMAC.h"
#include "io/mac/pzReadFileMAC.h"
#include "io/mac/pzReadResourceMAC.h"
#include "io/pzExternal.h"

std::unique_ptr<pzReadExternal> pzMakePlatformSource(std::int16_t kind) {
    switch (kind) {
    case pzExternal::kClipboard: return std::make_unique<pzReadClipboardMAC>();
    case pzExternal::kResource: return std::make_unique<pzReadResourceMAC>();
    case pzExternal::kFile: return std::make_unique<pzReadFileMAC>();
    default: return nullptr;
    }
}

std::unique_ptr<pzBitmap> pzMakePlatformBitmap() { return std::make_unique<pzBitmapMAC>(); }
