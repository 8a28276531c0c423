#pragma once

#include "script/pzScriptTargets.h"

// What the script reader asks about fonts, files, the clipboard, built-in pictures and
// gradients, answered by the parts of the system that own them.
class pzScriptChecksMAC : public pzScriptChecks {
public:
    bool isFontAvailable(const std::wstring& name) const override;
    bool doesFileExist(const std::wstring& path) const override;
    std::int32_t verifyFileName(const std::wstring& path) const override;
    bool hasClipboardPicture() const override;
    bool verifyPictureIndex(std::int16_t index) const override;
    bool verifyGradient(const std::vector<float>& values, std::int32_t* info) const override;
};
