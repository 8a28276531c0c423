/*
 * Runs helper programs, manages scratch folders and descriptor limits, and builds fonts, images
 * and PDF documents byte by byte for tests. The builders return whole files as strings and rest on
 * one another: small appenders write numbers in a fixed byte order, pngFile, pdfFile, sfntFile and
 * tiffFile lay out a container with its lengths and offsets, and further functions fill a
 * container or alter a finished file. Offsets come from the bytes laid out before them, so the
 * order of appending matters. Font work that needs fontTools goes through runPython.
 */
#include "support/pzTestTools.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

namespace pztest {

RunResult run(const std::string& commandLine) {
    RunResult result;
    // The redirection joins the last command of the line, so in "a; b" the errors of b alone reach
    // the output.
    const std::string withStderr = commandLine + " 2>&1";
    FILE* pipe = ::popen(withStderr.c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 4096> buffer{};
    std::size_t count = 0;
    // Read to the end before pclose, which waits for the child: a child with a full pipe would
    // otherwise be cut short.
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), count);
    const int status = ::pclose(pipe);
    // A shell ended by a signal has no exit status, which is told as -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

namespace {

// A file that cannot be opened reads as empty and so counts as no failure of the checker.
bool leakCheckerFailed(const std::filesystem::path& errFile) {
    std::ifstream in(errFile, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return text.find("LeakSanitizer has encountered a fatal error") != std::string::npos;
}

} // namespace

// Runs the command up to three times, again only when it failed and the leak checker's own
// breakdown stands in errFile; a real failure is returned at once. The command line itself has to
// send the program's errors to errFile, since nothing here redirects them.
int runSanitizedProgram(const std::string& commandLine, const std::filesystem::path& errFile) {
    int exitCode = -1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int status = std::system(commandLine.c_str());
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (exitCode == 0 || !leakCheckerFailed(errFile))
            break;
    }
    return exitCode;
}

// Inside single quotes the shell takes every character as it is except the quote itself, which is
// written by closing the quotes, adding an escaped quote and opening them again: it's becomes
// 'it'\''s'.
std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

RunResult runPython(const std::string& code) {
    const std::filesystem::path script = scratchDir("python") / "oracle.py";
    // The temporary stream closes at the end of the statement, so the script is on disk before
    // Python starts. The folder is emptied at each call, so the script of an earlier call is gone
    // by then.
    std::ofstream(script) << code;
    return run(std::string(python3()) + " " + shellQuote(script.string()));
}

// Asks fontconfig for the file that serves the family and reads its line metrics with fontTools.
// The typographic metrics count when bit 7 (128) of fsSelection is set, those of hhea otherwise.
// Descents are stored as negative numbers and negated here: -483 becomes 483. When the script
// fails, the FaceLine is returned as it was constructed.
FaceLine faceLineOf(const std::string& family) {
    std::string literal = "'";
    // Makes a Python literal: quotes and backslashes get a backslash before them. The closing
    // quote comes from the script text that follows.
    for (const char c : family)
        literal += c == '\'' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    const RunResult read = runPython(
        "import subprocess\nfrom fontTools.ttLib import TTFont\n"
        "path = subprocess.run(['fc-match', '-f', '%{file}', " + literal +
        "'], capture_output=True, text=True).stdout\n"
        "font = TTFont(path, lazy=True)\nhhea, os2 = font['hhea'], font['OS/2'] if 'OS/2' in font else None\n"
        "line = (os2.sTypoAscender, -os2.sTypoDescender, os2.sTypoLineGap) if os2 and os2.fsSelection & 128 "
        "else (hhea.ascent, -hhea.descent, hhea.lineGap)\n"
        "print(font['head'].unitsPerEm, *line)\n");
    FaceLine line;
    if (read.ok())
        std::istringstream(read.output) >> line.em >> line.ascent >> line.descent >> line.gap;
    return line;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path scratchDir(const std::string& name) {
    const char* binary = std::getenv("PZ_BINARY_DIR");
    const char* shard = std::getenv("GTEST_SHARD_INDEX");
    // Test executables run in parallel: under CTest each (and each shard of one) has its own
    // folder in its build tree; run by hand, from any number of build trees at once, each
    // process has its own.
    const std::string program =
        std::string(program_invocation_short_name) + (shard != nullptr ? std::string(".") + shard : std::string());
    const std::filesystem::path dir =
        binary != nullptr ? std::filesystem::path(binary) / "test-output" / program / name
                          : std::filesystem::temp_directory_path() / "pztest" /
                                (std::string(program_invocation_short_name) + "." + std::to_string(getpid())) / name;
    // Each call starts from an empty folder, so a second call with the same name in one process
    // deletes what the first one's user wrote there.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Counts this process's open descriptors whose files lie directly in the folder, not in folders
// below it. The folder must exist, for canonical throws otherwise; its links are resolved because
// the targets under /proc are resolved too.
int descriptorsUnder(const std::filesystem::path& folder) {
    const std::filesystem::path canonical = std::filesystem::canonical(folder);
    int count = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor may be closed between listing and reading. The error code keeps that from
        // throwing, and the empty path returned then matches no folder.
        std::error_code unreadable;
        count += std::filesystem::read_symlink(entry.path(), unreadable).parent_path() == canonical ? 1 : 0;
    }
    return count;
}

// Sets the soft limit of open files for the lifetime of the object. With takeAll it also opens
// /dev/null until open fails, so that the next open in the process fails as well.
DescriptorLimit::DescriptorLimit(std::uint64_t soft, bool takeAll) {
    rlimit limit{};
    EXPECT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    mBefore = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(soft);
    EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    for (int descriptor = takeAll ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : -1; descriptor >= 0;
         descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
        mTaken.push_back(descriptor);
}

DescriptorLimit::~DescriptorLimit() {
    for (const int descriptor : mTaken)
        ::close(descriptor);
    rlimit limit{};
    // Read afresh so that the hard limit is handed back as it stands and the soft one alone
    // changes.
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(mBefore);
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Copies the system's DejaVu Sans with "DejaVu" replaced in its name table by another word of six
// letters. The equal length is what keeps the table's offsets and lengths right without rewriting
// them. The word "Abcdea" gives the file abcdea-sans.ttf in the folder.
std::filesystem::path renamedDejaVuSans(const std::filesystem::path& dir, const std::string& word) {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GT(font.size(), 12u);
    const auto u16 = [&](std::size_t at) { return std::size_t{font[at]} << 8 | font[at + 1]; };
    const auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
    std::size_t start = 0, length = 0;
    // The table directory follows a header of 12 bytes, with the count of tables at byte 4. Each
    // entry takes 16 bytes: tag, checksum, offset at 8 and length at 12.
    for (std::size_t i = 0; i < u16(4) && 12 + 16 * i + 16 <= font.size(); ++i)
        if (std::memcmp(&font[12 + 16 * i], "name", 4) == 0) {
            start = u32(12 + 16 * i + 8);
            length = u32(12 + 16 * i + 12);
        }
    EXPECT_GT(length, 0u);
    const std::string from = "DejaVu", to = word;
    if (to.size() != from.size()) {
        ADD_FAILURE() << "\"" << to << "\" is no word of six letters";
        return {};
    }
    int renamed = 0;
    // The bound leaves room for twelve bytes, the word in UTF-16, so both comparisons stay inside
    // the table and the font.
    for (std::size_t at = start; at + 2 * from.size() <= start + length && at + 2 * from.size() <= font.size(); ++at) {
        const bool ascii = std::memcmp(&font[at], from.data(), from.size()) == 0;
        bool utf16 = true;
        for (std::size_t k = 0; k < from.size() && utf16; ++k)
            utf16 = font[at + 2 * k] == 0 && font[at + 2 * k + 1] == static_cast<unsigned char>(from[k]);
        // In UTF-16 with the high byte first the letter is the second byte of each pair, so the
        // zero bytes stay: letter 2 goes to at + 5, in single bytes to at + 2.
        for (std::size_t k = 0; k < from.size() && (ascii || utf16); ++k)
            font[ascii ? at + k : at + 2 * k + 1] = static_cast<unsigned char>(to[k]);
        renamed += ascii || utf16;
    }
    EXPECT_GT(renamed, 0);
    std::string file = to;
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto path = dir / (file + "-sans.ttf");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(font.data()),
                                                static_cast<std::streamsize>(font.size()));
    return path;
}

// Rewrites the family (1), full (4), PostScript (6) and typographic family (16) names; a
// PostScript name may hold no spaces, so they are dropped. The paths and the family stand
// unescaped between single quotes in the script, so none of them may hold a quote or a backslash.
void renameFont(const std::string& file, const std::string& family, const std::filesystem::path& renamed) {
    const RunResult written = runPython("file, renamed, family = '" + file + "', '" + renamed.string() + "', '" +
                                        family + "'\n" + R"(
from fontTools.ttLib import TTFont
font = TTFont(file, lazy=True)
names = {1: family, 4: family, 6: family.replace(' ', ''), 16: family}
for record in font['name'].names:
    if record.nameID in names:
        record.string = names[record.nameID]
font.save(renamed)
)");
    EXPECT_TRUE(written.ok()) << written.output;
}

namespace {

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table; the four letters "IEND"
// give AE426082.
std::uint32_t crc32Of(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        // 0 - 1 is a mask of all ones and 0 - 0 is zero, so the polynomial is mixed in just when
        // the bit shifted out was set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendBig32(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

// The length counts the data alone, while the checksum covers the type and the data.
void appendChunk(std::string& file, const std::string& type, const std::string& data) {
    appendBig32(file, static_cast<std::uint32_t>(data.size()));
    file += type + data;
    appendBig32(file, crc32Of(type + data));
}

} // namespace

// Gives the tables in the order of their bytes in the file, not in that of the directory, so that
// sfntFile can lay them out again in the same order. The sort is stable: tables that share an
// offset keep their directory order.
std::vector<SfntTable> sfntTables(const std::string& font) {
    const auto u32 = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4 && i < font.size(); ++i)
            value = value << 8 | static_cast<unsigned char>(font[i]);
        return value;
    };
    // Reads bytes 2 to 5 and keeps the low half, which is the 16-bit count at byte 4.
    const std::size_t count = font.size() < 12 ? 0 : u32(2) & 0xFFFFu;
    std::vector<std::pair<std::uint32_t, SfntTable>> placed;
    for (std::size_t i = 0; i < count && 12 + 16 * i + 16 <= font.size(); ++i) {
        const std::size_t entry = 12 + 16 * i;
        const std::uint32_t offset = u32(entry + 8), length = u32(entry + 12);
        EXPECT_LE(std::size_t{offset} + length, font.size());
        // substr throws for a start past the end, so the offset is held to the font's size; a
        // length that runs over is cut by substr itself.
        const std::size_t start = std::min<std::size_t>(offset, font.size());
        placed.push_back({offset, {font.substr(entry, 4), font.substr(start, length)}});
    }
    EXPECT_FALSE(placed.empty()) << "no sfnt font";
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SfntTable> tables;
    for (auto& [offset, table] : placed)
        tables.push_back(std::move(table));
    return tables;
}

// Lays out a font: header, directory, then the tables in the order given, each filled up to four
// bytes. Only the first four bytes of `version` are taken, so a whole font can be passed to keep
// its version.
std::string sfntFile(const std::string& version, const std::vector<SfntTable>& tables,
                     const std::vector<SfntListing>& alsoListed) {
    const std::size_t count = tables.size() + alsoListed.size();
    std::string file = version.substr(0, 4);
    const auto append16 = [&](std::size_t value) {
        file.push_back(static_cast<char>(value >> 8 & 0xFFu));
        file.push_back(static_cast<char>(value & 0xFFu));
    };
    // The header's search fields need the largest power of two not above the count: 18 tables give
    // 16 and 4, so 256, 4 and 288 - 256 = 32 are written.
    std::size_t power = 1, log = 0;
    while (power * 2 <= count)
        power *= 2, ++log;
    append16(count);
    append16(16 * power);
    append16(log);
    append16(16 * count - 16 * power);
    std::vector<std::uint32_t> offsets;
    std::uint32_t at = static_cast<std::uint32_t>(12 + 16 * count);
    for (const SfntTable& table : tables) {
        offsets.push_back(at);
        // Rounds up to a multiple of four, as the filling below does: a table of 5 bytes takes 8.
        // The two must agree, or the offsets miss their tables.
        at += static_cast<std::uint32_t>((table.bytes.size() + 3) / 4 * 4);
    }
    const auto entry = [&](const std::string& tag, std::uint32_t offset, std::size_t length) {
        file += tag.substr(0, 4);
        appendBig32(file, 0);   // no reader of these fonts checks the sums
        appendBig32(file, offset);
        appendBig32(file, static_cast<std::uint32_t>(length));
    };
    for (std::size_t i = 0; i < tables.size(); ++i)
        entry(tables[i].tag, offsets[i], tables[i].bytes.size());
    for (const SfntListing& listed : alsoListed) {
        // A listing of a table that is present shares its offset and length. With no such table
        // the entry points to `at`, by now the end of the file, so its bytes are not there.
        const auto same = std::find_if(tables.begin(), tables.end(),
                                       [&](const SfntTable& table) { return table.tag == listed.sameAs; });
        if (same == tables.end())
            entry(listed.tag, at, listed.length);
        else
            entry(listed.tag, offsets[static_cast<std::size_t>(same - tables.begin())], same->bytes.size());
    }
    for (const SfntTable& table : tables)
        file += table.bytes + std::string((4 - table.bytes.size() % 4) % 4, '\0');
    return file;
}

// Moves the table to the end of the file, the others keeping their order, and cuts the file in its
// middle, so that this table alone is incomplete while the directory states its full length.
std::string sfntCutHalfwayInto(const std::string& font, const std::string& tag) {
    std::vector<SfntTable> tables = sfntTables(font);
    const auto cut = std::stable_partition(tables.begin(), tables.end(),
                                           [&](const SfntTable& table) { return table.tag != tag; });
    EXPECT_EQ(tables.end() - cut, 1) << "no table " << tag;
    const std::size_t length = tables.back().bytes.size();
    const std::string file = sfntFile(font, tables);
    // Takes off the table with its filling and gives back half of it: for 10 bytes, 12 come off
    // and 5 return.
    return file.substr(0, file.size() - (length + 3) / 4 * 4 + length / 2);
}

std::string zlibOf(const std::string& bytes) {
    // The bound is enough for bytes that do not compress at all; compress then sets `size` to what
    // it wrote, to which the string is shrunk.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             static_cast<uLong>(bytes.size()));
    out.resize(size);
    return out;
}

// Appends the lowest `count` bytes, lowest first: 0x0102 with a count of 2 gives 02 01. Higher
// bytes are dropped.
void appendLittle(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// Expects image data that are already a zlib stream, and does not compare them with the size
// stated in the header, so a file may declare more than it holds.
std::string pngFile(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colourType,
                    const std::string& imageData) {
    std::string header;
    appendBig32(header, width);
    appendBig32(header, height);
    header += static_cast<char>(bitDepth);
    header += static_cast<char>(colourType);
    header += std::string(3, '\0');   // deflate, adaptive filtering, no interlace
    std::string file("\x89PNG\r\n\x1a\n", 8);
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", imageData);
    appendChunk(file, "IEND", "");
    return file;
}

// The file stays equally small whatever size it declares, since the image data do not grow with
// it.
std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
    const std::string emptyStream("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    return pngFile(width, height, 8, 0, emptyStream);
}

// Puts a text chunk straight after the header chunk, which must come first in the file as pngFile
// writes it. `textBytes` counts the keyword and its zero byte, eight together; a smaller number
// would cut into them.
std::string pngWithTextAfterHeader(const std::string& png, std::size_t textBytes) {
    constexpr std::size_t kAfterHeader = 8 + 12 + 13;   // the signature and the header chunk
    std::string text("Comment");
    text += '\0';
    text.resize(textBytes, 'x');
    std::string chunk;
    appendChunk(chunk, "tEXt", text);
    return png.substr(0, kAfterHeader) + chunk + png.substr(kAfterHeader);
}

// Numbers the objects from 1 in the order given, so references in their text must follow that
// order. Each offset is noted just before its object is appended, after whatever `afterHeader` put
// in front.
std::string pdfFile(const std::vector<std::string>& objects, const std::string& trailerEntries,
                    const std::string& afterHeader) {
    std::string pdf = "%PDF-1.4\n" + afterHeader;
    std::string offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // A cross-reference entry is exactly 20 bytes, its space and line feed included, and
        // snprintf needs one more for the closing zero.
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", pdf.size());
        offsets += entry;
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::string table = std::to_string(pdf.size());
    // The size counts object 0 too, the head of the free list: four objects give 5.
    const std::string size = std::to_string(objects.size() + 1);
    return pdf + "xref\n0 " + size + "\n0000000000 65535 f \n" + offsets + "trailer\n<< /Size " + size + " " +
           trailerEntries + " >>\nstartxref\n" + table + "\n%%EOF\n";
}

// The length counts the data alone, without the line feeds set around them.
std::string pdfStream(const std::string& entries, const std::string& data) {
    return "<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// The catalog, the page tree, the page and its contents are objects 1 to 4, so `moreObjects` begin
// at 5. `contents` must be a whole object, such as pdfStream returns.
std::string pdfOfOnePage(const std::string& resources, const std::string& contents,
                         const std::vector<std::string>& moreObjects, const std::string& trailerEntries) {
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << " + resources + " >> /Contents 4 0 R >>",
        contents,
    };
    objects.insert(objects.end(), moreObjects.begin(), moreObjects.end());
    return pdfFile(objects, trailerEntries.empty() ? "/Root 1 0 R" : "/Root 1 0 R " + trailerEntries);
}

// Draws a page red on its left half and blue on its right, with the text in black over it. The
// font is object 5, so the caller's objects begin at 6. The literal goes between parentheses
// unchanged, so it must already be escaped.
std::string pdfShowingText(const std::string& literal, const std::vector<std::string>& moreObjects,
                           const std::string& trailerEntries) {
    std::vector<std::string> objects = {"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    objects.insert(objects.end(), moreObjects.begin(), moreObjects.end());
    return pdfOfOnePage("/Font << /F1 5 0 R >>",
                        pdfStream("", "1 0 0 rg 0 0 50 100 re f 0 0 1 rg 50 0 50 100 re f 0 g BT /F1 12 Tf 10 85 Td (" +
                                          literal + ") Tj ET"),
                        objects, trailerEntries);
}

std::string pdfWithSoftMaskedType3Glyphs() {
    // Glyph space is 2048 units to the em with y downwards; the glyph fills a square above its
    // baseline in blue through a luminosity mask of a white group, which lets it all through.
    const std::string glyph = "2048 0 -209 -1648 1569 665 d1 /Masked gs 0 0 1 rg 0 -1500 1500 1500 re f";
    const std::string font =
        "<< /Type /Font /Subtype /Type3 /FontBBox [-209 665 1569 -1648]"
        " /FontMatrix [0.00048828125 0 0 -0.00048828125 0 0] /CharProcs << /a 6 0 R >>"
        " /Encoding << /Type /Encoding /Differences [97 /a] >> /FirstChar 97 /LastChar 97 /Widths [2048]"
        " /Resources << /ExtGState << /Masked 7 0 R >> >> >>";
    // The list's order fixes the numbers used above: font 5, glyph 6, graphics state 7, mask group
    // 8. At 40 points the glyph's 1500 units measure 1500 / 2048 * 40, about 29.3 points.
    return pdfOfOnePage("/Font << /F1 5 0 R >>", pdfStream("", "BT /F1 40 Tf 10 30 Td (a) Tj ET"),
                        {font, pdfStream("", glyph),
                         "<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G 8 0 R >> >>",
                         pdfStream("/Type /XObject /Subtype /Form /BBox [0 -2048 2048 0]"
                                   " /Group << /S /Transparency /CS /DeviceRGB >>",
                                   "1 g 0 -2048 2048 2048 re f")});
}

// Appends an incremental update: the old bytes stay where they are, so their offsets still hold,
// and new objects with a number in use take the place of the old ones. The document must end with
// a plain trailer, as pdfFile writes it, for its entries are copied and given a /Prev to the
// former section.
std::string pdfWithUpdate(const std::string& pdf, const std::vector<std::pair<int, std::string>>& objects) {
    const std::size_t startxref = pdf.rfind("startxref");
    const std::string previous = std::to_string(std::stoull(pdf.substr(startxref + 9)));
    std::string trailer = pdf.substr(pdf.rfind("trailer", startxref) + 7);
    trailer = trailer.substr(0, trailer.find("startxref"));
    trailer.insert(trailer.find("<<") + 2, " /Prev " + previous);
    std::string updated = pdf;
    std::string section = "xref\n0 1\n0000000000 65535 f \n";
    for (const auto& [number, object] : objects) {
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", updated.size());
        // Each object gets a subsection of its own, so the numbers need not follow one another.
        section += std::to_string(number) + " 1\n" + entry;
        updated += std::to_string(number) + " 0 obj\n" + object + "\nendobj\n";
    }
    // The new section goes right behind the objects, so the size before it is appended is its
    // offset.
    return updated + section + "trailer" + trailer + "startxref\n" + std::to_string(updated.size()) + "\n%%EOF\n";
}

// The new end is about as long as the old one, so the old size plus 1000 lies past it: a file of
// 900 bytes names 1900.
std::string pdfWithStartxrefPastItsEnd(const std::string& pdf) {
    const std::size_t startxref = pdf.rfind("startxref");
    return pdf.substr(0, startxref) + "startxref\n" + std::to_string(pdf.size() + 1000) + "\n%%EOF\n";
}

std::string pdfWithLastStartxrefAtMainSection(const std::string& linearized) {
    const std::size_t startxref = linearized.rfind("startxref");
    // The main section is sought as a cross-reference stream, whose object's line start is taken,
    // or else as the last plain table before startxref. Adding 1 steps over the line feed found.
    std::size_t main = linearized.rfind("/XRef");
    if (main != std::string::npos)
        main = linearized.rfind('\n', linearized.rfind(" obj", main)) + 1;
    else
        main = linearized.rfind("\nxref", startxref) + 1;
    const std::string pdf = linearized.substr(0, startxref) + "startxref\n" + std::to_string(main) + "\n%%EOF\n";
    // /L is written as the length of the file it stands in, which its own digits take part in.
    const std::size_t digits = pdf.find("/L ") + 3;
    const std::size_t digitCount = pdf.find_first_not_of("0123456789", digits) - digits;
    // Tries a length until the file that states it has that length. With 997 bytes besides the
    // digits and three digits before, 1000 is tried first and makes 1001 bytes, then 1001 fits.
    for (std::size_t length = pdf.size();;) {
        std::string measured = pdf.substr(0, digits) + std::to_string(length) + pdf.substr(digits + digitCount);
        if (measured.size() == length)
            return measured;
        length = measured.size();
    }
}

// Blanks the last such entry with as many spaces, so that no offset in the document moves. Without
// one, replace throws std::out_of_range.
std::string pdfWithUntypedCrossReferenceStream(const std::string& pdf) {
    static const std::string kType = "/Type /XRef";
    std::string untyped = pdf;
    untyped.replace(untyped.rfind(kType), kType.size(), kType.size(), ' ');
    return untyped;
}

// The catalog names object 3 as its page tree, and that is the number 42 instead of a dictionary.
// The linearization dictionary comes first, which makes the catalog object 2.
std::string pdfWithUnreadablePageTree() {
    // The linearization dictionary's /L is the file's length, written in ten digits so that the
    // length does not change with it.
    const auto withLength = [](std::size_t length) {
        char lengthDigits[11];
        std::snprintf(lengthDigits, sizeof lengthDigits, "%010zu", length);
        return pdfFile({std::string("<< /Linearized 1 /L ") + lengthDigits + " /H [0 0] /O 4 /E 0 /N 1 /T 0 >>",
                        "<< /Type /Catalog /Pages 3 0 R >>", "42", "<< /Type /Page /MediaBox [0 0 100 50] >>"},
                       "/Root 2 0 R");
    };
    // The first build serves to measure the length, the second to state it.
    return withLength(withLength(0).size());
}

std::string jpegDeclaringAfterComments(std::uint32_t width, std::uint32_t height, int comments) {
    std::string file("\xFF\xD8", 2);
    // A segment's length includes its own two bytes, so the largest, 0xFFFF, holds 65533 bytes of
    // comment; with the marker each adds 65537 bytes.
    for (int i = 0; i < comments; ++i)
        file += std::string("\xFF\xFE\xFF\xFF", 4) + std::string(0xFFFF - 2, 'c');
    file += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x01');   // one quantisation table
    file += std::string("\xFF\xC0\x00\x0B\x08", 5);                          // 8-bit samples
    file += static_cast<char>(height >> 8);
    file += static_cast<char>(height & 0xFF);
    file += static_cast<char>(width >> 8);
    file += static_cast<char>(width & 0xFF);
    file += std::string("\x01\x01\x11\x00", 4);                               // one component
    file += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);  // its scan
    // Every block mid-grey: the standard tables' code of no change in the DC value ("00"), then
    // the end of the block ("1010"); the last byte is padded with ones.
    const std::uint64_t blocks = std::uint64_t{(width + 7) / 8} * ((height + 7) / 8);
    unsigned bits = 0;
    int count = 0;
    for (std::uint64_t block = 0; block < blocks; ++block) {
        // At most 6 bits are pending before the next 6 join, so older bits may run out at the top
        // unharmed. No byte of this pattern is 0xFF, nor is the padded last one, so no zero byte
        // need be stuffed in.
        bits = bits << 6 | 0b001010u;
        for (count += 6; count >= 8; count -= 8)
            file += static_cast<char>((bits >> (count - 8)) & 0xFFu);
    }
    if (count > 0)
        file += static_cast<char>(((bits << (8 - count)) | (0xFFu >> count)) & 0xFFu);
    file += std::string("\xFF\xD9", 2);
    return file;
}

// Lays out the header, the samples from byte 8, the directory, then the values too long for their
// entries. Fields may come in any order; they are sorted because TIFF wants the tags ascending.
std::string tiffFile(const std::string& samples, std::vector<TiffField> fields) {
    std::sort(fields.begin(), fields.end(),
              [](const TiffField& a, const TiffField& b) { return a.tag < b.tag; });
    // The directory must begin at an even offset: 5 bytes of samples put it at 14, after one byte
    // of filling.
    const auto directory = static_cast<std::uint32_t>(8 + samples.size() + samples.size() % 2);
    // Past the count, the entries of 12 bytes and the offset of the next directory: two fields
    // from 14 give 14 + 2 + 24 + 4 = 44.
    const std::uint32_t outOfLine = directory + 2 + 12 * static_cast<std::uint32_t>(fields.size()) + 4;
    std::string file("II*\0", 4);
    appendLittle(file, directory, 4);
    file += samples;
    file.resize(directory, '\0');
    std::string after;
    appendLittle(file, static_cast<std::uint32_t>(fields.size()), 2);
    for (const TiffField& f : fields) {
        // Type 3 takes two bytes a value and any other type four. Type 5 is a fraction of two
        // values, so its count is half of theirs.
        const int size = f.type == 3 ? 2 : 4;
        std::string values;
        for (std::uint32_t v : f.values)
            appendLittle(values, v, size);
        appendLittle(file, f.tag, 2);
        appendLittle(file, f.type, 2);
        const std::size_t count = f.type == 5 ? f.values.size() / 2 : f.values.size();
        appendLittle(file, static_cast<std::uint32_t>(count), 4);
        // Up to four bytes stand in the entry itself: two values of type 3 do, three go behind the
        // directory with their offset here.
        if (values.size() <= 4) {
            values.resize(4, '\0');
            file += values;
        } else {
            appendLittle(file, outOfLine + static_cast<std::uint32_t>(after.size()), 4);
            after += values;
        }
    }
    appendLittle(file, 0, 4); // no further directory
    return file + after;
}

// Describes uncompressed samples in a single strip that holds all rows and starts at byte 8, where
// tiffFile puts them.
std::vector<TiffField> tiffStripFields(std::uint32_t width, std::uint32_t height, std::uint16_t bits,
                                       std::uint16_t samples, std::uint16_t photometric, std::size_t bytes) {
    return {{256, 4, {width}},   {257, 4, {height}},      {258, 3, std::vector<std::uint32_t>(samples, bits)},
            {259, 3, {1}},       {262, 3, {photometric}}, {273, 4, {8}},
            {277, 3, {samples}}, {278, 4, {height}},      {279, 4, {static_cast<std::uint32_t>(bytes)}},
            {284, 3, {1}}};
}

// Makes samples from the position alone, so the same arguments give the same picture and a test
// can work out what to expect. Samples under 8 bits are packed from the high bit down, and their
// width must divide 8 for a byte to fill exactly.
std::string layoutSamples(const SampleLayout& layout, std::uint32_t width, std::uint32_t height,
                          bool complements, bool isSigned) {
    const std::uint32_t top = (1u << layout.bits) - 1;
    // Flipping the top bit moves the range to signed numbers in order: with 8 bits 0 becomes -128
    // and 255 becomes 127.
    const std::uint32_t signBit = isSigned ? 1u << (layout.bits - 1) : 0;
    std::string samples;
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint32_t bitsHeld = 0, held = 0;
        const auto put = [&](std::uint32_t sample) {
            sample ^= signBit;
            if (layout.bits >= 8) {
                appendLittle(samples, sample, layout.bits / 8);
                return;
            }
            held = held << layout.bits | sample;
            bitsHeld += layout.bits;
            if (bitsHeld == 8) {
                samples.push_back(static_cast<char>(held));
                bitsHeld = held = 0;
            }
        };
        for (std::uint32_t x = 0; x < width; ++x) {
            // Runs through five steps from clear to opaque: 0, 63, 127, 191 and 255 with 8 bits.
            const std::uint32_t alpha = (x + y) % 5 * top / 4;
            for (std::uint32_t c = 0; c < layout.colours; ++c) {
                const std::uint64_t mixed = std::uint64_t{x} * 937 + std::uint64_t{y} * 3331 + c * 17041u;
                const auto spread = static_cast<std::uint32_t>(mixed * 40503 % (top + 1));
                const std::uint32_t colour = complements ? top - spread : spread;
                // An extra sample of kind 1 is associated alpha, so the colour is stored
                // multiplied by it: 200 at alpha 127 gives 99. With 16 bits the product still fits
                // into 32.
                put(layout.extra == 1 ? colour * alpha / top : colour);
            }
            if (layout.extra >= 0)
                put(alpha);
        }
        // Each row starts on a new byte, so a part byte is pushed up to its high bits: three
        // samples of one bit are shifted by 5.
        if (bitsHeld > 0)
            samples.push_back(static_cast<char>(held << (8 - bitsHeld)));
    }
    return samples;
}

// Adds the sample format, the extra sample and the palette to the strip's fields. `bytes` is the
// size of the samples that will stand in the file.
std::vector<TiffField> layoutFields(const SampleLayout& layout, std::uint32_t width, std::uint32_t height,
                                    std::size_t bytes, SampleFormat format) {
    const auto samplesPerPixel = static_cast<std::uint16_t>(layout.colours + (layout.extra >= 0 ? 1 : 0));
    std::vector<TiffField> fields =
        tiffStripFields(width, height, layout.bits, samplesPerPixel, layout.photometric, bytes);
    fields.push_back(
        {339, 3, std::vector<std::uint32_t>(samplesPerPixel, static_cast<std::uint32_t>(format))});
    if (layout.extra >= 0)
        fields.push_back({338, 3, {static_cast<std::uint32_t>(layout.extra)}});
    constexpr std::uint16_t kPalette = 3;
    if (layout.photometric == kPalette) {
        const std::uint32_t entries = 1u << layout.bits;
        std::vector<std::uint32_t> palette;
        // A palette lists all reds, then all greens, then all blues, in 16 bits. The factor 257
        // spreads 0 to 255 over the full range: entry 1 of green is 168 * 257 = 43176.
        for (std::uint32_t channel = 0; channel < 3; ++channel)
            for (std::uint32_t i = 0; i < entries; ++i)
                palette.push_back((i * 97 + channel * 71) % 256 * 257);
        fields.push_back({320, 3, palette});
    }
    return fields;
}

// The width and height go into the fields alone; the strip keeps its 40 bytes whatever they are.
std::string tiffDeclaring(std::uint32_t width, std::uint32_t height) {
    const std::string strip("\x80\x3f\xc0\x00\x04\x04\x0a\x09\x06\x82\xc0\xe1\x30\x78"
                            "\x54\x22\x06\xff\x83\x44\x21\xf1\x28\x64\x55\x01\x13\x8c"
                            "\x00\x22\x10\x88\xe4\x36\x3d\x16\x8e\xc1\x20\x20",
                            40);
    return tiffFile(strip, {{256, 4, {width}},
                            {257, 4, {height}},
                            {258, 3, {8, 8, 8, 8}},
                            {259, 3, {5}},
                            {262, 3, {2}},
                            {273, 4, {8}},
                            {277, 3, {4}},
                            {278, 4, {341}},
                            {279, 4, {static_cast<std::uint32_t>(strip.size())}},
                            {284, 3, {1}},
                            {338, 3, {2}}});
}

} // namespace pztest
