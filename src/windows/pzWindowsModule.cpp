#include "windows/pzWindowsModule.h"

#include "drawing/pzPluginTexts.h"
#include "io/mac/pzBuiltInPictures.h"
#include "io/pzReadResource.h"

#include "windows/gdi/WinGdi.h"
#include "windows/user/WinUser.h"

#include <string>
#include <vector>

namespace {

std::wstring threeDigits(int n) {
    std::wstring text = std::to_wstring(n);
    return std::wstring(text.size() < 3 ? 3 - text.size() : 0, L'0') + text;
}

// The built-in pictures and colour patterns, 64 pixels square, under their resource ids.
HBITMAP bitmapResource(unsigned id) {
    const auto n = static_cast<int>(id);
    std::wstring name;
    if (n > pzReadResource::kColorPatternResourceID &&
        n <= pzReadResource::kColorPatternResourceID + pzReadResource::kNumOfColorPatterns)
        name = L"CPAT" + threeDigits(n - pzReadResource::kColorPatternResourceID);
    else if (n > pzReadResource::kPictureResourceID &&
             n <= pzReadResource::kPictureResourceID + pzReadResource::kNumOfPictures)
        name = L"BGRD" + threeDigits(n - pzReadResource::kPictureResourceID);
    std::vector<unsigned char> rgba;
    if (name.empty() || !pzBuiltInPictures::find(name, rgba))
        return nullptr;
    // Premultiplied R, G, B, A to straight B, G, R, A.
    std::vector<unsigned char> bgra(rgba.size());
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (std::size_t j = 0; j < 3; ++j) {
            const unsigned c = rgba[i + 2 - j];
            bgra[i + j] = static_cast<unsigned char>(a == 0 ? 0 : std::min(255u, c * 255u / a));
        }
        bgra[i + 3] = static_cast<unsigned char>(a);
    }
    const auto side = static_cast<int>(pzBuiltInPictures::kSize);
    return CreateBitmapFromPixels(side, side, bgra.data());
}

// The plug-in's texts as the module's string table.
bool stringResource(unsigned id, std::u16string& text) {
    const char16_t* found = pzPluginText(id);
    if (!found)
        return false;
    text = found;
    return true;
}

// The module's handle: an address of this library that nothing else has.
const char kModuleMark = 0;

} // namespace

HINSTANCE__* pzWindowsInstance() {
    static HINSTANCE module = [] {
        auto* handle = reinterpret_cast<HINSTANCE>(const_cast<char*>(&kModuleMark));
        user::host::RegisterModuleResources(handle, {stringResource, bitmapResource});
        return handle;
    }();
    return module;
}
