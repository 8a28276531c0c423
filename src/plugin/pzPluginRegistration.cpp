/*
 * Registers the table's functions with the host, all or none, and takes them back again. A row's
 * id serves both as the host's function id and as the offset to its prototype text. gAppType must
 * be set before registration, since the flags depend on it.
 */
#include "plugin/pzPluginEntry.h"

#include "plugin/pzPluginFunctions.h"
#include "plugin/pzPluginGlobals.h"
#include "plugin/pzPluginStrings.h"

namespace {
// Texts 102, 103 and 104 hold the prototypes of functions 0, 1 and 2.
constexpr std::uint32_t kFirstPrototype = 102;

struct Registration {
    std::uint16_t id;
    std::int16_t minArgs;
    std::int16_t maxArgs;
    fmx::ExtPluginType callback;
};

constexpr Registration kFunctions[] = {
    {0, 1, 1, pzTV_GetVersion},
    {1, 2, 2, pzTV_DrawChart},
    {2, 1, 1, pzTV_GetMouse},
};
} // namespace

std::int16_t RegisterExternalFunctions() {
    const std::uint32_t flags = (gAppType == 3 || gAppType == 4) ? kRegistrationFlags | 1u : kRegistrationFlags;
    std::size_t registered = 0;
    for (const Registration& f : kFunctions) {
        if (RegisterExternalFunction(f.id, f.minArgs, f.maxArgs, flags, f.callback) != 0)
            break;
        ++registered;
    }
    if (registered == std::size(kFunctions))
        return 1;
    // The count equals the index of the row that failed, so the pre-decrement lands on the last
    // row that succeeded: a failure at row 2 takes back id 1, then id 0.
    while (registered > 0)   // undo in reverse order
        UnRegisterExternalFunction(kFunctions[--registered].id);
    return 0;
}

fmx::errcode RegisterExternalFunction(std::uint16_t functionId, std::int16_t minArgs, std::int16_t maxArgs,
                                      std::uint32_t flags, fmx::ExtPluginType callback) {
    fmx::TextAutoPtr name;
    fmx::TextAutoPtr prototype;
    // One text serves twice, cut down for the name and whole for the prototype; function 1 reads
    // text 103 both times.
    Do_GetString(kFirstPrototype + functionId, name, true);
    Do_GetString(kFirstPrototype + functionId, prototype, false);
    return fmx::ExprEnv::RegisterExternalFunction(kPluginID, static_cast<std::int16_t>(functionId), *name,
                                                  *prototype, minArgs, maxArgs, flags, callback);
}

void UnRegisterExternalFunction(std::uint16_t functionId) {
    fmx::ExprEnv::UnRegisterExternalFunction(kPluginID, static_cast<std::int16_t>(functionId));
}

void UnRegisterExternalFunctions() {
    for (const Registration& f : kFunctions)
        UnRegisterExternalFunction(f.id);
}
