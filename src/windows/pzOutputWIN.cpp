/*
 * Picks the device that draws each output format and steers PDF requests to a single shared
 * device. Target lookups for PDF go through getPDFDevice, which reuses a device already present or
 * has the base class add one; other lookups stay with the base class. After each adding step the
 * error state is checked before the device list is used.
 */
#include "windows/pzOutputWIN.h"

#include "base/pzLogFile.h"
#include "devices/svg/pzDeviceSVG_OLD.h"
#include "devices/swf/pzDeviceSWF_OLD.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "pdf/pzDevicePDF_OLD.h"
#include "script/pzAssign.h"
#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"

pzOutputWIN::pzOutputWIN(const pzUserSettings* settings) : pzOutputDevices(kClassName, settings) {}

pzOutputWIN::~pzOutputWIN() = default;

std::unique_ptr<pzDevice_OLD> pzOutputWIN::makeDevice(std::int16_t formatID) {
    if (formatID == pzImageOLD::kSVG)
        return std::make_unique<pzDeviceSVG_OLD>(getUserSettings());
    if (formatID == pzImageOLD::kSWF)
        return std::make_unique<pzDeviceSWF_OLD>(getUserSettings());
    if (formatID == pzImageOLD::kPDF) {
        pzLogFile::write("devices.push_back(new pzDevicePDF_OLD(userSettingsRef): ");
        return std::make_unique<pzDevicePDF_OLD>(getUserSettings());
    }
    // Catches each format id not matched above, so a new format draws through GDI+ until it gets
    // its own branch.
    pzLogFile::write("devices.push_back(new pzDeviceGDIPlus_OLD(userSettingsRef): ");
    return std::make_unique<pzDeviceGDIPlus_OLD>(getUserSettings());
}

pzDevice_OLD* pzOutputWIN::getTargetDevice(std::int16_t formatID) {
    if (formatID == pzImageOLD::kPDF)
        return getPDFDevice();
    return pzOutputDevices::getTargetDevice(formatID);
}

pzDevice_OLD* pzOutputWIN::getPDFDevice() {
    if (pzDevice_OLD* device = getDevice(pzDevice_OLD::kPDF))
        return device;
    // Must come before the PDF device is added, to keep the default device first.
    addDefaultDevice();
    if (isError())
        return nullptr;
    addDevice(pzImageOLD::kPDF);
    if (isError())
        return nullptr;
    // Relies on the PDF device being the one just added, so nothing may be added in between. The
    // stream target is attached only here, since later calls return at the lookup above.
    pzDevice_OLD* device = getLastDevice();
    device->addTarget(pzExternal::kStream);
    return isDeviceError(*device) ? nullptr : device;
}

void pzOutputWIN::setPDFTexts(pzDevice_OLD& device, const pzAssign* call) {
    // The cast is unchecked: the caller must pass the PDF device.
    auto& pdf = static_cast<pzDevicePDF_OLD&>(device);
    pdf.setTitle(call->getString(3));
    pdf.setSubject(call->getString(4));
    pdf.setAuthor(call->getString(5));
    pdf.setCreator(call->getString(6));
    pdf.setKeywords(call->getString(7));
}
