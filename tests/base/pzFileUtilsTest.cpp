#include "base/pzFileUtils.h"
#include "base/pzMacroDefinition.h"
#include "base/pzMacroDefinitionManager.h"
#include "base/pzString.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using Trelvin::pzFileUtils;
using Trelvin::pzMacroDefinition;
using Trelvin::pzMacroDefinitionManager;
using Trelvin::pzString;

TEST(FileUtils, SplitsPaths) {
    struct Case { const wchar_t *path, *folder, *name, *extension, *volume; };
    const Case cases[] = {
        {L"a/b/c.txt", L"a/b", L"c.txt", L"txt", L"a"},
        {L"c.txt", L"", L"c.txt", L"txt", L""},
        {L"/c.txt", L"", L"c.txt", L"txt", L""},
        {L"a.b/c", L"a.b", L"c", L"b/c", L"a.b"},
        {L"noext", L"", L"noext", L"", L""},
        {L"name.", L"", L"name.", L"", L""},
        {L"HD/Users/x", L"HD/Users", L"x", L"", L"HD"},
        {L"", L"", L"", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path);
        EXPECT_EQ(pzFileUtils::getPath(c.path), c.folder);
        EXPECT_EQ(pzFileUtils::getFileName(c.path), c.name);
        EXPECT_EQ(pzFileUtils::getExtension(c.path), c.extension);
        EXPECT_EQ(pzFileUtils::getVolumeName(c.path), c.volume);
    }
    EXPECT_EQ(pzFileUtils::getPathSeparatorWindowsOS(), L"\\");
}

TEST(FileUtils, ExtensionsAndVolumes) {
    std::wstring path = L"photo.jpeg";
    pzFileUtils::replaceExtension(path, L"png");
    EXPECT_EQ(path, L"photo.png");
    pzFileUtils::replaceExtension(path = L"photo.jpg", L"tiff");
    EXPECT_EQ(path, L"photo.tiff");
    pzFileUtils::replaceExtension(path = L"photo", L"png");
    EXPECT_EQ(path, L"photo");
    EXPECT_EQ(pzFileUtils::getVolumeFlag(L"HD/a", L"HD/b"), pzFileUtils::kVolumeIdentical);
    EXPECT_EQ(pzFileUtils::getVolumeFlag(L"HD/a", L"Other/b"), pzFileUtils::kVolumeDifferent);
    EXPECT_EQ(pzFileUtils::getVolumeFlag(L"HD/a", L"/b"), pzFileUtils::kVolumeUndefined);
    EXPECT_EQ(pzFileUtils::getVolumeFlag(L"nofolder", L"HD/b"), pzFileUtils::kVolumeUndefined);
    EXPECT_EQ(pzFileUtils::getVolumeFlag(L"/a", L"HD/b"), pzFileUtils::kVolumeDifferent);
}

TEST(FileUtils, AsksTheFileSystem) {
    const auto dir = pztest::scratchDir("fileutils");
    std::ofstream(dir / "there.txt") << "x";
    std::ofstream(dir / "caf\xC3\xA9.txt") << "x";
    const std::wstring folder = pzString(dir.string()).getWString();
    EXPECT_TRUE(pzFileUtils::doesFileExist(L"HD" + folder + L"/there.txt"));
    EXPECT_TRUE(pzFileUtils::doesFileExist(folder + L"/there.txt"));
    EXPECT_FALSE(pzFileUtils::doesFileExist(folder + L"/missing.txt"));
    EXPECT_TRUE(pzFileUtils::doesFileExist(folder + L"/caf\xE9.txt"));
    EXPECT_EQ(pzFileUtils::verifyFileName(L"HD" + folder + L"/there.txt"), 0);
    EXPECT_EQ(pzFileUtils::verifyFileName(folder + L"/missing.txt"), -43);
    EXPECT_EQ(pzFileUtils::verifyFileName(folder + L"/nofolder/missing.txt"), -120);
    // A path of 255 bytes is still a name; one byte more is refused (the scratch folder's
    // length depends on where the tree lies, so the names fill up to the limit).
    const std::size_t used = folder.size() + 1;   // an ASCII folder and the separator
    ASSERT_LT(used, 255U);
    EXPECT_EQ(pzFileUtils::verifyFileName(folder + L"/" + std::wstring(255 - used, L'n')), -43);
    EXPECT_EQ(pzFileUtils::verifyFileName(folder + L"/" + std::wstring(256 - used, L'n')), -37);
}

// The name checked is the name written: a character beyond the low 8 bits is neither cut to
// them nor, as U+0100 would be, turned into a zero that ends the path early.
TEST(FileUtils, VerifiesTheWholeNameInUTF8) {
    const auto dir = pztest::scratchDir("fileutils-utf8");
    std::ofstream(dir / "x") << "x";
    std::ofstream(dir / "\xC4\x80.png") << "x";
    const std::wstring folder = pzString(dir.string()).getWString();
    struct Case { std::wstring name; std::int16_t answer; };
    const Case cases[] = {
        {folder + L"/x\u0100zzz.png", -43},                          // only x exists
        {folder + L"/\u0100.png", 0},
        {folder + L"/x" + std::wstring(1, L'\0') + L"zzz.png", -37},
        {folder + L"/x\xD800.png", -37},                             // a lone surrogate
        {folder + L"/x" + std::wstring(1, static_cast<wchar_t>(0x110000)) + L".png", -37},
        {folder + L"/" + std::wstring(120, L'\u0100'), -37},          // 240 bytes in UTF-8 with the folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pzString(c.name).getCStr());
        EXPECT_EQ(pzFileUtils::verifyFileName(c.name), c.answer);
    }
}

namespace {

// A test object that counts how many are alive. The definitions see it only as the element
// model's (incomplete) object type, through the operations handed over with it.
struct Counted {
    explicit Counted(int& alive) : mAlive(alive) { ++mAlive; }
    Counted(const Counted& other) : mAlive(other.mAlive) { ++mAlive; }
    ~Counted() { --mAlive; }
    Counted& operator=(const Counted&) = delete;
    int& mAlive;
};

Trelvin::pzGObjectABC* asObject(Counted* counted) { return reinterpret_cast<Trelvin::pzGObjectABC*>(counted); }

const Trelvin::pzMacroObjectOps kOps{
    [](Trelvin::pzGObjectABC* object) { delete reinterpret_cast<Counted*>(object); },
    [](const Trelvin::pzGObjectABC& object) { return asObject(new Counted(reinterpret_cast<const Counted&>(object))); },
};

} // namespace

TEST(MacroDefinition, OwnsAndCopiesItsObjectsDeeply) {
    int alive = 0;
    {
        pzMacroDefinition definition;
        definition.addObject(asObject(new Counted(alive)), kOps);
        definition.addObject(asObject(new Counted(alive)), kOps);
        EXPECT_EQ(alive, 2);
        pzMacroDefinition copy(definition);
        EXPECT_EQ(alive, 4);
        EXPECT_NE(copy.getObject(0), definition.getObject(0));
        definition.deleteObjects();
        EXPECT_EQ(alive, 2);
        EXPECT_EQ(definition.getNumOfObjects(), 0u);
        definition.deleteObjects();   // nothing left to do
        definition = copy;
        EXPECT_EQ(alive, 4);
        const pzMacroDefinition& self = definition;   // a plain self-assignment is refused by clang
        definition = self;
        EXPECT_EQ(alive, 4);

        pzMacroDefinitionManager table;
        table.setDefinition(pzString("b"), copy);
        EXPECT_EQ(alive, 6);
        const pzMacroDefinitionManager tableCopy(table);
        EXPECT_EQ(alive, 8);
        EXPECT_EQ(tableCopy.findDefinition(pzString("b"))->getNumOfObjects(), 2u);
        EXPECT_EQ(tableCopy.findDefinition(pzString("a")), nullptr);
    }
    EXPECT_EQ(alive, 0);
}

TEST(MacroDefinition, SerializesItsHeadingOnly) {
    EXPECT_TRUE(pzMacroDefinition().serialize(2, 3, 0, 0, pzString()).isEmpty());
    EXPECT_EQ(pzMacroDefinitionManager().serialize(1, 3, 1, 1, pzString()).getWString(),
              L"   <class name=\"pzMacroDefinitionManager.cpp\">\n   </class>\n");
}
