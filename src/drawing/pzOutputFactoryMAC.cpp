/*
 * Binds the platform-neutral factory function to the Mac output class.
 */
#include "drawing/pzOutputFactory.h"

#include "drawing/pzOutputMAC.h"

std::unique_ptr<pzOutput> pzCreateOutput(const pzUserSettings* settings) {
    return std::make_unique<pzOutputMAC>(settings);
}
