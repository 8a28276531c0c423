/*
 * Picks the device class for a format and fills in the PDF document texts; the base class calls
 * both steps while it turns output calls into targets.
 */
#include "drawing/pzOutputMAC.h"

#include "base/pzLogFile.h"
#include "devices/quartz/pzDeviceQuartz_OLD.h"
#include "devices/svg/pzDeviceSVG_OLD.h"
#include "devices/swf/pzDeviceSWF_OLD.h"
#include "io/pzImageOLD.h"
#include "script/pzAssign.h"

pzOutputMAC::pzOutputMAC(const pzUserSettings* settings) : pzOutputDevices(kClassName, settings) {}

pzOutputMAC::~pzOutputMAC() = default;

std::unique_ptr<pzDevice_OLD> pzOutputMAC::makeDevice(std::int16_t formatID) {
    if (formatID == pzImageOLD::kSVG)
        return std::make_unique<pzDeviceSVG_OLD>(getUserSettings());
    if (formatID == pzImageOLD::kSWF)
        return std::make_unique<pzDeviceSWF_OLD>(getUserSettings());
    // Every id but SVG and SWF ends here, including the kUnknown that addDefaultDevice passes.
    pzLogFile::write("devices.push_back(new pzDeviceQuartz_OLD(userSettingsRef): ");
    return std::make_unique<pzDeviceQuartz_OLD>(getUserSettings());
}

void pzOutputMAC::setPDFTexts(pzDevice_OLD& device, const pzAssign* call) {
    // The cast is unchecked, so the default device, which receives the PDF calls, must be the
    // Quartz one.
    auto& quartz = static_cast<pzDeviceQuartz_OLD&>(device);
    // Arguments 0 to 2 are the name, flag and creator that assignFile reads.
    quartz.setTitle(call->getString(3));
    quartz.setSubject(call->getString(4));
    quartz.setAuthor(call->getString(5));
    quartz.setCreator(call->getString(6));
    quartz.setKeywords(call->getString(7));
}
