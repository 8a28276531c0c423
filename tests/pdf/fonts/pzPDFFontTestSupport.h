/*
 * Gives the font tests helpers to read and patch fields of font files, to build small fonts from
 * tables, and to turn font handles into a PDF that command-line tools can inspect. For a PDF, a
 * test passes handles and Lines to documentWith, its result to writeChecked, and the returned path
 * to pdffontsOf or pdftotextOf. For a synthetic font it starts from SfntBuilder::minimal, changes
 * mTables as needed and calls build. Object numbers in the PDF come purely from the order in which
 * bodies are added, so that order must be kept.
 */
#pragma once

// A tiny document assembler for the font tests: one page that shows lines of text in the
// given font handles, with every descriptor, program and dictionary written through the
// handle's hooks in the order the writer's resources use. Independent of the writer's own
// file assembly, so the fonts can be checked by qpdf and poppler on their own.

#include "pdf/fonts/pzPDFFontHandle.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace pdffonttest {

inline const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const char* const kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A file that can't be opened gives an empty vector rather than an error, so check the size before
// indexing into the result.
inline std::vector<std::uint8_t> bytesOf(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Offset of a table in an sfnt file, read from its directory; 0 when absent.
inline std::size_t tableOffset(const std::vector<std::uint8_t>& font, const char* tag) {
    // The directory starts after a 12-byte header with 16 bytes per table, and the offset is at
    // byte 8 of a record. Record 2 starts at 44, so its offset is in bytes 52 to 55; bytes 0, 1,
    // 2, 3 there give 66051. The caller must pass a file that holds its whole directory.
    const std::size_t count = std::size_t{font[4]} * 256 + font[5];
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 12 + 16 * i;
        if (std::equal(tag, tag + 4, font.begin() + static_cast<std::ptrdiff_t>(at)))
            return ((std::size_t{font[at + 8]} * 256 + font[at + 9]) * 256 + font[at + 10]) * 256 + font[at + 11];
    }
    return 0;
}

// Big-endian 16-bit field of a font file.
inline std::uint32_t u16At(const std::vector<std::uint8_t>& font, std::size_t at) {
    return std::uint32_t{font[at]} * 256 + font[at + 1];
}

// Overwrites two bytes in place, so both must exist already; bits above the low 16 are dropped.
inline void setU16(std::vector<std::uint8_t>& font, std::size_t at, std::uint32_t value) {
    font[at] = static_cast<std::uint8_t>(value >> 8);
    font[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

// A small sfnt file made of the tables given (tag to bytes), each table 4-byte aligned.
class SfntBuilder {
public:
    static void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
        out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
        out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    }
    static void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
        put16(out, value >> 16);
        put16(out, value & 0xFFFF);
    }

    // A Windows (3, 1, 1033) PostScript name only.
    static std::vector<std::uint8_t> nameTable(const std::string& name) {
        std::vector<std::uint8_t> t;
        // One record: the text starts at byte 18, after 6 bytes of header and 12 of record.
        // Lengths count bytes at two per character, so "Short" is entered as 10.
        for (const std::uint32_t v : {0u, 1u, 18u, 3u, 1u, 1033u, 6u, static_cast<std::uint32_t>(2 * name.size()), 0u})
            put16(t, v);
        for (const char c : name)
            put16(t, static_cast<unsigned char>(c));
        return t;
    }
    // Only the ascent, descent and metric count are set. Masking keeps a negative value in two's
    // complement: -200 is stored as 0xFF38.
    static std::vector<std::uint8_t> hheaTable(std::int32_t ascent, std::int32_t descent, std::uint32_t metrics) {
        std::vector<std::uint8_t> t(36, 0);
        setU16(t, 4, static_cast<std::uint32_t>(ascent) & 0xFFFF);
        setU16(t, 6, static_cast<std::uint32_t>(descent) & 0xFFFF);
        setU16(t, 34, metrics);
        return t;
    }
    // Each advance is followed by a zero side bearing, four bytes per metric.
    static std::vector<std::uint8_t> hmtxTable(const std::vector<std::uint32_t>& advances) {
        std::vector<std::uint8_t> t;
        for (const std::uint32_t advance : advances) {
            put16(t, advance);
            put16(t, 0);
        }
        return t;
    }
    // Format 2 with the name indices of the glyphs and the extra names.
    static std::vector<std::uint8_t> postTable(const std::vector<std::uint32_t>& indices,
                                               const std::vector<std::string>& extra) {
        std::vector<std::uint8_t> t;
        put32(t, 0x00020000);
        // Seven zero fields after the version fill the header to 32 bytes, where the glyph count
        // has to start.
        for (int i = 0; i < 7; ++i)
            put32(t, 0);
        put16(t, static_cast<std::uint32_t>(indices.size()));
        for (const std::uint32_t index : indices)
            put16(t, index);
        // Each extra name follows its length in one byte, so a name can have at most 255
        // characters. Indices from 258 up refer to these names in order.
        for (const std::string& name : extra) {
            t.push_back(static_cast<std::uint8_t>(name.size()));
            t.insert(t.end(), name.begin(), name.end());
        }
        return t;
    }
    // The six tables a font must have; no head, so its units stay unscaled.
    static SfntBuilder minimal(const std::string& name, const std::vector<std::uint32_t>& advances) {
        SfntBuilder b;
        b.mTables["name"] = nameTable(name);
        b.mTables["cmap"] = {0, 0, 0, 0};
        // Only the low byte of the glyph count is written, so pass at most 255 advances. Tests
        // raise byte 5 to get more glyphs than metrics.
        b.mTables["maxp"] = {0, 0, 0x50, 0, 0, static_cast<std::uint8_t>(advances.size())};
        b.mTables["hhea"] = hheaTable(800, -200, static_cast<std::uint32_t>(advances.size()));
        b.mTables["hmtx"] = hmtxTable(advances);
        b.mTables["post"] = postTable({}, {});
        return b;
    }

    std::vector<std::uint8_t> build() const {
        std::vector<std::uint8_t> out;
        put32(out, 0x00010000);
        put16(out, static_cast<std::uint32_t>(mTables.size()));
        // The three search fields stay zero, as do the table checksums below.
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        std::size_t offset = 12 + 16 * mTables.size();
        std::vector<std::uint8_t> data;
        // The map yields tags in sorted order, as an sfnt directory wants them. A tag must have
        // exactly four characters, or the records after it shift.
        for (const auto& [tag, bytes] : mTables) {
            out.insert(out.end(), tag.begin(), tag.end());
            put32(out, 0);
            put32(out, static_cast<std::uint32_t>(offset + data.size()));
            put32(out, static_cast<std::uint32_t>(bytes.size()));
            data.insert(data.end(), bytes.begin(), bytes.end());
            // Pads the data, not the recorded length: a 6-byte maxp table is entered as 6 but
            // takes 8 bytes, so the next table starts aligned.
            data.resize((data.size() + 3) / 4 * 4, 0);
        }
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }

    std::map<std::string, std::vector<std::uint8_t>> mTables;
};

struct Line {
    std::size_t mFont; // index into the handles
    std::wstring mText;
};

// Hex digits need no escaping of parentheses or backslashes. "A" gives <41>, and a character whose
// code is above 255 gives 3F, a question mark.
inline std::string hexText(const std::wstring& text) {
    static constexpr const char* kHex = "0123456789ABCDEF";
    std::string out = "<";
    for (const wchar_t c : text) {
        const std::uint32_t code = Trelvin::pzPDFFontHandle::charToIndex(c);
        const std::uint32_t byte = code > 255 ? '?' : code;
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out + ">";
}

inline std::string documentWith(std::vector<Trelvin::pzPDFFontHandle> fonts, const std::vector<Line>& lines) {
    std::vector<std::string> bodies(4); // 1 catalog, 2 pages, 3 page, 4 content
    for (auto& font : fonts) {
        if (!font.doAttachFontDescriptor())
            continue;
        // The descriptor gets the number of the slot it is about to fill, 5 for the first one. Its
        // program must come directly after it, since the descriptor refers to the next number
        // (/FontFile2 6 0 R for descriptor 5).
        font.setFontDescriptorObjectID(static_cast<std::int32_t>(bodies.size() + 1));
        std::string descriptor;
        font.getFontDescriptorData(descriptor);
        bodies.push_back(descriptor);
        if (font.hasFontFileData()) {
            std::string program;
            font.getFontFileData(program);
            bodies.push_back(program);
        }
    }
    // Font dictionaries come after the loop above because the descriptor IDs must be set first.
    // Once a body is added, the size of the vector is its object number.
    std::string fontEntries;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        std::string dictionary;
        fonts[i].getData(dictionary);
        bodies.push_back(dictionary);
        fontEntries += " /F" + std::to_string(i + 1) + " " + std::to_string(bodies.size()) + " 0 R";
    }
    std::string content;
    // Lines run down from 760 in steps of 20 on a page 792 high, so the 39th is at 0 and later
    // ones fall off the page.
    double y = 760;
    for (const Line& line : lines) {
        content += "BT /F" + std::to_string(line.mFont + 1) + " 12 Tf 40 " + std::to_string(static_cast<int>(y)) +
                   " Td " + hexText(line.mText) + " Tj ET\n";
        y -= 20;
    }
    // The four reserved slots are filled last, as the page needs the finished font entries and the
    // stream needs the length of its content.
    bodies[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    bodies[1] = "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
    bodies[2] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font <<" +
                fontEntries + " >> >> >>";
    bodies[3] = "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream";
    std::string file = "%PDF-1.3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // The offset is taken before the object is appended, so it points at the object's number.
        offsets.push_back(file.size());
        file += std::to_string(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    const std::size_t xref = file.size();
    file += "xref\n0 " + std::to_string(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        // A cross-reference entry is exactly 20 bytes including its space and newline; the 21st
        // holds the terminating null.
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        file += entry;
    }
    file += "trailer\n<< /Size " + std::to_string(bodies.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
            std::to_string(xref) + "\n%%EOF\n";
    return file;
}

// Writes the document, checks it with qpdf and answers its path.
inline std::filesystem::path writeChecked(const std::string& name, const std::string& document) {
    const std::filesystem::path path = pztest::scratchDir("pdffonts-" + name) / (name + ".pdf");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // qpdf opens it.
    std::ofstream(path, std::ios::binary) << document;
    const pztest::RunResult check = pztest::run("qpdf --check " + pztest::shellQuote(path.string()));
    // A failed check doesn't end the test: the path is still returned and the later checks run
    // too.
    EXPECT_TRUE(check.ok()) << check.output;
    return path;
}

inline std::string pdffontsOf(const std::filesystem::path& path) {
    return pztest::run("pdffonts " + pztest::shellQuote(path.string())).output;
}

inline std::string pdftotextOf(const std::filesystem::path& path) {
    // With -raw the text keeps the order of the content stream, and the final dash sends it to
    // standard output.
    return pztest::run("pdftotext -raw -enc UTF-8 " + pztest::shellQuote(path.string()) + " -").output;
}

} // namespace pdffonttest
