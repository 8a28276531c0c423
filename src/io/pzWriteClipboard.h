#pragma once

#include "io/pzWriteExternal.h"

// The clipboard sink's platform-neutral part: it only reports its kind.
class pzWriteClipboard : public pzWriteExternal {
public:
    static constexpr const wchar_t* kClassName = L"pzWriteClipboard";

    pzWriteClipboard();
    ~pzWriteClipboard() override;

    std::int16_t getTargetID() const override;   // pzExternal::kClipboard
    void dump(std::int16_t level, const std::wstring& path) const override;
};
