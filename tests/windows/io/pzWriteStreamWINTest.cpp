// The Windows stream writer reading a picture back from an OLE memory stream, and the PDF
// document delivered to the host through one.
#include "windows/io/pzWriteStreamWIN.h"

#include "errors/pzError.h"
#include "errors/pzErrorOwner.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "pdf/pzDevicePDF_OLD.h"
#include "pdf/pzPDFStreamDelivery.h"
#include "settings/pzUserSettings.h"

#include "windows/ole/ObjIdl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The caller owns the one reference of the returned stream and must release it. Write moves the
// position past the last byte and nothing rewinds it here, so a reader that started at the current
// position would get no bytes.
IStream* streamOf(const std::string& bytes) {
    IStream* stream = nullptr;
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, 1, &stream), S_OK);
    ULONG written = 0;
    EXPECT_EQ(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written), S_OK);
    return stream;
}

// A null byte pointer becomes an empty string, since a std::string must not be built from null.
// The length comes from the stream's own count, so zero bytes inside the data are kept.
std::string bytesOf(const pzWriteStreamMAC& stream) {
    const unsigned char* p = stream.getBytePointer();
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(stream.getNumOfBytes())) : "";
}

struct Reporter : pzErrorOwner {};

class WriteStreamWINTest : public testing::Test {
protected:
    void TearDown() override {
        // Takes back the limit that one test sets, which is held outside the fixture and would
        // otherwise reach the next test.
        ole::host::SetStreamMemoryLimit(0);
        EXPECT_EQ(ole::host::LiveStreams(), 0u);   // every OLE stream was released
    }
};

TEST_F(WriteStreamWINTest, ReadsTheWholeStreamFromItsStartWhateverItsPosition) {
    // The length 19 is given because a zero byte sits inside the literal; it counts 18 characters
    // and the closing zero. 70000 is more than 16 bits can count, so a cut length would show.
    const std::string cases[] = {"", "x", std::string("%PDF-1.3\r\n\0binary\xff", 19), std::string(70000, 'q')};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        IStream* stream = streamOf(bytes);   // the position is at its end after writing
        pzWriteStreamWIN writer;
        writer.storeData(stream);
        EXPECT_FALSE(writer.isError());
        EXPECT_EQ(writer.getNumOfBytes(), static_cast<long>(bytes.size()));
        EXPECT_EQ(bytesOf(writer), bytes);
        EXPECT_EQ(stream->Release(), 0u);   // the caller's reference is the only one left
    }
}

TEST_F(WriteStreamWINTest, AStreamThatCannotBeReadLeavesNoBytesAndAnUnknownError) {
    pzWriteStreamWIN writer;
    writer.storeData(static_cast<IStream*>(nullptr));
    ASSERT_TRUE(writer.isError());
    EXPECT_EQ(writer.getError()->getErrorCode(), pzError::kUnknownError);
    EXPECT_EQ(writer.getError()->getLocation(), L"pzWriteStreamWIN/storeData/1");
    EXPECT_EQ(writer.getNumOfBytes(), 0);
}

TEST_F(WriteStreamWINTest, ThePDFDocumentReachesTheHostStreamWithItsSizeAndFormat) {
    Reporter reporter;
    const std::string document = "%PDF-1.3\r\n%\xe2\xe3\xcf\xd3\r\n1 0 obj\r\n<<>>\r\nendobj\r\n%%EOF\r\n";
    const auto stream = pzMakePDFStream(document, 300, 200, reporter, L"pzDevicePDF_OLD");
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(reporter.isError());
    EXPECT_NE(dynamic_cast<const pzWriteStreamWIN*>(stream.get()), nullptr);
    EXPECT_EQ(bytesOf(*stream), document);
    EXPECT_EQ(stream->getWidth(), 300);
    EXPECT_EQ(stream->getHeight(), 200);
    EXPECT_EQ(stream->getFormatID(), pzImageOLD::kPDF);
}

TEST_F(WriteStreamWINTest, AFullMemoryFailsTheDeliveryAndStillReleasesTheStream) {
    ole::host::SetStreamMemoryLimit(16);
    Reporter reporter;
    // 17 bytes are one more than the limit of 16. The failure comes back twice, as a null result
    // and as an error in the reporter, whose location starts with the name passed here. With no
    // stream to hold, only the count in TearDown shows that nothing stayed alive.
    EXPECT_EQ(pzMakePDFStream(std::string(17, 'x'), 1, 1, reporter, L"pzDevicePDF_OLD"), nullptr);
    ASSERT_TRUE(reporter.isError());
    EXPECT_EQ(reporter.getError()->getErrorCode(), pzError::kOutOfMemory);
    EXPECT_EQ(reporter.getError()->getLocation(), L"pzDevicePDF_OLD/writeToStream/2");
}

TEST_F(WriteStreamWINTest, ThePDFDeviceOfThisBranchHandsItsDocumentThroughTheOLEStream) {
    pzUserSettings settings;
    pzDevicePDF_OLD device(&settings);
    device.addTarget(pzExternal::kStream);
    device.open();
    device.close();
    ASSERT_FALSE(device.isError());
    // Fetched after close, when the document is complete and can be compared with what the device
    // itself reports.
    const auto* stream = dynamic_cast<const pzWriteStreamWIN*>(device.getNthStream(0));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(bytesOf(*stream), device.getDocument());
}

} // namespace
