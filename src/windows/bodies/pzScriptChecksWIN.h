#pragma once

#include "drawing/pzScriptChecksMAC.h"

// What the script reader asks about names in the Windows plug-in: Windows names ("\" read as
// the separator "/", which Windows takes as well, and the drive's ":" kept where the other
// branch reads ":" as a separator), file existence through the system's file attributes, the
// Windows file writer's name rule with the folder a name needs, and the Windows clipboard.
// Fonts, built-in pictures and gradients are answered as in the other branch.
class pzScriptChecksWIN : public pzScriptChecksMAC {
public:
    wchar_t getPathSeparatorReplaced() const override { return L'\\'; }
    bool doesFileExist(const std::wstring& path) const override;
    std::int32_t verifyFileName(const std::wstring& path) const override;
    bool hasClipboardPicture() const override;
};
