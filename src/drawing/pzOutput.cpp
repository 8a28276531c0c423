/*
 * Logs the output's own error, if there is one, while debugging is on and depth remains.
 */
#include "drawing/pzOutput.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"

void pzOutput::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    if (const pzError* error = pzErrorOwner::getError())
        error->dump(depth, path);
}
