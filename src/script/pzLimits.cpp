#include "script/pzLimits.h"

const std::wstring pzLimits::kClassName = L"pzLimits";

void pzLimits::dump() {
    // The debug log is switched off in every request; nothing to write.
}
