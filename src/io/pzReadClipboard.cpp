#include "io/pzReadClipboard.h"

#include "base/pzLogFile.h"

pzReadClipboard::pzReadClipboard() = default;

pzReadClipboard::~pzReadClipboard() = default;

std::int16_t pzReadClipboard::getSourceID() const {
    return pzExternal::kClipboard;
}

void pzReadClipboard::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzReadClipboard");
    pzReadExternal::dump(static_cast<std::int16_t>(level - 1), scope.getPath());
}
