#include "io/mac/pzWriteStreamMAC.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "errors/pzError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

TEST(WriteExternal, NewSinkHasTheDocumentedDefaultsAndSetDefaultsRestoresThem) {
    pzWriteStreamMAC sink;
    EXPECT_EQ(sink.getResolution(), 72);
    EXPECT_EQ(sink.getDepth(), 0);
    EXPECT_EQ(sink.getCompressionMethod(), pzWriteExternal::kCompressionPackBits);
    EXPECT_EQ(sink.getCompressionQuality(), 50);
    EXPECT_EQ(sink.getInterlaceStyle(), 0);
    EXPECT_EQ(sink.getFormatID(), pzImageOLD::kUnknown);
    EXPECT_FALSE(sink.getIsOpen());
    EXPECT_FALSE(sink.isError());
    EXPECT_EQ(sink.getTargetID(), pzExternal::kStream);

    sink.setFormatID(pzImageOLD::kPDF);
    sink.setError(pzError::kFileWriteError);
    sink.setCompressionQuality(-1);   // lossless, stored as it is
    EXPECT_EQ(sink.getCompressionQuality(), pzWriteExternal::kLossLessQuality);
    sink.setDepth(-5);
    EXPECT_EQ(sink.getDepth(), -5);   // no check
    sink.setDefaults();
    EXPECT_EQ(sink.getFormatID(), pzImageOLD::kUnknown);
    EXPECT_FALSE(sink.isError());
    EXPECT_EQ(sink.getCompressionQuality(), 50);
    EXPECT_EQ(sink.getDepth(), 0);
}

TEST(WriteStream, KeepsItsOwnCopyOfTheBytesAndTheSizeReachesTheHostAsWholeNumbers) {
    auto bytes = std::make_unique<std::vector<unsigned char>>(1234);
    for (std::size_t i = 0; i < bytes->size(); ++i)
        (*bytes)[i] = static_cast<unsigned char>(i * 7);
    const std::vector<unsigned char> expected = *bytes;

    pzWriteStreamMAC stream;
    stream.storeData(*bytes);
    stream.setWidth(300.6F);
    stream.setHeight(200.2F);
    stream.setFormatID(pzImageOLD::kPNG);
    bytes.reset();   // the device releases its buffer at once

    ASSERT_EQ(stream.getNumOfBytes(), 1234);
    EXPECT_EQ(std::vector<unsigned char>(stream.getBytePointer(), stream.getBytePointer() + 1234), expected);
    EXPECT_FLOAT_EQ(stream.getWidth(), 300.6F);
    EXPECT_FLOAT_EQ(stream.getHeight(), 200.2F);
    EXPECT_EQ(stream.getFormatID(), 5);
    // The host glue's size: whole numbers, then 16 bits.
    EXPECT_EQ(static_cast<std::int16_t>(static_cast<std::int32_t>(stream.getWidth())), 300);
    EXPECT_EQ(static_cast<std::int16_t>(static_cast<std::int32_t>(stream.getHeight())), 200);
    EXPECT_FALSE(stream.getIsOpen());
}

TEST(WriteStream, ABufferHandedOverIsKeptWithoutACopy) {
    std::vector<unsigned char> bytes(5000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 13);
    const std::vector<unsigned char> expected = bytes;
    const unsigned char* where = bytes.data();
    pzWriteStreamMAC stream;
    stream.storeData(std::move(bytes));
    EXPECT_EQ(stream.getBytePointer(), where);
    ASSERT_NE(stream.getDataRef(), nullptr);
    EXPECT_EQ(*stream.getDataRef(), expected);
}

TEST(WriteStream, ASecondStoreReplacesTheBytesAndAnEmptyBufferGivesNoBytes) {
    pzWriteStreamMAC stream;
    EXPECT_EQ(stream.getNumOfBytes(), 0);
    EXPECT_EQ(stream.getDataRef(), nullptr);
    const unsigned char first[] = {1, 2, 3};
    const unsigned char second[] = {9, 8};
    stream.storeData(first, 3);
    stream.storeData(second, 2);
    ASSERT_EQ(stream.getNumOfBytes(), 2);
    EXPECT_EQ(stream.getBytePointer()[0], 9);
    stream.storeData(std::vector<unsigned char>());
    EXPECT_EQ(stream.getNumOfBytes(), 0);
    ASSERT_NE(stream.getDataRef(), nullptr);
    stream.deleteDataRef();
    EXPECT_EQ(stream.getDataRef(), nullptr);
}
