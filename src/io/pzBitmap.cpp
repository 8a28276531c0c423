/*
 * Manages the storage behind a bitmap's sizes. Both forms of set free the old buffer, settle the
 * sizes and then allocate from mBufferSize; after that the buffer is zeroed or filled from the
 * other bitmap. A failed allocation leaves no buffer and is recorded in the inherited error
 * object, so callers test isError after a constructor or a set.
 */
#include "io/pzBitmap.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/pzImageOLD.h"

#include <algorithm>
#include <limits>
#include <new>

pzBitmap::pzBitmap() {
    init();
}

// While the base is being constructed, the virtual set resolves to pzBitmap's own version, so an
// override in a derived class does not run here.
pzBitmap::pzBitmap(std::int32_t width, std::int32_t height) {
    init();
    set(width, height);
}

pzBitmap::pzBitmap(const pzBitmap* other) {
    init();
    set(other);
}

pzBitmap::~pzBitmap() = default;

void pzBitmap::init() {
    mBuffer.reset();
    mBufferSize = 0;
    mWidth = mHeight = mNumOfRows = mNumOfColumns = pzImageOLD::kUndefined;
    mResolution = 72;
    mInterpolationMode = kBilinear;
}

std::int16_t pzBitmap::getFormatID() const {
    return pzImageOLD::kUnknown;
}

// The caller's array must have room for two values, width first.
void pzBitmap::getDimension(std::int32_t* size) const {
    size[0] = mWidth;
    size[1] = mHeight;
}

void pzBitmap::transform(const pzTransform2DOLD*) {}

// Allocates mBufferSize bytes without initialising them, so the caller must clear or fill them.
// The old buffer goes first, so the two never exist at once.
void pzBitmap::allocateMemory() {
    mBuffer.reset();
    try {
        // A negative size marks one that did not fit 32 bits. Throwing here sends it down the same
        // path as a real allocation failure.
        if (mBufferSize < 0)
            throw std::bad_alloc();
        mBuffer = std::make_unique_for_overwrite<unsigned char[]>(static_cast<std::size_t>(mBufferSize));
    } catch (...) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/allocateMemory/1");
    }
}

// The sizes stay as they were; clearMemory therefore tests the pointer and not the size.
void pzBitmap::freeMemory() {
    mBuffer.reset();
}

void pzBitmap::clearMemory() {
    if (mBuffer != nullptr)
        std::fill_n(mBuffer.get(), mBufferSize, static_cast<unsigned char>(0));
}

void pzBitmap::set(std::int32_t width, std::int32_t height) {
    freeMemory();
    mWidth = width;
    mHeight = height;
    // Whole-number division: a resolution of 72 gives 1 pixel per unit, 144 gives 2, and 100 still
    // gives 1.
    const std::int32_t factor = mResolution / 72;
    mNumOfColumns = factor * width;
    mNumOfRows = height * factor;
    // A size whose buffer does not fit the 32-bit count cannot be allocated.
    const std::int64_t size = static_cast<std::int64_t>(mNumOfColumns) * mNumOfRows * kBytesPerPixel;
    // At 72, 100 x 50 needs 20000 bytes. 30000 x 30000 would need 3600000000, above the limit of
    // 2147483647, so the size becomes -1 and allocateMemory reports the error.
    mBufferSize = size > std::numeric_limits<std::int32_t>::max() ? -1 : static_cast<std::int32_t>(size);
    allocateMemory();
    if (!isError())
        clearMemory();
}

void pzBitmap::set(const pzBitmap* other) {
    freeMemory();
    if (other == nullptr)
        return;
    mBufferSize = other->mBufferSize;
    mWidth = other->mWidth;
    mHeight = other->mHeight;
    mNumOfRows = other->mNumOfRows;
    mNumOfColumns = other->mNumOfColumns;
    mResolution = other->mResolution;
    mInterpolationMode = other->mInterpolationMode;
    // A size of -1 copied from a bitmap that could not be allocated fails here too, so the copy
    // carries an error of its own.
    allocateMemory();
    if (isError())
        return;
    if (other->mBuffer != nullptr)
        std::copy_n(other->mBuffer.get(), mBufferSize, mBuffer.get());
    else
        clearMemory();
}

void pzBitmap::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzBitmap");
    pzLogFile::write("long bufferSize:         ", mBufferSize);
    pzLogFile::write("long width:              ", mWidth);
    pzLogFile::write("long height:             ", mHeight);
    pzLogFile::write("long numOfRows:          ", mNumOfRows);
    pzLogFile::write("long numOfColumns:       ", mNumOfColumns);
    pzLogFile::write("short resolution:        ", mResolution);
    pzLogFile::write("short interpolationMode: ", mInterpolationMode);
    if (getError() != nullptr)
        getError()->dump(static_cast<std::int16_t>(level - 1), scope.getPath());
}
