#include "pdfhelper/PDFEncryption.h"

#include "macos/LazyLibrary.h"

#include <cpp/poppler-document.h>   // poppler-cpp's; <poppler-document.h> is poppler-glib's

#include <climits>
#include <new>
#include <string>
#include <type_traits>

namespace pdfencryption {
namespace {

// The calls are bound by their C++ names and called as the C++ ABI calls a member function, its
// object first: the plug-in keeps its own C++ library to itself, and the renderer brings its own.
struct PopplerCppCalls {
    decltype(&poppler::document::load_from_raw_data) load = nullptr;
    bool (*isEncrypted)(const poppler::document* document) = nullptr;
    void (*destroy)(poppler::document* document) = nullptr;
};

// The names below are these members' under the C++ ABI, for these types.
static_assert(std::is_same_v<decltype(&poppler::document::load_from_raw_data),
                             poppler::document* (*)(const char*, int, const std::string&, const std::string&)>);
static_assert(std::is_same_v<decltype(&poppler::document::is_encrypted), bool (poppler::document::*)() const>);

bool bindPopplerCpp(void* library, PopplerCppCalls& calls) {
    static const char kLoad[] =
        "_ZN7poppler8document18load_from_raw_dataEPKciRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESA_";
    return quartzBind(library, kLoad, calls.load) &&
           quartzBind(library, "_ZNK7poppler8document12is_encryptedEv", calls.isEncrypted) &&
           quartzBind(library, "_ZN7poppler8documentD1Ev", calls.destroy);
}

} // namespace

bool isEncrypted(const UInt8* bytes, std::size_t size, bool* outOfMemory) {
    const PopplerCppCalls* calls =
        quartzLoadCalls<PopplerCppCalls>(PZ_POPPLER_CPP_LIBRARY, bindPopplerCpp, outOfMemory);
    if (calls == nullptr || bytes == nullptr || size > static_cast<std::size_t>(INT_MAX))
        return true;
    const std::string noPassword;
    poppler::document* document =
        calls->load(reinterpret_cast<const char*>(bytes), static_cast<int>(size), noPassword, noPassword);
    if (document == nullptr)
        return true;
    const bool encrypted = calls->isEncrypted(document);
    calls->destroy(document);
    // The library's operator new took it from the process's heap, where ours gives it back.
    ::operator delete(document);
    return encrypted;
}

} // namespace pdfencryption
