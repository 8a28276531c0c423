#include "plugin/pzPluginEntry.h"

#include "drawing/pzPluginPlatform.h"
#include "plugin/pzFMPluginInterface.h"
#include "plugin/pzHostText.h"
#include "plugin/pzPluginGlobals.h"

#include "linux/KeptMemory.h"

namespace {
constexpr std::int16_t kAcceptedAnswer = 51;
constexpr std::int16_t kRefusedAnswer = -1;
constexpr std::uint16_t kLowestVersion = 50;
constexpr std::uint16_t kVersionRange = 205;   // 50..255

void dispatch(fmx::CallBlock* call) {
    switch (call->message) {
    case fmx::kMessageInit: {
        gAppType = static_cast<std::int16_t>(call->param1);
        call->result = Do_PluginInit(static_cast<std::int16_t>(call->apiVersion));
        Do_PluginGetFMApplicationInfo(call->param1, call->param2);
        break;
    }
    case fmx::kMessageShutdown:
        Do_PluginShutdown();
        break;
    case fmx::kMessageGetString:
        Do_PluginGetString(call->param1, 0, static_cast<std::int32_t>(call->param3),
                           reinterpret_cast<std::uint16_t*>(call->result));
        break;
    case fmx::kMessageIdle:
        Do_PluginIdle(call->param1);
        break;
    default:
        break;   // preferences and the rest: nothing to do
    }
}
} // namespace

extern "C" void FMExternCallProc(fmx::CallBlock* call) {
    gFMX_ExternCallPtr = call;
    if (!call)
        return;
    try {
        dispatch(call);
    } catch (...) {
        // Nothing may reach the host; a failed init answers a refusal.
        if (call->message == fmx::kMessageInit)
            call->result = kRefusedAnswer;
    }
}

std::int16_t Do_PluginInit(std::int16_t version) {
    const auto offset = static_cast<std::uint16_t>(static_cast<std::uint16_t>(version) - kLowestVersion);
    if (offset > kVersionRange)
        return kRefusedAnswer;
    if (Startup() == 0 || RegisterExternalFunctions() == 0)
        return kRefusedAnswer;
    return kAcceptedAnswer;
}

// The host calls often while the user works: the working memory kept between requests goes back
// once none of it has been used for a while.
void Do_PluginIdle(unsigned char) { KeptMemoryIdle(); }
void SafeIdle() {}
void SemiSafeIdle(unsigned char) {}
void UnsafeIdle() {}

void Do_PluginShutdown() {
    UnRegisterExternalFunctions();
    Shutdown();
}

std::int32_t Do_PluginGetString(std::uint32_t id, std::uint32_t language, std::int32_t size, std::uint16_t* buffer) {
    return pzPlatformLoadString(id, language, size, buffer);
}

void Do_PluginGetFMApplicationInfo(unsigned char appType, std::uintptr_t versionText) {
    fmx::TextAutoPtr version;
    version->AssignUnicode(reinterpret_cast<const fmx::unichar16*>(versionText));
    Trelvin::pzFMPluginInterface& host = pzHostInfo();
    host.setID(appType);
    host.setFMV(pzTextAutoPtrToWString(version, fmx::Text::kEncoding_Native));
}

// The platform's services first: a plug-in that cannot draw refuses the init.
std::int16_t Startup() {
    if (!pzPlatformStartup())
        return 0;
    return pzCreateGlobals() ? 1 : 0;
}

void Shutdown() {
    pzPlatformShutdown();
    pzDeleteGlobals();
    GiveBackKeptMemory();
}
