/*
 * Exercises byte buffers, a dictionary and a file write stream through their create, use and
 * release cycle. The tests look for independence as well as content: a copied buffer must not
 * follow its source, and a dictionary value must outlive the caller's release. The stream test
 * writes to a scratch folder and reads the file back with the standard library, so its result does
 * not rest on the stream's own report.
 */
#include "macos/CFData.h"
#include "macos/CFDictionary.h"
#include "macos/CFStream.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

CFStringRef text(const char* utf8) {
    return CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(utf8),
                                   static_cast<CFIndex>(std::char_traits<char>::length(utf8)), kCFStringEncodingUTF8,
                                   false);
}

}  // namespace

TEST(CoreFoundationData, MutableDataGrowsByAppendingAndCopiesAreIndependent) {
    CFMutableDataRef data = CFDataCreateMutable(kCFAllocatorDefault, 0);
    EXPECT_EQ(CFDataGetLength(data), 0);
    EXPECT_EQ(CFDataGetBytePtr(data), nullptr);
    const UInt8 bytes[] = {1, 2, 3};
    CFDataAppendBytes(data, bytes, 3);
    // A negative length and a null source must each add nothing. The buffer therefore goes from 1,
    // 2, 3 to 1, 2, 3, 2, 3 with the last append, and index 3 holds 2.
    CFDataAppendBytes(data, bytes, -1);
    CFDataAppendBytes(data, nullptr, 2);
    CFDataAppendBytes(data, bytes + 1, 2);
    ASSERT_EQ(CFDataGetLength(data), 5);
    EXPECT_EQ(CFDataGetBytePtr(data)[3], 2);
    CFDataRef copy = CFDataCreate(kCFAllocatorDefault, CFDataGetBytePtr(data), CFDataGetLength(data));
    // Changing the source after the copy was made shows whether the two share storage: the copy
    // must still start with 1.
    CFDataGetMutableBytePtr(data)[0] = 9;
    EXPECT_EQ(CFDataGetBytePtr(copy)[0], 1);
    CFDataSetLength(data, 2);
    EXPECT_EQ(CFDataGetLength(data), 2);
    // A null source is refused when the length is not zero.
    EXPECT_EQ(CFDataCreate(kCFAllocatorDefault, nullptr, 4), nullptr);
    CFRelease(copy);
    CFRelease(data);
}

TEST(CoreFoundationData, DictionaryKeepsItsOwnCopiesAndReplacesValuesByKey) {
    CFMutableDictionaryRef dictionary = CFDictionaryCreateMutable(kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks,
                                                                  &kCFTypeDictionaryValueCallBacks);
    CFStringRef key = text("kCGPDFContextTitle");
    CFStringRef first = text("First");
    CFStringRef second = text("Second");
    CFDictionarySetValue(dictionary, key, first);
    CFRelease(first);   // the dictionary holds its own copy
    CFDictionarySetValue(dictionary, key, second);
    CFRelease(second);
    EXPECT_EQ(CFDictionaryGetCount(dictionary), 1);
    // The value still belongs to the dictionary, so the test does not release it.
    const auto* value = static_cast<CFStringRef>(CFDictionaryGetValue(dictionary, key));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->units, u"Second");
    // A data object is no string, so using it as a key must leave the count at 1.
    CFDataRef notText = CFDataCreate(kCFAllocatorDefault, nullptr, 0);
    CFDictionarySetValue(dictionary, notText, key);
    EXPECT_EQ(CFDictionaryGetCount(dictionary), 1);
    CFRelease(notText);
    CFRelease(key);
    CFRelease(dictionary);
}

TEST(CoreFoundationData, WriteStreamCreatesOrEmptiesItsFile) {
    const auto folder = pztest::scratchDir("cf_write_stream");
    const std::string path = (folder / "out.bin").string();
    // The old text is longer than the three bytes written later, so a file that was not emptied
    // would show a leftover tail. The temporary stream closes at the end of this statement, before
    // the file is opened again.
    std::ofstream(path) << "old content that is longer";
    CFURLObject url;
    url.path = path;
    CFWriteStreamRef stream = CFWriteStreamCreateWithFile(kCFAllocatorDefault, &url);
    ASSERT_NE(stream, nullptr);
    const UInt8 bytes[] = {'n', 'e', 'w'};
    EXPECT_EQ(CFWriteStreamWrite(stream, bytes, 3), -1);   // not open yet
    ASSERT_TRUE(CFWriteStreamOpen(stream));
    EXPECT_EQ(CFWriteStreamWrite(stream, bytes, 3), 3);
    // Closing comes before the read-back, so that the comparison sees the finished file.
    CFWriteStreamClose(stream);
    CFRelease(stream);
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), "new");
    CFURLObject nowhere;
    // The parent folder does not exist, so opening must fail. The stream is released all the same.
    nowhere.path = (folder / "missing" / "out.bin").string();
    CFWriteStreamRef lost = CFWriteStreamCreateWithFile(kCFAllocatorDefault, &nowhere);
    EXPECT_FALSE(CFWriteStreamOpen(lost));
    CFRelease(lost);
}
