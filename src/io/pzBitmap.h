/*
 * Pairs a logical size with the pixel grid derived from it and owns the bytes of that grid. The
 * set methods keep sizes and buffer in step. The public memory methods are the single steps set is
 * built from: they use mBufferSize as it stands and do not work out a new size.
 */
#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>

class pzTransform2DOLD;

// The image model's in-memory pixel buffer: a logical size in drawing units, a
// resolution, a grid of 4-byte pixels and the interpolation wanted when scaling. The
// buffer is only ever zeroed or copied from another bitmap.
class pzBitmap : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzBitmap";
    static constexpr std::int16_t kBytesPerPixel = 4;
    // The mode is only stored and copied here; no pixel is resampled in this class.
    static constexpr std::int16_t kNearestNeighbor = 1;
    static constexpr std::int16_t kBilinear = 2;
    static constexpr std::int16_t kHighQualityBilinear = 3;
    static constexpr std::int16_t kBicubic = 4;
    static constexpr std::int16_t kHighQualityBicubic = 5;
    static constexpr std::int16_t TileFlipX = 6;
    static constexpr std::int16_t TileFlipY = 7;
    static constexpr std::int16_t TileFlipXY = 8;

    pzBitmap();
    pzBitmap(std::int32_t width, std::int32_t height);
    explicit pzBitmap(const pzBitmap* other);
    ~pzBitmap() override;

    // Null before the first set, after freeMemory and after a failed allocation.
    virtual const unsigned char* getBitmap() const { return mBuffer.get(); }   // or none
    virtual std::int32_t getBufferSize() const { return mBufferSize; }
    virtual std::int16_t getFormatID() const;   // always pzImageOLD::kUnknown
    virtual std::int32_t getWidth() const { return mWidth; }
    virtual std::int32_t getHeight() const { return mHeight; }
    virtual void getDimension(std::int32_t* size) const;
    virtual std::int32_t getNumOfRows() const { return mNumOfRows; }
    virtual std::int32_t getNumOfColumns() const { return mNumOfColumns; }
    virtual std::int16_t getResolution() const { return mResolution; }
    virtual std::int16_t getInterpolationMode() const { return mInterpolationMode; }
    virtual void set(const pzBitmap* other);
    virtual void set(std::int32_t width, std::int32_t height);
    virtual void setInterpolationMode(std::int16_t mode) { mInterpolationMode = mode; }
    virtual void transform(const pzTransform2DOLD* transform);   // no effect
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    // Leaves the bytes uninitialised; call clearMemory before reading them.
    void allocateMemory();
    void freeMemory();
    void clearMemory();

private:
    void init();

    std::unique_ptr<unsigned char[]> mBuffer;
    // Columns x rows x 4, or -1 when that does not fit 32 bits.
    std::int32_t mBufferSize = 0;
    std::int32_t mWidth = -1;
    std::int32_t mHeight = -1;
    // The height times the whole part of mResolution / 72; the columns follow from the width in
    // the same way.
    std::int32_t mNumOfRows = -1;
    std::int32_t mNumOfColumns = -1;
    std::int16_t mResolution = 72;
    std::int16_t mInterpolationMode = kBilinear;
};
