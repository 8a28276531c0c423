#include "io/pzReadFile.h"

#include "base/pzLogFile.h"
#include "io/pzImageOLD.h"
#include "io/pzWriteFile.h"
#include "values/pzStringOLD.h"

#include <utility>

pzReadFile::pzReadFile() = default;

pzReadFile::~pzReadFile() = default;

std::int16_t pzReadFile::getSourceID() const {
    return pzExternal::kFile;
}

std::wstring pzReadFile::extractExtension(const std::wstring& path) {
    const std::size_t dot = path.rfind(pzWriteFile::kExtensionSeparator);
    if (dot == std::wstring::npos)
        return {};
    std::wstring extension = path.substr(dot + 1);
    pzStringOLD::toLowercase(extension);
    return extension;
}

std::int16_t pzReadFile::formatOfExtension(const std::wstring& extension) {
    static const std::pair<const wchar_t*, std::int16_t> kFormats[] = {
        {L"txt", pzImageOLD::kTXT}, {L"gif", pzImageOLD::kGIF},  {L"jpg", pzImageOLD::kJPG},
        {L"jpeg", pzImageOLD::kJPG}, {L"tif", pzImageOLD::kTIF},  {L"tiff", pzImageOLD::kTIF},
        {L"png", pzImageOLD::kPNG}, {L"bmp", pzImageOLD::kBMP},  {L"pct", pzImageOLD::kPCT},
        {L"pict", pzImageOLD::kPCT}, {L"wmf", pzImageOLD::kEMF},  {L"emf", pzImageOLD::kEMF},
        {L"pdf", pzImageOLD::kPDF}, {L"svg", pzImageOLD::kSVG},  {L"swf", pzImageOLD::kSWF},
        {L"dwg", pzImageOLD::kDWG},
    };
    for (const auto& [name, format] : kFormats) {
        if (extension == name)
            return format;
    }
    return pzImageOLD::kUnknown;
}

bool pzReadFile::exceedsPixelBudget(std::int64_t width, std::int64_t height) {
    // Sides are checked first, so the product of two sides within the budget cannot overflow.
    if (width > kMaxPicturePixels || height > kMaxPicturePixels)
        return true;
    return width * height > kMaxPicturePixels;
}

void pzReadFile::setInfo(const std::wstring& path) {
    setFormatID(formatOfExtension(extractExtension(path)));
    pzReadExternal::setInfo(path);
}

void pzReadFile::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzReadFile");
    pzReadExternal::dump(level, scope.getPath());
}
