#pragma once

#include <cstdint>
#include <memory>

class pzBitmap;
class pzReadExternal;

// The picture sources and the bitmap of the platform an image is drawn on: each plug-in
// library (and each test program) links one body of both. Both throw std::bad_alloc when
// memory runs out.

// A new clipboard, built-in picture or file source (pzExternal::kClipboard, kResource,
// kFile); none for any other kind.
std::unique_ptr<pzReadExternal> pzMakePlatformSource(std::int16_t kind);
// A new, empty bitmap of the platform.
std::unique_ptr<pzBitmap> pzMakePlatformBitmap();
