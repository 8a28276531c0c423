#pragma once

#include <memory>

class pzScriptChecks;

// The checks the script reader asks of names, files and the clipboard, as the plug-in
// library this is linked into answers them: each plug-in library (and each test program)
// links exactly one definition. Throws std::bad_alloc when memory runs out.
std::unique_ptr<pzScriptChecks> pzCreateScriptChecks();
