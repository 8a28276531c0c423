/*
 * Answers version queries from constants, except the system version, which sits in unlocked
 * process-wide state that a test can replace or empty until it is reset.
 */
#include "macos/Gestalt.h"

#include <optional>

namespace {

constexpr SInt32 kConfiguredSystemVersion = 0x1068;
// QuickTime 7.1.6 in its final stage, the version the picture codec stand-ins stand for.
constexpr SInt32 kConfiguredQuickTimeVersion = 0x07168000;

std::optional<SInt32> gSystemVersion = kConfiguredSystemVersion;

} // namespace

OSErr Gestalt(OSType selector, SInt32* response) {
    if (response == nullptr)
        return gestaltUndefSelectorErr;
    // Answered before gSystemVersion is looked at, so both succeed even while it is empty.
    if (selector == gestaltQuickTime || selector == gestaltCompressionMgr) {
        *response = kConfiguredQuickTimeVersion;
        return noErr;
    }
    // A failed query leaves *response as the caller set it.
    if (selector != gestaltSystemVersion || !gSystemVersion)
        return gestaltUndefSelectorErr;
    *response = *gSystemVersion;
    return noErr;
}

void SetGestaltSystemVersionForTesting(const SInt32* version) {
    // The number is copied, so the caller's variable need not outlive the call.
    gSystemVersion = version != nullptr ? std::optional<SInt32>(*version) : std::nullopt;
}

void ResetGestaltForTesting() {
    gSystemVersion = kConfiguredSystemVersion;
}
