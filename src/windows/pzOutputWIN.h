#pragma once

#include "drawing/pzOutputDevices.h"

// The output of the Windows branch: PDF files come from the system's own PDF writer, one
// device shared by every PDF file, which also hands the host a PDF stream; SVG and SWF files
// get a device each; every other format (EMF included) and the clipboard go to the default
// device, the GDI+ device, which always stands first so that its picture streams lead the
// host's container.
class pzOutputWIN : public pzOutputDevices {
public:
    static constexpr const wchar_t* kClassName = L"pzOutputWIN";
    static constexpr bool kUseQuartzForPDFOutput = false;

    explicit pzOutputWIN(const pzUserSettings* settings);
    ~pzOutputWIN() override;
    pzOutputWIN(const pzOutputWIN&) = delete;
    pzOutputWIN& operator=(const pzOutputWIN&) = delete;

protected:
    std::unique_ptr<pzDevice_OLD> makeDevice(std::int16_t formatID) override;
    // Every format: the default device records EMF as well.
    bool makesFormat(std::int16_t) const override { return true; }
    pzDevice_OLD* getTargetDevice(std::int16_t formatID) override;
    // A later PDF call overwrites the texts of an earlier one, since all PDF files share
    // the one PDF device.
    void setPDFTexts(pzDevice_OLD& device, const pzAssign* call) override;

private:
    // The PDF device, created on the first PDF call behind the default device, with the
    // stream target that gives the host its PDF entry.
    pzDevice_OLD* getPDFDevice();
};
