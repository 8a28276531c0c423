#include "drawing/pzOutputDevices.h"

#include "base/pzLogFile.h"
#include "base/pzString.h"
#include "devices/svg/pzDeviceSVG_OLD.h"
#include "errors/pzError.h"
#include "graphics/pzDevice_OLD.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "io/mac/pzWriteFileMAC.h"
#include "io/pzWriteFile.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

namespace {

struct OutputCall {
    std::int32_t function;
    std::int16_t target;
    std::int16_t format;
};

// Which target and picture format each output call asks for.
constexpr OutputCall kOutputCalls[] = {
    {pzFunction::kSaveAsBMPFile, pzExternal::kFile, pzImageOLD::kBMP},
    {pzFunction::kSaveAsEMFFile, pzExternal::kFile, pzImageOLD::kEMF},
    {pzFunction::kSaveAsGIFFile, pzExternal::kFile, pzImageOLD::kGIF},
    {pzFunction::kSaveAsJPGFile, pzExternal::kFile, pzImageOLD::kJPG},
    {pzFunction::kSaveAsPDFFile, pzExternal::kFile, pzImageOLD::kPDF},
    {pzFunction::kSaveAsPCTFile, pzExternal::kFile, pzImageOLD::kPCT},
    {pzFunction::kSaveAsPNGFile, pzExternal::kFile, pzImageOLD::kPNG},
    {pzFunction::kSaveAsSVGFile, pzExternal::kFile, pzImageOLD::kSVG},
    {pzFunction::kSaveAsSWFFile, pzExternal::kFile, pzImageOLD::kSWF},
    {pzFunction::kSaveAsTIFFile, pzExternal::kFile, pzImageOLD::kTIF},
    {pzFunction::kSendToClipboard, pzExternal::kClipboard, pzImageOLD::kUnknown},
};

const OutputCall* findCall(const pzAssign* call) {
    for (const OutputCall& entry : kOutputCalls)
        if (entry.function == call->getFnIndex())
            return &entry;
    return nullptr;
}

// The JPEG quality in steps of 20 for the script's 1 ("min") to 5 ("max").
constexpr std::int16_t kJPEGQualityStep = 20;

} // namespace

pzOutputDevices::pzOutputDevices(const wchar_t* className, const pzUserSettings* settings)
    : mClassName(className), mUserSettings(settings), mDefaultDeviceID(pzDevice_OLD::getDefaultID()) {}

pzOutputDevices::~pzOutputDevices() = default;

// Call tables ------------------------------------------------------------------------------

std::int16_t pzOutputDevices::getTargetID(const pzAssign* call) {
    const OutputCall* entry = findCall(call);
    return entry ? entry->target : pzExternal::kUnknown;
}

std::int16_t pzOutputDevices::getFormatID(const pzAssign* call) {
    if (call->getFnIndex() == pzFunction::kSendToClipboard)
        return call->getShort(0, pzImageOLD::kUnknown);
    const OutputCall* entry = findCall(call);
    return entry ? entry->format : pzImageOLD::kUnknown;
}

// Devices ----------------------------------------------------------------------------------

pzDevice_OLD* pzOutputDevices::getNthDevice(std::int32_t n) const {
    if (n < 0 || n >= getNumOfDevices())
        return nullptr;
    return mDevices[static_cast<std::size_t>(n)].get();
}

pzDevice_OLD* pzOutputDevices::getDevice(std::int16_t id) const {
    for (const auto& device : mDevices)
        if (device->getID() == id)
            return device.get();
    return nullptr;
}

pzDevice_OLD* pzOutputDevices::getLastDevice() const { return mDevices.empty() ? nullptr : mDevices.back().get(); }

void pzOutputDevices::addDevice(std::int16_t formatID) {
    try {
        std::unique_ptr<pzDevice_OLD> device = makeDevice(formatID);
        const bool failed = device->isError();
        if (failed)
            setError(device->getError());
        mDevices.push_back(std::move(device));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/addDevice/1"));
    }
}

void pzOutputDevices::addDefaultDevice() {
    if (!hasDefaultDevice())
        addDevice(pzImageOLD::kUnknown);
}

bool pzOutputDevices::tooManyTargets() {
    std::int32_t targets = 0;
    for (const auto& device : mDevices)
        targets += device->getNumOfTargets();
    if (targets < kMaxNumOfTargets)
        return false;
    setError(pzError::kTooManyTargets, at(L"/tooManyTargets/1"));
    return true;
}

bool pzOutputDevices::isDeviceError(const pzDevice_OLD& device) {
    if (!device.isError())
        return false;
    setError(device.getError());
    return true;
}

// Script calls -------------------------------------------------------------------------------

void pzOutputDevices::assign(pzAssign* call) {
    if (tooManyTargets())
        return;
    const std::int16_t targetID = getTargetID(call);
    const std::int16_t formatID = getFormatID(call);
    if (!makesFormat(formatID))
        return;
    pzDevice_OLD* device = getTargetDevice(formatID);
    if (device == nullptr)
        return;
    device->addTarget(targetID);
    if (isDeviceError(*device))
        return;
    pzWriteExternal* target = device->getLastTarget();
    setDocumentTexts(*device, formatID, call);
    if (targetID == pzExternal::kClipboard) {
        assignClipboard(target, formatID);
    } else if (targetID == pzExternal::kFile) {
        auto* file = static_cast<pzWriteFile*>(target);
        assignFile(file, formatID, call);
        file->setSavedFiles(mUserSettings != nullptr ? mUserSettings->getSavedFiles() : nullptr);
    }
}

bool pzOutputDevices::makesFormat(std::int16_t formatID) const { return formatID != pzImageOLD::kEMF; }

// SVG and SWF files get a device each; everything else goes to the default device.
pzDevice_OLD* pzOutputDevices::getTargetDevice(std::int16_t formatID) {
    if (formatID == pzImageOLD::kSVG || formatID == pzImageOLD::kSWF) {
        addDevice(formatID);
        return isError() ? nullptr : getLastDevice();
    }
    addDefaultDevice();
    return isError() ? nullptr : getDefaultDevice();
}

void pzOutputDevices::setDocumentTexts(pzDevice_OLD& device, std::int16_t formatID, const pzAssign* call) {
    if (formatID == pzImageOLD::kSVG) {
        auto& svg = static_cast<pzDeviceSVG_OLD&>(device);
        svg.setTitle(call->getString(3));
        svg.setDescription(call->getString(4));
        svg.setComment(call->getString(5));
    } else if (formatID == pzImageOLD::kPDF) {
        setPDFTexts(device, call);
    }
}

void pzOutputDevices::assignClipboard(pzWriteExternal* target, std::int16_t formatID) {
    target->setFormatID(formatID);
}

void pzOutputDevices::assignFile(pzWriteFile* target, std::int16_t formatID, const pzAssign* call) {
    target->setFileName(call->getString(0));
    target->setFileFlag(call->getShort(1, pzWriteFile::kAddCounter));
    target->setFormatID(formatID);
    if (auto* mac = dynamic_cast<pzWriteFileMAC*>(target)) {
        mac->setFileType(formatID);
        if (call->getNumOfArguments() > 2)
            mac->setFileCreator(call->getString(2));
    }
    // An empty quality keeps the writer's default instead of asking for quality 0.
    if (call->getFnIndex() == pzFunction::kSaveAsJPGFile && call->getNumOfArguments() > 3 && !call->isEmpty(3))
        target->setCompressionQuality(static_cast<std::int16_t>(call->getShort(3) * kJPEGQualityStep));
}

// Set-up and writing ---------------------------------------------------------------------------

void pzOutputDevices::setUp(const pzDrawingSpecs* specs) {
    addDefaultDevice();
    if (isError())
        return;
    for (auto& device : mDevices)
        device->setDrawingSpecs(specs);
}

void pzOutputDevices::deleteDevices() { mDevices.clear(); }

void pzOutputDevices::reset() { deleteDevices(); }

bool pzOutputDevices::openNthDevice(std::size_t i) {
    mDevices[i]->open();
    return !isDeviceError(*mDevices[i]);
}

// False where the drawing failed: in the model (a text that could not be measured), or on the
// device, which keeps its error to itself until it is asked.
bool pzOutputDevices::drawOnNthDevice(std::size_t i, pzLayerManager* layers) {
    layers->draw(mDevices[i].get());
    if (!layers->isError())
        return !isDeviceError(*mDevices[i]);
    setError(layers->getError());
    return false;
}

bool pzOutputDevices::closeNthDevice(std::size_t i) {
    mDevices[i]->close();
    return !isDeviceError(*mDevices[i]);
}

// The device closed in the output's error, which makes none of its files, clipboard contents or
// streams: the failure may be the model's or another device's, and leave this device itself
// without one.
void pzOutputDevices::abandonNthDevice(std::size_t i) {
    pzDevice_OLD& device = *mDevices[i];
    if (!device.isError())
        device.setError(getError());
    device.close();
}

// Every device draws before any of them writes: a picture that failed on one device (a text whose
// face does not open, drawn on the bitmap) is no picture of the script on any other. The files of
// the devices that closed before one failed never take their names: the request's files wait for
// its drawing, which saves none of them where it failed.
void pzOutputDevices::write(pzLayerManager* layers) {
    std::size_t opened = 0;   // each drawn on, until one fails
    while (opened < mDevices.size() && !isError()) {
        if (!openNthDevice(opened))
            break;
        drawOnNthDevice(opened++, layers);
    }
    for (std::size_t i = 0; i < opened; ++i) {
        if (isError())
            abandonNthDevice(i);
        else
            closeNthDevice(i);
    }
}

// Streams --------------------------------------------------------------------------------------

std::int32_t pzOutputDevices::getNumOfStreams() const {
    std::int32_t count = 0;
    for (const auto& device : mDevices)
        count += device->getNumOfStreams();
    return count;
}

const pzWriteStreamMAC* pzOutputDevices::getNthStream(std::int32_t n) const {
    if (n < 0)
        return nullptr;
    for (const auto& device : mDevices) {
        const std::int32_t count = device->getNumOfStreams();
        if (n < count)
            return static_cast<const pzWriteStreamMAC*>(device->getNthStream(n));   // streams of this platform
        n -= count;
    }
    return nullptr;
}

void pzOutputDevices::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, Trelvin::pzString(std::wstring(mClassName)).getString().c_str());
    pzLogFile::write("short defaultDeviceID: ", mDefaultDeviceID);
    pzLogFile::write("Num of devices: ", getNumOfDevices());
    pzLogFile::write("Num of streams: ", getNumOfStreams());
    const auto childDepth = static_cast<std::int16_t>(depth - 1);
    for (const auto& device : mDevices)
        device->dump(childDepth, scope.getPath());
    pzOutput::dump(childDepth, scope.getPath());
}
