#pragma once

#include "io/pzReadExternal.h"

// The clipboard source's platform-neutral part: it only reports its kind.
class pzReadClipboard : public pzReadExternal {
public:
    static constexpr const wchar_t* kClassName = L"pzReadClipboard";

    pzReadClipboard();
    ~pzReadClipboard() override;

    std::int16_t getSourceID() const override;   // pzExternal::kClipboard
    void dump(std::int16_t level, const std::wstring& path) const override;
};
