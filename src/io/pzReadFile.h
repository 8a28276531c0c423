#pragma once

#include "io/pzReadExternal.h"

// The file source's platform-neutral part: it reports kFile and takes the file's format
// from its extension.
class pzReadFile : public pzReadExternal {
public:
    static constexpr const wchar_t* kClassName = L"pzReadFile";

    pzReadFile();
    ~pzReadFile() override;

    std::int16_t getSourceID() const override;   // pzExternal::kFile
    void setInfo(const std::wstring& path) override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    // The text after the path's last "." (anywhere in the path), lower-cased; empty
    // without one.
    static std::wstring extractExtension(const std::wstring& path);
    static std::int16_t formatOfExtension(const std::wstring& extension);

    // The most pixels a picture file may hold (2^28: a decoded copy takes 1 GB, and drawing
    // it takes another). The readers measure a picture from its header and refuse a larger
    // one before any of it is decoded, so a small file of huge size cannot take the host's
    // memory and time.
    static constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 28;
    static bool exceedsPixelBudget(std::int64_t width, std::int64_t height);

    // The most bytes a file read whole may hold, so that a file cannot take more memory and time
    // than a script could. A data file of 64 MiB holds the most series a script's data may have
    // at a thousand values of six characters each, or ten million such values in one series.
    // A picture file may hold a quarter of the largest picture's decoded bytes, so the file and
    // its decoded copy stay within 1.25 times that copy.
    static constexpr std::int64_t kMaxDataFileBytes = std::int64_t{64} << 20;
    static constexpr std::int64_t kMaxPictureFileBytes = kMaxPicturePixels;
};
