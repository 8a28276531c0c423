/*
 * Gives each sink its output settings and logs them. Construction and setDefaults both reset the
 * base first and then run applyOwnDefaults, so a new sink and a reset one carry the same values.
 */
#include "io/pzWriteExternal.h"

#include "base/pzLogFile.h"

pzWriteExternal::pzWriteExternal() {
    // Named with its class because virtual calls do not reach derived classes during construction;
    // those set their own fields in their own constructors.
    pzExternal::setDefaults();
    applyOwnDefaults();
}

pzWriteExternal::~pzWriteExternal() = default;

void pzWriteExternal::applyOwnDefaults() {
    mResolution = kDefaultResolution;
    mInterlaceStyle = kInterlaceNone;
    mCompressionMethod = kCompressionPackBits;
    mDepth = kDefaultDepth;
    mCompressionQuality = kDefaultCompressionQuality;
}

void pzWriteExternal::setDefaults() {
    pzExternal::setDefaults();
    applyOwnDefaults();
}

void pzWriteExternal::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteExternal");
    pzLogFile::write("short resolution:         ", mResolution);
    pzLogFile::write("short depth:              ", mDepth);
    pzLogFile::write("short compressionMethod:  ", mCompressionMethod);
    pzLogFile::write("short compressionQuality: ", mCompressionQuality);
    pzLogFile::write("short interlaceStyle:     ", mInterlaceStyle);
    pzExternal::dump(level, scope.getPath());
}
