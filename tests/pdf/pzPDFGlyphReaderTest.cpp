// Each table read back through a real PDF reader: a standard font whose encoding carries the
// table's names for codes 0x80-0xFF as differences, one code per text line, must extract to
// the characters the code page assigns.
#include "pdf/encodings/pzPDFFontEncoding.h"

#include "pzPDFTestTables.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using Trelvin::pzPDFFontEncoding;

namespace {

// Distance between text lines in page units. It exceeds the 8 point type used below, so
// neighbouring lines stay apart for the reader.
constexpr int kLineHeight = 10;

std::string hex2(std::int32_t code) {
    // Two digits and the terminator, which fits codes up to 0xFF: 0x80 gives "80". extractedLines
    // relies on this fixed width to find the colon.
    char text[3];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(code));
    return text;
}

// The codes 0x80-0xFF that carry a real glyph name.
std::vector<std::int32_t> namedUpperCodes(const pzPDFFontEncoding& encoding) {
    std::vector<std::int32_t> codes;
    for (const auto& [code, name] : encoding.getEncodingMap()) {
        // Leaves out the ".notdef" that ISO tables hold at 0x80-0x9F, since it has no character to
        // read back. The map's order makes the result ascending.
        if (code >= 0x80 && code <= 0xFF && name.getString() != ".notdef") {
            codes.push_back(code);
        }
    }
    return codes;
}

// A one-page document: line i reads "<hex code>:" then the code's glyph between two bars.
std::string testDocument(const pzPDFFontEncoding& encoding) {
    const auto codes = namedUpperCodes(encoding);
    // Four spare lines form the margins. With the 123 upper codes of 1252 the height is 1270, the
    // first baseline is at 1250 and the last at 1250 - 122 * 10 = 30.
    const int height = kLineHeight * static_cast<int>(codes.size() + 4);
    std::ostringstream differences;
    for (std::int32_t code : codes) {
        // Writing the number before each name restarts the count there, so a gap in the table
        // cannot shift the names that follow.
        differences << code << " /" << pztest::glyphAt(encoding, code) << "\n";
    }
    std::ostringstream content;
    int y = height - 2 * kLineHeight;
    for (std::int32_t code : codes) {
        // The glyph's code goes in as a hexadecimal string, so the raw byte needs no escaping. For
        // 0x80 in 1252 the extracted line should be "80:|", the Euro sign and "|".
        content << "BT /F1 8 Tf 10 " << y << " Td (" << hex2(code) << ":|) Tj <" << hex2(code)
                << "> Tj (|) Tj ET\n";
        y -= kLineHeight;
    }
    const std::string stream = content.str();
    // The position in this list fixes the object number: index 0 becomes object 1. References such
    // as "5 0 R" therefore break if entries are reordered.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 " + std::to_string(height) +
            "] /Resources << /Font << /F1 4 0 R >> >> /Contents 6 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding 5 0 R >>",
        "<< /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [\n" +
            differences.str() + "] >>",
        "<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, because the cross-reference table needs the byte at
        // which "1 0 obj" itself begins.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // Object 0 is the head of the free list and has an entry of its own, hence the size plus one:
    // six objects make seven entries.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        // A cross-reference entry is exactly 20 bytes, including the space before the newline; the
        // last element is for the terminator.
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// Python's decoding of every code 0x80-0xFF, as code points (-1 where undefined).
std::map<std::int32_t, long> pythonDecoding(const char* codec) {
    // Each byte is decoded on its own and the exception caught per byte, so one undefined code
    // does not end the listing.
    auto result = pztest::runPython(std::string("for c in range(0x80, 0x100):\n"
                                                "    try: print(c, ord(bytes([c]).decode('") +
                                    codec + "')))\n    except UnicodeDecodeError: print(c, -1)\n");
    std::map<std::int32_t, long> decoded;
    std::istringstream lines(result.output);
    for (std::int32_t code; lines >> code;) {
        lines >> decoded[code];
    }
    return decoded;
}

// The text a reader extracted, line by line, as code points: code -> characters between bars.
std::u32string decodeUtf8(const std::string& bytes) {
    std::u32string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The lead byte keeps 5, 4 or 3 payload bits for 1, 2 or 3 following bytes. For E2 82 AC:
        // 0xE2 & 0x0F is 2, then 0x82, then 0x20AC.
        char32_t c = extra == 0 ? lead : lead & (0x3Fu >> extra);
        // The bound on the index keeps a sequence cut off at the end of the text from reading past
        // it.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < bytes.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        }
        text.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return text;
}

std::map<std::int32_t, std::u32string> extractedLines(const std::string& utf8) {
    std::map<std::int32_t, std::u32string> lines;
    const std::u32string text = decodeUtf8(utf8);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) {
            end = text.size();
        }
        const std::u32string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t colon = line.find(U":|");
        const std::size_t last = line.rfind(U'|');
        // Skips lines that are not in the test's form: the colon must follow two digits, and a
        // second bar must come after the first. In "80:|" the last bar is at 3, below 2 + 2.
        if (colon != 2 || last < colon + 2) {
            continue;
        }
        const std::string code{static_cast<char>(line[0]), static_cast<char>(line[1])};
        // For "80:|x|" the bars are at 3 and 5, so one character is taken from position 4.
        // Searching for the last bar from the right lets the text between hold more than one
        // character.
        lines[std::stoi(code, nullptr, 16)] = line.substr(colon + 2, last - colon - 2);
    }
    return lines;
}

// The characters the glyph list gives each name.
std::multimap<std::string, long> glyphListCharacters() {
    std::multimap<std::string, long> characters;
    std::ifstream list("/usr/share/aglfn/glyphlist.txt");
    for (std::string line; std::getline(list, line);) {
        const std::size_t semicolon = line.find(';');
        // A space after the semicolon means that the name stands for a sequence of characters,
        // which cannot match a single one read back.
        if (line.empty() || line[0] == '#' || semicolon == std::string::npos ||
            line.find(' ', semicolon) != std::string::npos) {
            continue;
        }
        characters.emplace(line.substr(0, semicolon), std::stol(line.substr(semicolon + 1), nullptr, 16));
    }
    return characters;
}

// A name chosen for another character ("space" for the no-break space, "mu" for the micro
// sign, ...) or that the list gives to several characters ("Delta", "Omega") comes back as
// one of the list's characters for that name; every other name as the code page's character.
bool readsBackAs(const std::multimap<std::string, long>& list, const std::string& name,
                 long decoded, long got) {
    static const std::set<std::string> shared = {"space",          "hyphen",         "mu",
                                                 "Tcommaaccent",   "tcommaaccent",   "periodcentered",
                                                 "bullet",         "Delta",          "Omega"};
    if (got == decoded) {
        return true;
    }
    // Names outside the set must match exactly, so a wrong glyph in the table is not excused by
    // the glyph list.
    if (shared.count(name) == 0) {
        return false;
    }
    // For example, 0xA0 in 1252 is named "space": the code page says U+00A0, the reader may return
    // U+0020, and the list's entry for "space" accepts it.
    auto [first, last] = list.equal_range(name);
    for (auto it = first; it != last; ++it) {
        if (it->second == got) {
            return true;
        }
    }
    return false;
}

// The reader wraps right-to-left runs in embedding controls of its own; they are not text.
std::u32string withoutEmbeddings(const std::u32string& text) {
    std::u32string kept;
    for (char32_t c : text) {
        if (c < U'\u202A' || c > U'\u202E') {
            kept.push_back(c);
        }
    }
    return kept;
}

TEST(PDFGlyphReaderTest, EveryTableRoundTripsThroughAReader) {
    const auto dir = pztest::scratchDir("pdf_glyph_reader");
    const auto list = glyphListCharacters();
    // Stops here when the list is missing, since readsBackAs would otherwise reject the shared
    // names one by one with misleading messages.
    ASSERT_FALSE(list.empty()) << "the aglfn package provides the glyph list (scripts/setup)";
    for (const auto& page : pztest::codePages()) {
        SCOPED_TRACE(page.codec);
        const pzPDFFontEncoding encoding = pztest::fresh(page.id);
        const auto file = dir / (std::string(page.codec) + ".pdf");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the tools open it.
        std::ofstream(file, std::ios::binary) << testDocument(encoding);
        const std::string quoted = pztest::shellQuote(file.string());

        auto check = pztest::run("qpdf --check " + quoted);
        EXPECT_TRUE(check.ok()) << check.output;
        auto fonts = pztest::run("pdffonts " + quoted);
        // Shows that the reader took up the font's differences; with a plain built-in encoding the
        // later comparison would say nothing about the table.
        EXPECT_NE(fonts.output.find("Custom"), std::string::npos) << fonts.output;

        // Raw mode keeps the order of the content stream, and dropping the error stream keeps
        // warnings out of the text being parsed.
        const auto text = pztest::run("pdftotext -raw -enc UTF-8 " + quoted + " - 2>/dev/null");
        ASSERT_TRUE(text.ok());
        auto lines = extractedLines(text.output);
        const auto decoded = pythonDecoding(page.codec);
        const auto codes = namedUpperCodes(encoding);
        // Compared before the loop, because lines[code] below inserts an empty entry for a code
        // that was not extracted.
        EXPECT_EQ(lines.size(), codes.size());
        for (std::int32_t code : codes) {
            const std::string name = pztest::glyphAt(encoding, code);
            const std::u32string got = withoutEmbeddings(lines[code]);
            // Must stop the test on failure, as got[0] is read next. A missing line shows up here
            // as size 0.
            ASSERT_EQ(got.size(), 1u) << hex2(code) << " " << name;
            EXPECT_TRUE(readsBackAs(list, name, decoded.at(code), static_cast<long>(got[0])))
                << hex2(code) << " " << name << " read back as U+" << std::hex << static_cast<long>(got[0]);
        }
    }
}

} // namespace
