#include "script/pzLocalization.h"

const std::wstring pzLocalization::kClassName = L"pzLocalization";

void pzLocalization::dump() {
    // The debug log is switched off in every request; nothing to write.
}
