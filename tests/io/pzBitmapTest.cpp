/*
 * Checks how a bitmap allocates its pixel bytes, what it reports when a size cannot be allocated,
 * and what a copy shares with its original; each test builds its own bitmaps.
 */
#include "io/mac/pzBitmapMAC.h"
#include "errors/pzError.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Bitmap, SizingGivesAZeroedBufferOfFourBytesPerPixel) {
    pzBitmapMAC bitmap;
    EXPECT_EQ(bitmap.getWidth(), -1);
    EXPECT_EQ(bitmap.getFormatID(), 0);
    EXPECT_EQ(bitmap.getInterpolationMode(), pzBitmap::kBilinear);
    EXPECT_EQ(bitmap.getResolution(), 72);
    bitmap.set(10, 20);
    ASSERT_FALSE(bitmap.isError());
    EXPECT_EQ(bitmap.getNumOfColumns(), 10);
    EXPECT_EQ(bitmap.getNumOfRows(), 20);
    // 10 columns by 20 rows by 4 bytes.
    ASSERT_EQ(bitmap.getBufferSize(), 800);
    EXPECT_TRUE(std::all_of(bitmap.getBitmap(), bitmap.getBitmap() + 800, [](unsigned char b) { return b == 0; }));

    bitmap.set(0, 0);
    EXPECT_FALSE(bitmap.isError());
    EXPECT_EQ(bitmap.getBufferSize(), 0);
}

TEST(Bitmap, ImpossibleSizesAreOutOfMemoryWithoutABuffer) {
    // A negative side, and 2^20 by 2^20 pixels, which at 4 bytes each need 2^42 bytes, more than
    // 32 bits can count.
    for (const auto& [width, height] : {std::pair{-1, 5}, std::pair{1 << 20, 1 << 20}}) {
        SCOPED_TRACE(width);
        pzBitmap bitmap(width, height);
        ASSERT_TRUE(bitmap.isError());
        EXPECT_EQ(bitmap.getError()->getErrorCode(), pzError::kOutOfMemory);
        EXPECT_EQ(bitmap.getError()->getLocation(), L"pzBitmap/allocateMemory/1");
        EXPECT_EQ(bitmap.getBitmap(), nullptr);
    }
}

TEST(Bitmap, ACopyHasEqualFieldsAndItsOwnBytes) {
    pzBitmap original(3, 2);
    original.setInterpolationMode(pzBitmap::kBicubic);
    pzBitmap copy(&original);
    EXPECT_EQ(copy.getBufferSize(), 24);
    EXPECT_EQ(copy.getInterpolationMode(), pzBitmap::kBicubic);
    EXPECT_NE(copy.getBitmap(), original.getBitmap());
    // The cast gives the null a bitmap pointer's type and so picks the copying overload; copying
    // from null drops the buffer.
    copy.set(static_cast<const pzBitmap*>(nullptr));
    EXPECT_EQ(copy.getBitmap(), nullptr);
    EXPECT_EQ(copy.getBufferSize(), 24);   // the size fields stay
}
