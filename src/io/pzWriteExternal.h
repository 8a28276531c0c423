#pragma once

#include "io/pzExternal.h"

#include <cstdint>

// A finished picture's frame as the devices hand it to a sink: origin and size in the
// device's units (the devices pass origin 0, 0 and the drawing's width and height).
struct pzPictureFrame {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
};

// A sink: something the system writes a finished picture or text to. Adds the output
// settings every sink carries; each concrete sink reports its kind with getTargetID.
class pzWriteExternal : public pzExternal {
public:
    static constexpr const wchar_t* kClassName = L"pzWriteExternal";

    static constexpr std::int16_t kDefaultResolution = 72;
    static constexpr std::int16_t kDefaultDepth = 0;
    static constexpr std::int16_t kCompressionNone = 0;
    static constexpr std::int16_t kCompressionPackBits = 1;
    static constexpr std::int16_t kDefaultCompressionQuality = 50;
    static constexpr std::int16_t kLossLessQuality = -1;   // 0 is the lowest quality, not lossless
    static constexpr std::int16_t kInterlaceNone = 0;
    static constexpr std::int16_t kInterlaceAdam7 = 1;

    pzWriteExternal();
    ~pzWriteExternal() override;

    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual std::int16_t getTargetID() const = 0;
    virtual std::int16_t getResolution() const { return mResolution; }
    virtual std::int16_t getDepth() const { return mDepth; }
    virtual std::int16_t getCompressionMethod() const { return mCompressionMethod; }
    virtual std::int16_t getCompressionQuality() const { return mCompressionQuality; }
    virtual std::int16_t getInterlaceStyle() const { return mInterlaceStyle; }
    // Stored without a check.
    virtual void setResolution(std::int16_t value) { mResolution = value; }
    virtual void setDepth(std::int16_t value) { mDepth = value; }
    virtual void setCompressionMethod(std::int16_t value) { mCompressionMethod = value; }
    virtual void setCompressionQuality(std::int16_t value) { mCompressionQuality = value; }
    virtual void setInterlaceStyle(std::int16_t value) { mInterlaceStyle = value; }

private:
    void applyOwnDefaults();

    std::int16_t mResolution = kDefaultResolution;
    std::int16_t mDepth = kDefaultDepth;
    std::int16_t mCompressionMethod = kCompressionPackBits;
    std::int16_t mCompressionQuality = kDefaultCompressionQuality;
    std::int16_t mInterlaceStyle = kInterlaceNone;
};
