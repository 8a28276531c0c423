#pragma once

#include "io/mac/pzQuartzRefs.h"
#include "io/pzReadClipboard.h"

#include <cstdint>

struct CGContext;
class pzBitmap;

// The picture on the clipboard as a source: PDF (page 1), PICT or JPEG, in that order of
// preference. Every size request and drawing reads the clipboard afresh.
class pzReadClipboardMAC : public pzReadClipboard {
public:
    static constexpr const wchar_t* kClassName = L"pzReadClipboardMAC";

    pzReadClipboardMAC();
    ~pzReadClipboardMAC() override;

    std::int32_t getWidth() override;
    std::int32_t getHeight() override;
    void getDimension(std::int32_t* size) override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void draw(CGContext* context, const float* destination);
    virtual void draw(CGContext* context, const float* destination, const float* anchor);
    virtual void copy(const pzBitmap* bitmap);   // no effect

    // True when the flavour of the format (kPDF, kPCT, kJPG) is on the clipboard.
    static bool isFormatID(std::int16_t formatID);
    // True when a picture of a supported kind is on the clipboard.
    static bool verifyType();

    void calculateDimension();
    void calculateDimensionPDF();
    void calculateDimensionPict();
    void calculateDimensionImage();
    void drawPDF(CGContext* context, const float* destination, const float* anchor);
    void drawPict(CGContext* context, const float* destination, const float* anchor);
    void drawImage(CGContext* context, const float* destination, const float* anchor);

private:
    // The flavour's bytes, or none with the error set at the operation's locations 1..6.
    pzQuartz::OwnedHandle readFlavour(std::int16_t formatID, const wchar_t* operation);
};
