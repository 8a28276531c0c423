/*
 * Tests the sink that keeps an exported picture in memory for the host. The bytes live either in a
 * vector or in a Mac handle taken over from an exporter, and storing new ones lets go of the
 * earlier ones. getBytePointer and getNumOfBytes answer for both kinds of storage, getDataRef for
 * the vector alone. Ownership is checked by comparing addresses and by counting how often a
 * handle's block is given back. The sink also carries size, format and error, which setDefaults
 * puts back along with the export settings.
 */
#include "io/mac/pzWriteStreamMAC.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "errors/pzError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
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
    // Set on purpose before setDefaults, which has to clear a recorded error as well as the
    // settings.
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
    // Byte values wrap at 256, so index 37 holds 259 - 256 = 3. A varied pattern reveals shifted
    // or shortened copies that a constant fill would hide.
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
    // The literal fixes the number behind kPNG, so renumbering the format constants fails here.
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
    // Taken before the move, because a moved vector passes on its allocation. The same address
    // afterwards shows that the block itself changed hands.
    const unsigned char* where = bytes.data();
    pzWriteStreamMAC stream;
    stream.storeData(std::move(bytes));
    EXPECT_EQ(stream.getBytePointer(), where);
    ASSERT_NE(stream.getDataRef(), nullptr);
    EXPECT_EQ(*stream.getDataRef(), expected);
}

namespace {

int gHandleBytesGivenBack = 0;

// Matches the malloc in handleOf, so the block has to be released with free. The count shows that
// the release happened, and happened once.
void countGivenBack(void* bytes, std::size_t, std::size_t) {
    ++gHandleBytesGivenBack;
    std::free(bytes);
}

// A handle holding `count` bytes of its own block, which goes back through countGivenBack.
Handle handleOf(std::size_t count, unsigned char seed) {
    // The handle starts with a one-byte block of its own, which the call below exchanges for the
    // larger one.
    Handle handle = NewHandle(1);
    // The block is 16 bytes larger than the handle's stated size, and the call below passes both
    // numbers. Size and capacity therefore differ, as they can in a buffer that has grown.
    auto* bytes = static_cast<unsigned char*>(std::malloc(count + 16));
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(seed + i * 3);
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot be used in
    // a function that returns one.
    EXPECT_EQ(SetHandleBytesTakingOver(handle, bytes, static_cast<Size>(count), countGivenBack, count + 16), noErr);
    return handle;
}

} // namespace

// An exporter's handle becomes the stream's bytes themselves, its first `count` of them, and is
// disposed when the stream stores other bytes, is emptied or ends.
TEST(WriteStream, AHandleHandedOverIsTheStreamsBytesUntilTheStreamLetsItGo) {
    // The counter is global, so it is cleared here for runs that repeat the test.
    gHandleBytesGivenBack = 0;
    {
        pzWriteStreamMAC stream;
        Handle handle = handleOf(3000, 5);
        // Only the first 2990 of the 3000 bytes belong to the stream, so the length given here
        // counts, not the handle's size.
        stream.storeHandle(handle, 2990);
        // Dereferencing a handle gives the address of its block; equality means nothing was
        // copied.
        EXPECT_EQ(stream.getBytePointer(), reinterpret_cast<const unsigned char*>(*handle));
        EXPECT_EQ(stream.getNumOfBytes(), 2990);
        // Byte i was filled with seed + 3 * i, so byte 10 is 5 + 30 = 35.
        EXPECT_EQ(stream.getBytePointer()[10], static_cast<unsigned char>(5 + 30));
        EXPECT_EQ(stream.getDataRef(), nullptr);
        const unsigned char bytes[] = {1, 2};
        // Storing plain bytes disposes of the handle, which brings the counter to 1.
        stream.storeData(bytes, 2);
        EXPECT_EQ(gHandleBytesGivenBack, 1);
        EXPECT_EQ(stream.getNumOfBytes(), 2);
        stream.storeHandle(handleOf(100, 0), 100);
        // Despite its name this also empties a stream that holds a handle, and the second block
        // goes back.
        stream.deleteDataRef();
        EXPECT_EQ(gHandleBytesGivenBack, 2);
        EXPECT_EQ(stream.getNumOfBytes(), 0);
        EXPECT_EQ(stream.getBytePointer(), nullptr);
        // Left in place so that the stream's destructor, at the end of the block, has to give back
        // the third.
        stream.storeHandle(handleOf(100, 0), 100);
    }
    EXPECT_EQ(gHandleBytesGivenBack, 3);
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
    // An empty vector is still stored: the size is 0 but getDataRef is not null, unlike in a new
    // stream. Only deleteDataRef brings back the null.
    stream.storeData(std::vector<unsigned char>());
    EXPECT_EQ(stream.getNumOfBytes(), 0);
    ASSERT_NE(stream.getDataRef(), nullptr);
    stream.deleteDataRef();
    EXPECT_EQ(stream.getDataRef(), nullptr);
}
