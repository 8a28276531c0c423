#pragma once

#include "drawing/pzOutput.h"

#include <memory>
#include <vector>

class pzDevice_OLD;
class pzUserSettings;
class pzWriteClipboardMAC;
class pzWriteFileMAC;

// The output of this platform: one shared Quartz device for PDF, bitmaps and the
// clipboard (always present, since it makes the host's picture streams), a new SVG or SWF
// device for each SVG or SWF file, and nothing for EMF files.
class pzOutputMAC : public pzOutput {
public:
    static constexpr const wchar_t* kClassName = L"pzOutputMAC";
    static constexpr bool kUseQuartzForPDFOutput = true;

    explicit pzOutputMAC(const pzUserSettings* settings);
    ~pzOutputMAC() override;
    pzOutputMAC(const pzOutputMAC&) = delete;
    pzOutputMAC& operator=(const pzOutputMAC&) = delete;

    void setUp(const pzDrawingSpecs* specs) override;
    void reset() override;
    void write(pzLayerManager* layers) override;
    void assign(pzAssign* call) override;
    std::int32_t getNumOfStreams() const override;
    const pzWriteStreamMAC* getNthStream(std::int32_t n) const override;
    void dump(std::int16_t depth, const std::wstring& path) const override;

    static std::int16_t getTargetID(const pzAssign* call);
    static std::int16_t getFormatID(const pzAssign* call);
    static void assignClipboard(pzWriteClipboardMAC* target, std::int16_t formatID);
    static void assignFile(pzWriteFileMAC* target, std::int16_t formatID, const pzAssign* call);

    std::int32_t getNumOfDevices() const { return static_cast<std::int32_t>(mDevices.size()); }
    pzDevice_OLD* getNthDevice(std::int32_t n) const;
    pzDevice_OLD* getDevice(std::int16_t id) const;
    pzDevice_OLD* getDefaultDevice() const { return getDevice(mDefaultDeviceID); }
    bool hasDevice(std::int16_t id) const { return getDevice(id) != nullptr; }
    bool hasDefaultDevice() const { return hasDevice(mDefaultDeviceID); }
    pzDevice_OLD* getLastDevice() const;
    bool tooManyTargets();
    void addDevice(std::int16_t formatID);
    void addDefaultDevice();

private:
    bool openNthDevice(std::size_t i);
    bool writeToNthDevice(std::size_t i, pzLayerManager* layers);
    bool closeNthDevice(std::size_t i);
    void deleteDevices();
    // Passes the device's error on; true when there was one.
    bool isDeviceError(const pzDevice_OLD& device);
    void setDocumentTexts(pzDevice_OLD& device, std::int16_t formatID, const pzAssign* call);

    const pzUserSettings* mUserSettings;   // not owned: the request's settings outlive the output
    std::int16_t mDefaultDeviceID;
    std::vector<std::unique_ptr<pzDevice_OLD>> mDevices;   // owned, in order of creation
};
