#pragma once

#include "drawing/pzOutput.h"

#include <memory>
#include <string>
#include <vector>

class pzDevice_OLD;
class pzUserSettings;
class pzWriteExternal;
class pzWriteFile;

// The steps every platform's output object takes with its devices: output calls become
// targets on devices, set-up makes sure the default device exists, writing draws the layers
// on each device in turn, and the streams of all devices are handed out in device order.
// A platform says which device makes which format (makeDevice), may route a format to a
// device of its own (getTargetDevice) and writes the PDF document texts (setPDFTexts). The files
// the devices save wait beside their places in the request's saved files (its settings say
// where), until the drawing gives the request's files their names together.
class pzOutputDevices : public pzOutput {
public:
    ~pzOutputDevices() override;
    pzOutputDevices(const pzOutputDevices&) = delete;
    pzOutputDevices& operator=(const pzOutputDevices&) = delete;

    void setUp(const pzDrawingSpecs* specs) override;
    void reset() override;
    void write(pzLayerManager* layers) override;
    void assign(pzAssign* call) override;
    std::int32_t getNumOfStreams() const override;
    const pzWriteStreamMAC* getNthStream(std::int32_t n) const override;
    void dump(std::int16_t depth, const std::wstring& path) const override;

    static std::int16_t getTargetID(const pzAssign* call);
    static std::int16_t getFormatID(const pzAssign* call);
    static void assignClipboard(pzWriteExternal* target, std::int16_t formatID);
    // Name, flag, format and quality; a Mac file sink also takes its type and creator codes.
    static void assignFile(pzWriteFile* target, std::int16_t formatID, const pzAssign* call);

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

protected:
    // className is the first part of every error location; it must outlive the output.
    pzOutputDevices(const wchar_t* className, const pzUserSettings* settings);

    // A new device for a format: kSVG, kSWF, or any other id for the platform's own devices.
    virtual std::unique_ptr<pzDevice_OLD> makeDevice(std::int16_t formatID) = 0;
    // Whether some device of this output makes the format; output calls of other formats
    // are accepted and ignored. Every format but EMF, unless a platform says otherwise.
    virtual bool makesFormat(std::int16_t formatID) const;
    // The device that takes the target of an output call of this format, created when
    // needed; null when the output has taken an error.
    virtual pzDevice_OLD* getTargetDevice(std::int16_t formatID);
    // Title, subject, author, creator and keywords of a PDF call, on the device that makes PDF.
    virtual void setPDFTexts(pzDevice_OLD& device, const pzAssign* call) = 0;

    const pzUserSettings* getUserSettings() const { return mUserSettings; }
    std::wstring at(const wchar_t* suffix) const { return std::wstring(mClassName) + suffix; }
    // Passes the device's error on; true when there was one.
    bool isDeviceError(const pzDevice_OLD& device);

private:
    bool openNthDevice(std::size_t i);
    bool drawOnNthDevice(std::size_t i, pzLayerManager* layers);
    bool closeNthDevice(std::size_t i);
    void abandonNthDevice(std::size_t i);
    void deleteDevices();
    void setDocumentTexts(pzDevice_OLD& device, std::int16_t formatID, const pzAssign* call);

    const wchar_t* mClassName;
    const pzUserSettings* mUserSettings;   // not owned: the request's settings outlive the output
    std::int16_t mDefaultDeviceID;
    std::vector<std::unique_ptr<pzDevice_OLD>> mDevices;   // owned, in order of creation
};
