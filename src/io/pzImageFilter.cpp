/*
 * Gives filters a common dump, silent at level 0 or without debugging, which passes the error
 * object a level lower by one.
 */
#include "io/pzImageFilter.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"

pzImageFilter::pzImageFilter() = default;

pzImageFilter::~pzImageFilter() = default;

void pzImageFilter::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzImageFilter");
    if (getError() != nullptr)
        getError()->dump(static_cast<std::int16_t>(level - 1), scope.getPath());
}
