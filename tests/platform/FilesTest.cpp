// The File Manager stand-in reads its Pascal names as UTF-8 and checks exactly the path it
// is given: the answer for a name must be the answer for the file that will be written.
#include "macos/CFURL.h"
#include "macos/Files.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// A classic path of the bytes: "/tmp/a/b" becomes ":tmp:a:b".
std::string classic(std::string posix) {
    for (char& c : posix)
        if (c == '/')
            c = ':';
    return posix;
}

OSErr makeSpec(const std::string& bytes, FSSpec& spec) {
    unsigned char name[256] = {};
    name[0] = static_cast<unsigned char>(bytes.size());
    bytes.copy(reinterpret_cast<char*>(name + 1), bytes.size());
    return FSMakeFSSpec(0, 0, name, &spec);
}

} // namespace

TEST(Files, NamesAreUTF8AndCheckedWhole) {
    const std::string folder = pztest::scratchDir("files-utf8").string();
    std::ofstream(folder + "/x") << "x";
    const std::string accented = "x\xC4\x80zzz.png";   // U+0100 in UTF-8
    FSSpec spec{};
    struct Case { const char* name; std::string bytes; OSErr answer; };
    const Case cases[] = {
        {"only x exists", classic(folder + "/" + accented), fnfErr},
        {"a zero byte never cuts the name", classic(folder + "/x") + std::string(1, '\0') + "zzz.png", bdNamErr},
        {"a lone byte that is no UTF-8", classic(folder + "/x\xC4"), bdNamErr},
        {"an overlong form of the solidus", classic(folder + "/x\xC0\xAF"), bdNamErr},
        {"the existing file", classic(folder + "/x"), noErr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(makeSpec(c.bytes, spec), c.answer);
    }
    std::ofstream(folder + "/" + accented) << "x";
    EXPECT_EQ(makeSpec(classic(folder + "/" + accented), spec), noErr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]), accented);
}

TEST(Files, TheSpecNameIsCutBetweenCharacters) {
    const std::string folder = pztest::scratchDir("files-cut").string();
    std::string name(62, 'a');
    name += "\xC4\x80\xC4\x80";   // the 63rd byte falls inside a two-byte character
    FSSpec spec{};
    EXPECT_EQ(makeSpec(classic(folder + "/" + name), spec), fnfErr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]), std::string(62, 'a'));
}

TEST(Files, URLReferencesRefuseAZeroInThePath) {
    const std::string folder = pztest::scratchDir("files-url").string();
    std::ofstream(folder + "/x") << "x";
    const std::string withZero = classic(folder + "/x") + std::string(1, '\0') + "zzz";
    CFStringRef text = CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(withZero.data()),
                                               static_cast<CFIndex>(withZero.size()), kCFStringEncodingUTF8, false);
    ASSERT_NE(text, nullptr);
    CFURLRef url = CFURLCreateWithFileSystemPath(kCFAllocatorDefault, text, kCFURLHFSPathStyle, false);
    ASSERT_NE(url, nullptr);
    FSRef reference{};
    EXPECT_FALSE(CFURLGetFSRef(url, &reference));
    CFRelease(url);
    CFRelease(text);
}
