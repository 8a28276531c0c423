#pragma once

#include "drawing/pzOutputDevices.h"

// The output of this platform: one shared Quartz device for PDF, bitmaps and the
// clipboard (always present, since it makes the host's picture streams), a new SVG or SWF
// device for each SVG or SWF file, and nothing for EMF files.
class pzOutputMAC : public pzOutputDevices {
public:
    static constexpr const wchar_t* kClassName = L"pzOutputMAC";
    static constexpr bool kUseQuartzForPDFOutput = true;

    explicit pzOutputMAC(const pzUserSettings* settings);
    ~pzOutputMAC() override;
    pzOutputMAC(const pzOutputMAC&) = delete;
    pzOutputMAC& operator=(const pzOutputMAC&) = delete;

protected:
    std::unique_ptr<pzDevice_OLD> makeDevice(std::int16_t formatID) override;
    // All PDF files share the Quartz device, so a later PDF call overwrites the texts of an
    // earlier one.
    void setPDFTexts(pzDevice_OLD& device, const pzAssign* call) override;
};
