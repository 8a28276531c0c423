/*
 * Names the stream as the target kind and logs the picture's size.
 */
#include "io/pzWriteStream.h"

#include "base/pzLogFile.h"

pzWriteStream::pzWriteStream() = default;

pzWriteStream::~pzWriteStream() = default;

std::int16_t pzWriteStream::getTargetID() const {
    return pzExternal::kStream;
}

void pzWriteStream::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteStream");
    pzLogFile::write("float width,height: ", mWidth, mHeight);
    // Skips pzWriteExternal, so the log shows no resolution, depth or compression here.
    pzExternal::dump(level, scope.getPath());
}
