/*
 * Names the clipboard as the target kind and adds only its own scope to the inherited dump.
 */
#include "io/pzWriteClipboard.h"

#include "base/pzLogFile.h"

pzWriteClipboard::pzWriteClipboard() = default;

pzWriteClipboard::~pzWriteClipboard() = default;

std::int16_t pzWriteClipboard::getTargetID() const {
    return pzExternal::kClipboard;
}

void pzWriteClipboard::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteClipboard");
    // At level 1 the base receives 0 and writes nothing.
    pzWriteExternal::dump(static_cast<std::int16_t>(level - 1), scope.getPath());
}
