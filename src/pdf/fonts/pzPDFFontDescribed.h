#pragma once

#include "pdf/fonts/pzPDFFontABC.h"
#include "pdf/fonts/pzPDFFontDescriptor.h"

#include <string>

namespace Trelvin {

class pzPDFFontEncoding;

// The part shared by the fonts that attach a descriptor (TrueType, Type 1, CID): the
// descriptor itself, the hooks through which the resources number and write it and its
// program, and the dictionary's closing entries that refer to it.
class pzPDFFontDescribed : public pzPDFFontABC {
public:
    bool doAttachFontDescriptor() const override { return true; }
    void setFontDescriptorObjectID(std::int32_t id) override { mFontDescriptor.setObjectID(id); }
    bool hasFontDescriptorData() const override { return mFontDescriptor.hasData(); }
    void getFontDescriptorData(std::string& out) const override { mFontDescriptor.getData(out); }
    bool hasFontFileData() const override { return mFontDescriptor.hasFontFileData(); }
    void getFontFileData(std::string& out) const override { mFontDescriptor.getFontFileData(out); }
    FontSynthesis getMadeUp() const override { return mFontDescriptor.getFontFile().getMadeUp(); }

    const pzPDFFontDescriptor& getFontDescriptor() const { return mFontDescriptor; }

protected:
    pzPDFFontDescribed(std::int32_t subtype, pzPDFFontDescriptor descriptor)
        : pzPDFFontABC(subtype), mFontDescriptor(std::move(descriptor)) {}

    // " /FontDescriptor n 0 R", then /Encoding unless the encoding is empty and /ToUnicode
    // unless its text is.
    void appendDescriptorEncodingAndUnicode(std::string& out, const pzPDFFontEncoding& encoding,
                                            const std::string& mapToUnicode) const;

    bool operator==(const pzPDFFontDescribed& other) const {
        return pzPDFFontABC::operator==(other) && mFontDescriptor == other.mFontDescriptor;
    }

    pzPDFFontDescriptor mFontDescriptor;
};

} // namespace Trelvin
