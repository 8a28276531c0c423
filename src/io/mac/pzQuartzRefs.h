#pragma once

// Owning holders of the Quartz stand-in's objects, for the io sources that draw and
// export pictures; each releases its object with the matching call. Include only from
// .cpp files.
#include "macos/CGBitmapContext.h"
#include "macos/CGColorSpace.h"
#include "macos/CGContext.h"
#include "macos/CGDataConsumer.h"
#include "macos/CGDataProvider.h"
#include "macos/CGImage.h"
#include "macos/CGPDFDocument.h"
#include "macos/MacMemory.h"
#include "macos/QDPict.h"
#include "macos/QuickTimeComponents.h"

#include <memory>
#include <type_traits>

namespace pzQuartz {

template <auto Release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const {
        if (object != nullptr)
            Release(object);
    }
};

using Context = std::unique_ptr<CGContext, Releaser<CGContextRelease>>;
using Image = std::unique_ptr<CGImage, Releaser<CGImageRelease>>;
using Provider = std::unique_ptr<CGDataProvider, Releaser<CGDataProviderRelease>>;
using Consumer = std::unique_ptr<CGDataConsumer, Releaser<CGDataConsumerRelease>>;
using PDFDocument = std::unique_ptr<CGPDFDocument, Releaser<CGPDFDocumentRelease>>;
using ColorSpace = std::unique_ptr<std::remove_pointer_t<CGColorSpaceRef>, Releaser<CGColorSpaceRelease>>;
using Picture = std::unique_ptr<QDPict, Releaser<QDPictRelease>>;
using Component = std::unique_ptr<ComponentInstanceRecord, Releaser<CloseComponent>>;

struct HandleReleaser {
    void operator()(char** handle) const { DisposeHandle(handle); }
};
using OwnedHandle = std::unique_ptr<char*, HandleReleaser>;

// A provider over a handle's bytes without a copy; the bytes must outlive it.
inline Provider providerOf(Handle bytes) {
    return Provider(CGDataProviderCreateWithData(nullptr, *bytes,
                                                 static_cast<std::size_t>(GetHandleSize(bytes)), nullptr));
}

} // namespace pzQuartz
