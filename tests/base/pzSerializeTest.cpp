/*
 * Checks the text that pzSerialize writes in its two forms, indented debug text and XML. The tests
 * send calls through two shared constant records, kDebug and kXml, into a fresh stream per check.
 * The target stored in the record selects the form, so the same call can be compared in both.
 * Further tests cover headings, indentation, flags, vectors and the serialization of the record
 * itself.
 */
#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"
#include "base/pzString.h"
#include "values/pzColor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Trelvin::pzSerialize;
using Trelvin::pzStreamStringOut;
using Trelvin::pzString;

namespace {

// The record parameter is unused and merely shows at the call which form is meant; the callback
// brings its own record.
std::wstring written(const pzSerialize&, const std::function<void(pzStreamStringOut&)>& write) {
    pzStreamStringOut stream;
    write(stream);
    return stream.getString().getWString();
}

const pzSerialize kDebug(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesAndConstants, 0);
const pzSerialize kXml(pzSerialize::kTargetXML, pzSerialize::kAddVariablesAndConstants, 0);

} // namespace

TEST(Serialize, VariableLinesInBothForms) {
    // Takes the record as a parameter so that one identical call produces both expected lines.
    const auto error = [](const pzSerialize& out) {
        return written(out, [&](pzStreamStringOut& s) { out.addVariable(s, pzString("tSInt"), pzString("mError"), std::int32_t{0}); });
    };
    EXPECT_EQ(error(kDebug), L"   tSInt mError: 0\n");
    EXPECT_EQ(error(kXml), L"   <variable name=\"mError\" type=\"tSInt\">0</variable>\n");
    EXPECT_EQ(written(kDebug, [](pzStreamStringOut& s) {
                  // The trailing blanks align values in a column. The debug form puts the colon
                  // right after the name and keeps the blanks behind it, while XML drops them.
                  kDebug.addVariable(s, pzString("tReal"), pzString("mLeft      "), 2.5);
              }),
              L"   tReal mLeft:       2.5\n");
    EXPECT_EQ(written(kXml, [](pzStreamStringOut& s) {
                  kXml.addVariable(s, pzString("tReal"), pzString("mLeft      "), 2.5);
              }),
              L"   <variable name=\"mLeft\" type=\"tReal\">2.5</variable>\n");
}

TEST(Serialize, DefaultTypesQuotesAndConstants) {
    struct Case { std::function<void(const pzSerialize&, pzStreamStringOut&)> write; const wchar_t *debug, *xml; };
    // An empty type is replaced by one that follows from the value, such as tBool or pzString, but
    // wide literal text gets none. Quotes around text belong to the debug form and escaping of &,
    // < and the quote to XML. A blank after a given type survives in the debug form and is trimmed
    // in XML.
    const Case cases[] = {
        {[](const pzSerialize& o, pzStreamStringOut& s) { o.addVariable(s, pzString(""), pzString("mOn"), true); },
         L"   tBool mOn: true\n", L"   <variable name=\"mOn\" type=\"tBool\">true</variable>\n"},
        {[](const pzSerialize& o, pzStreamStringOut& s) { o.addConstant(s, pzString(" "), pzString("kText"), L"a<b"); },
         L"   const kText: \"a<b\"\n", L"   <constant name=\"kText\">a&lt;b</constant>\n"},
        {[](const pzSerialize& o, pzStreamStringOut& s) { o.addVariable(s, pzString(), pzString("mName"), pzString("x&\"y")); },
         L"   pzString mName: \"x&\"y\"\n", L"   <variable name=\"mName\" type=\"pzString\">x&amp;&quot;y</variable>\n"},
        {[](const pzSerialize& o, pzStreamStringOut& s) { o.addConstant(s, pzString(), pzString("kC"), 'c'); },
         L"   const wchar_t kC: c\n", L"   <constant name=\"kC\" type=\"wchar_t\">c</constant>\n"},
        {[](const pzSerialize& o, pzStreamStringOut& s) { o.addConstant(s, pzString("long "), pzString("kMax"), std::uint32_t{7}); },
         L"   const long  kMax: 7\n", L"   <constant name=\"kMax\" type=\"long\">7</constant>\n"},
        {[](const pzSerialize& o, pzStreamStringOut& s) { o.addItem(s, pzString(), pzString("   "), pzString("v"), false, 13); },
         L"   kTypeColor :    v\n", L"   <variable name=\"\" type=\"kTypeColor\">v</variable>\n"},
    };
    for (const Case& c : cases) {
        // Names the failing table row in the test output, since the checks below are shared by all
        // rows.
        SCOPED_TRACE(testing::Message() << c.debug);
        EXPECT_EQ(written(kDebug, [&](pzStreamStringOut& s) { c.write(kDebug, s); }), c.debug);
        EXPECT_EQ(written(kXml, [&](pzStreamStringOut& s) { c.write(kXml, s); }), c.xml);
    }
}

TEST(Serialize, HeadingsAndClosings) {
    const pzSerialize nested(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesOnly, 1);
    // The heading joins the given path with the bare file name, dropping the source's directories.
    // The rules are as long as the heading, 15 characters here, and one indent level is three
    // blanks.
    EXPECT_EQ(written(nested, [&](pzStreamStringOut& s) { nested.addOpenClass(s, pzString("a/b"), "/src/base/pzRange.cpp"); }),
              L"   ---------------\n   a/b/pzRange.cpp\n   ---------------\n");
    EXPECT_EQ(written(kDebug, [](pzStreamStringOut& s) { kDebug.addOpenClass(s, pzString(), "pzSize2D.h"); }),
              L"----------\npzSize2D.h\n----------\n");
    EXPECT_EQ(written(kXml, [](pzStreamStringOut& s) {
                  // XML uses the file name alone and ignores the path "x". Its closing tag must be
                  // written separately, whereas the debug form has no closing line.
                  kXml.addOpenClass(s, pzString("x"), "dir/pzFont.cpp");
                  kXml.addCloseClass(s);
              }),
              L"<class name=\"pzFont.cpp\">\n</class>\n");
    EXPECT_EQ(written(kDebug, [](pzStreamStringOut& s) { kDebug.addCloseClass(s); }), L"");
    // A target that is neither of the two known forms makes the calls write nothing, without an
    // error.
    const pzSerialize other(7, 3, 0);
    EXPECT_EQ(written(other, [&](pzStreamStringOut& s) {
                  other.addOpenClass(s, pzString(), "f");
                  other.addVariable(s, pzString("t"), pzString("n"), std::int32_t{1});
                  other.addCloseClass(s);
              }),
              L"");
}

TEST(Serialize, RecordHelpers) {
    struct Flags { std::int32_t flags; bool constants, variables; };
    // The flags are bits: 1 for variables, 2 for constants, and 3 for both.
    for (const Flags f : {Flags{1, false, true}, Flags{2, true, false}, Flags{3, true, true}}) {
        const pzSerialize out(pzSerialize::kTargetDebug, f.flags, 0);
        EXPECT_EQ(out.doAddConstants(), f.constants) << f.flags;
        EXPECT_EQ(out.doAddVariables(), f.variables) << f.flags;
    }
    // A negative indent level is treated as 0. Items stand one level deeper than their class, so
    // level 2 gives (2 + 1) * 3 = 9 blanks.
    const pzSerialize negative(pzSerialize::kTargetDebug, 1, -2);
    EXPECT_TRUE(negative.getClassIndent().isEmpty());
    EXPECT_EQ(negative.getItemIndent().getWString(), L"   ");
    EXPECT_EQ(pzSerialize(2, 1, 2).getItemIndent().getWString(), L"         ");
    EXPECT_EQ(pzSerialize::getFileName("a/b/c.cpp").getWString(), L"c.cpp");
    EXPECT_EQ(pzSerialize::getFileName("plain").getWString(), L"plain");
    // The name is whatever follows the last slash, which is nothing when the path ends in one.
    EXPECT_EQ(pzSerialize::getFileName("dir/").getWString(), L"");
    EXPECT_EQ(kDebug.getNewPath(pzString("P"), "x/N.cpp").getWString(), L"P/N.cpp");
    EXPECT_EQ(kDebug.getNewPath(pzString(), "x/N.cpp").getWString(), L"N.cpp");
    EXPECT_EQ(kDebug.addColon(pzString("mLeft      ")).getWString(), L"mLeft:      ");
    // With no visible character to follow, the colon goes in front of the blanks.
    EXPECT_EQ(kDebug.addColon(pzString("  ")).getWString(), L":  ");
    // The arguments are the element count and the index. Twelve elements run up to index 11, so 3
    // is padded to two characters; a count of 0 gives no prefix.
    EXPECT_EQ(kDebug.addIndex(12, 3).getWString(), L"[ 3] ");
    EXPECT_EQ(kDebug.addIndex(0, 0).getWString(), L"");
}

TEST(Serialize, VectorsInTheIndentedTextFormOnly) {
    // Twelve names are the point of the test: they push the index to two digits, so [0] has to
    // become [ 0].
    std::vector<pzString> names;
    for (int i = 0; i < 12; ++i)
        names.emplace_back(std::to_wstring(i));
    const std::wstring text = written(kDebug, [&](pzStreamStringOut& s) {
        kDebug.addVariable(s, pzString("std::vector<pzString>"), pzString("mNames"), names);
    });
    // The nested find locates the second line end, so the comparison covers the heading and the
    // first element.
    EXPECT_EQ(text.substr(0, text.find(L'\n', text.find(L'\n') + 1) + 1),
              L"   std::vector<pzString> mNames: [12]\n   [ 0] \"0\"\n");
    EXPECT_NE(text.find(L"   [11] \"11\"\n"), std::wstring::npos);

    EXPECT_EQ(written(kDebug, [](pzStreamStringOut& s) {
                  kDebug.addVariable(s, pzString(), pzString("mBytes"), std::vector<std::uint8_t>{});
              }),
              L"   mBytes: [empty]\n");
    EXPECT_EQ(written(kDebug, [](pzStreamStringOut& s) {
                  // Without a name the colon disappears too. Elements of this type are written in
                  // quotes like text, unlike the 32-bit numbers.
                  kDebug.addVariable(s, pzString("tUInt16"), pzString(), std::vector<std::uint16_t>{7, 300});
              }),
              L"   tUInt16 [2]\n   [0] \"7\"\n   [1] \"300\"\n");
    EXPECT_EQ(written(kDebug, [](pzStreamStringOut& s) {
                  // With type and name both missing, the blank that separates them from the count
                  // remains, which makes four blanks instead of three.
                  kDebug.addVariable(s, pzString(), pzString(), std::vector<char>{'a'});
              }),
              L"    [1]\n   [0] \"a\"\n");
    EXPECT_EQ(written(kXml, [](pzStreamStringOut& s) {
                  // Vectors have no XML form, so nothing at all is written, not even an empty
                  // element.
                  kXml.addVariable(s, pzString("t"), pzString("n"), std::vector<std::uint8_t>{1, 2});
              }),
              L"");
}

TEST(Serialize, Colours) {
    const Trelvin::pzColor red(255u, 0u, 5u, 1.0);
    const std::wstring line = written(kDebug, [&](pzStreamStringOut& s) {
        kDebug.addVariable(s, pzString(), pzString("mColor"), red);
    });
    // The expected line is built from toString(), which ties the test to the colour's own text
    // without repeating its format.
    EXPECT_EQ(line, L"   kTypeColor mColor: " + red.toString().getWString() + L"\n");
}

TEST(Serialize, OwnSerialization) {
    // Depth 0 suppresses the text altogether, even though the flags ask for variables and
    // constants.
    EXPECT_TRUE(kDebug.serialize(pzSerialize::kTargetDebug, 3, 0, 0, pzString()).isEmpty());
    const std::wstring text = kDebug.serialize(pzSerialize::kTargetDebug, 3, 1, 0, pzString()).getWString();
    EXPECT_EQ(text.substr(0, text.find(L'\n')), L"---------------");
    EXPECT_NE(text.find(L"\npzSerialize.cpp\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"   const tSInt kAddVariablesOnly:         1\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"   const tSInt kAddAllSubLevels: -1\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"   tSInt mIndentLevel: 0\n"), std::wstring::npos);
    EXPECT_EQ(text.find(L"kTypeWChar "), std::wstring::npos);   // not among the written constants
    // The arguments shape the output, while the values describe kDebug: target 1 produces XML, yet
    // mTarget reads 2. Flag 1 leaves the constants out, and indent 1 shifts the whole class by
    // three blanks.
    const std::wstring xml = kDebug.serialize(pzSerialize::kTargetXML, 1, 1, 1, pzString("p")).getWString();
    EXPECT_EQ(xml, L"   <class name=\"pzSerialize.cpp\">\n"
                   L"      <variable name=\"mTarget\" type=\"tSInt\">2</variable>\n"
                   L"      <variable name=\"mFlags\" type=\"tSInt\">3</variable>\n"
                   L"      <variable name=\"mIndentLevel\" type=\"tSInt\">0</variable>\n"
                   L"   </class>\n");
}
