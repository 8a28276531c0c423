// The Windows branch's picture sources and bitmap: what an image reads and keeps, the GDI+
// device draws.
#include "io/pzImageParts.h"

#include "io/pzExternal.h"
#include "windows/io/pzBitmapGDIPlus.h"
#include "windows/io/pzReadClipboardWIN.h"
#include "windows/io/pzReadFileWIN.h"
#include "windows/io/pzReadResourceWIN.h"

std::unique_ptr<pzReadExternal> pzMakePlatformSource(std::int16_t kind) {
    switch (kind) {
    case pzExternal::kClipboard: return std::make_unique<pzReadClipboardWIN>();
    case pzExternal::kResource: return std::make_unique<pzReadResourceWIN>();
    case pzExternal::kFile: return std::make_unique<pzReadFileWIN>();
    default: return nullptr;
    }
}

std::unique_ptr<pzBitmap> pzMakePlatformBitmap() { return std::make_unique<pzBitmapGDIPlus>(); }
