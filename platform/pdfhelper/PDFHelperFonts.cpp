#include "pdfhelper/PDFHelperFonts.h"

#include "linux/FreeDescriptors.h"
#include "linux/HelperChild.h"
#include "macos/LazyLibrary.h"

#include <fontconfig/fontconfig.h>

namespace {

// The fontconfig calls the helper makes itself; poppler, loaded later, asks fontconfig's current
// configuration, the one loaded here.
struct FontconfigCalls {
    decltype(&FcInit) init = nullptr;
    decltype(&FcConfigGetCurrent) current = nullptr;
    decltype(&FcConfigGetConfigFiles) configurationFiles = nullptr;
    decltype(&FcConfigGetCacheDirs) cacheFolders = nullptr;
    decltype(&FcConfigGetFontDirs) fontFolders = nullptr;
    decltype(&FcStrListNext) next = nullptr;
    decltype(&FcStrListDone) done = nullptr;
};

bool bindFontconfig(void* library, FontconfigCalls& c) {
    return quartzBind(library, "FcInit", c.init) && quartzBind(library, "FcConfigGetCurrent", c.current) &&
           quartzBind(library, "FcConfigGetConfigFiles", c.configurationFiles) &&
           quartzBind(library, "FcConfigGetCacheDirs", c.cacheFolders) &&
           quartzBind(library, "FcConfigGetFontDirs", c.fontFolders) &&
           quartzBind(library, "FcStrListNext", c.next) && quartzBind(library, "FcStrListDone", c.done);
}

// The room left free before fontconfig reads its configuration, whose XML reader follows some
// failed allocations with a write through the null pointer (as the plug-in's own load allows for).
constexpr AddressSpaceRoom kConfigurationRoom{std::size_t{8} << 20, std::size_t{2} << 20};

// Adds the list's paths, and lets it go; false where fontconfig had no memory for the list.
bool addPaths(const FontconfigCalls& c, FcStrList* list, std::vector<std::string>& paths) {
    if (list == nullptr)
        return false;
    while (const FcChar8* path = c.next(list))
        paths.emplace_back(reinterpret_cast<const char*>(path));
    c.done(list);
    return true;
}

} // namespace

PDFOutcome LoadPDFHelperFonts(std::vector<std::string>& readable, std::vector<std::string>& fontFolders) {
    // Counted before anything is loaded, so that what the load takes is not counted against it.
    if (DescriptorsAreShort())
        return PDFOutcome::kNoRenderer;
    bool outOfMemory = false;
    const FontconfigCalls* c =
        quartzLoadCalls(PZ_FONTCONFIG_LIBRARY, bindFontconfig, &outOfMemory, kConfigurationRoom);
    if (c == nullptr)
        return outOfMemory ? PDFOutcome::kOutOfMemory : PDFOutcome::kNoRenderer;
    FcConfig* config = c->init() == FcTrue ? c->current() : nullptr;
    const bool listed = config != nullptr && addPaths(*c, c->configurationFiles(config), readable) &&
                        addPaths(*c, c->cacheFolders(config), readable) &&
                        addPaths(*c, c->fontFolders(config), fontFolders);
    if (!listed || HelperAllocationFailed())
        return PDFOutcome::kOutOfMemory;
    readable.insert(readable.end(), fontFolders.begin(), fontFolders.end());
    return PDFOutcome::kDone;
}
