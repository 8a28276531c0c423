/*
 * Binds the script reader's checks to their Mac implementation, owned by the caller.
 */
#include "drawing/pzScriptChecksFactory.h"

#include "drawing/pzScriptChecksMAC.h"

std::unique_ptr<pzScriptChecks> pzCreateScriptChecks() { return std::make_unique<pzScriptChecksMAC>(); }
