#include "macos/Gestalt.h"

#include <optional>

namespace {

constexpr SInt32 kConfiguredSystemVersion = 0x1068;

std::optional<SInt32> gSystemVersion = kConfiguredSystemVersion;

} // namespace

OSErr Gestalt(OSType selector, SInt32* response) {
    if (selector != gestaltSystemVersion || !gSystemVersion || response == nullptr) {
        return gestaltUndefSelectorErr;
    }
    *response = *gSystemVersion;
    return noErr;
}

void SetGestaltSystemVersionForTesting(const SInt32* version) {
    gSystemVersion = version != nullptr ? std::optional<SInt32>(*version) : std::nullopt;
}

void ResetGestaltForTesting() {
    gSystemVersion = kConfiguredSystemVersion;
}
