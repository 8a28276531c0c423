#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pztest {

// Result of running an external program: its exit status and everything it printed.
struct RunResult {
    int status = -1;
    std::string output;
    bool ok() const { return status == 0; }
};

// Runs a shell command line, capturing stdout and stderr together.
RunResult run(const std::string& commandLine);

// Debian's interpreter, where the numeric oracles (numpy, scipy) are installed.
inline const char* python3() { return "/usr/bin/python3"; }

// Runs a Python snippet with Debian's interpreter and returns what it printed.
RunResult runPython(const std::string& code);

// A face's line in its own units, read by fontTools from the file fontconfig matches for the family:
// its em, ascent, descent (positive below the baseline) and line gap, from OS/2's typographic values
// where the face asks for them (USE_TYPO_METRICS), else from its horizontal header; all zero where
// it cannot be read.
struct FaceLine {
    double em = 0;
    double ascent = 0;
    double descent = 0;
    double gap = 0;
};
FaceLine faceLineOf(const std::string& family);

// The bytes of a file; empty when it does not open.
std::string readText(const std::filesystem::path& path);

// A fresh, empty folder for one test's files, removed by the caller or left for inspection.
std::filesystem::path scratchDir(const std::string& name);
// The names of the items in a folder: a file that a writer left behind shows as one too many.
std::set<std::string> namesIn(const std::filesystem::path& folder);
// How many of this process's descriptors are open on files directly in the folder.
int descriptorsUnder(const std::filesystem::path& folder);

// While it lives, the process may open descriptors only up to `soft` (its soft limit), and with
// `takeAll` it has none left at all: every one it may still open is taken (on /dev/null). Only
// the code under test should run meanwhile: the sanitizers' checks want descriptors of their own.
class DescriptorLimit {
public:
    explicit DescriptorLimit(std::uint64_t soft, bool takeAll = false);
    ~DescriptorLimit();
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

private:
    std::uint64_t mBefore = 0;
    std::vector<int> mTaken;
};

// Environment assignments for a command line that runs a sanitized program which loads a
// library with thread-local data (the plug-in): the address checker's record of dynamically
// allocated thread-local blocks misreads blocks that the C library places in its static
// reserve, and the leak checker then crashes at exit reading them.
inline const char* sanitizedProgramEnvironment() { return "ASAN_OPTIONS=intercept_tls_get_addr=0"; }

// Runs a shell command line whose standard error goes to errFile and returns its exit code
// (-1 when it did not exit). The leak checker of a sanitized program can itself crash while
// it stops the program's threads on a loaded machine; that says nothing about the program,
// so such a run is repeated, twice at most.
int runSanitizedProgram(const std::string& commandLine, const std::filesystem::path& errFile);

// Writes into dir a copy of DejaVu Sans whose names say "Qzxjvu Sans", or another word of six
// letters in place of "DejaVu" (same length, so every offset holds): a family no machine has
// until the test adds the file, one upright face. Answers its path.
std::filesystem::path renamedDejaVuSans(const std::filesystem::path& dir, const std::string& word = "Qzxjvu");

// The font file saved at `renamed` under the family's names. fontTools writes the tables a face
// reads as it opens ahead of the glyphs, so that a copy cut short among its glyphs still opens.
void renameFont(const std::string& file, const std::string& family, const std::filesystem::path& renamed);

// A table of an sfnt font file (TrueType or OpenType): its tag and its bytes.
struct SfntTable {
    std::string tag;
    std::string bytes;
};
// The tables of the sfnt font file's bytes, in the order they lie in the file.
std::vector<SfntTable> sfntTables(const std::string& font);

// An entry of an sfnt font's directory besides its tables' own: one more for the table tagged
// `sameAs`, its bytes, or where no table is so tagged, one of `length` bytes from the file's end
// on, past it.
struct SfntListing {
    std::string tag;
    std::string sameAs;
    std::uint32_t length = 0;
};
// The bytes of an sfnt font file of that version (the first four bytes of a font) whose tables
// lie in the order given after its directory, which lists them in that order and then the
// listings.
std::string sfntFile(const std::string& version, const std::vector<SfntTable>& tables,
                     const std::vector<SfntListing>& alsoListed = {});

// The sfnt font file's bytes with its table tagged `tag` laid out last, cut halfway into that
// table: a copy written over the font that has not reached its end.
std::string sfntCutHalfwayInto(const std::string& font, const std::string& tag);

// Quotes a text for a POSIX shell command line.
std::string shellQuote(const std::string& text);

// The bytes as one zlib stream, at zlib's default level.
std::string zlibOf(const std::string& bytes);

// A PNG file of one IDAT chunk: the header's fields (no interlacing) and the zlib stream of the
// filtered rows.
std::string pngFile(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colourType,
                    const std::string& imageData);

// The bytes of a PNG file whose header declares width x height 8-bit grey pixels and whose
// data stream holds none of them: a hundred bytes, whatever size it declares. A reader that
// measures it from its header learns that size; one that decodes it fails, after taking the
// memory of every declared pixel.
std::string pngDeclaring(std::uint32_t width, std::uint32_t height);

// The PNG file with a text chunk of that many bytes right after its header: a reader that
// looks for the header's size in the file's first bytes alone finds none when they are fewer.
std::string pngWithTextAfterHeader(const std::string& png, std::size_t textBytes);

// The bytes of a PDF file of these objects (numbered from 1, each the text between "obj" and
// "endobj"), its cross-reference table and a trailer of these entries beside its /Size; the text
// after its header line comes before the objects (a comment, objects the table leaves out).
std::string pdfFile(const std::vector<std::string>& objects, const std::string& trailerEntries,
                    const std::string& afterHeader = "");

// A stream object of these dictionary entries and its /Length.
std::string pdfStream(const std::string& entries, const std::string& data);

// A PDF of one page of 100 x 100 pt with these resources (the entries inside its dictionary)
// whose contents are object 4, the objects that follow from 5 on, and these trailer entries
// beside /Size and /Root.
std::string pdfOfOnePage(const std::string& resources, const std::string& contents,
                         const std::vector<std::string>& moreObjects, const std::string& trailerEntries = "");

// A PDF of one page of 100 x 100 pt, its left half red and its right half blue, that shows the
// string (the bytes between its parentheses) in black Helvetica across its top, in a content
// stream stored as it is; the objects that follow from 6 on, and these trailer entries.
std::string pdfShowingText(const std::string& literal, const std::vector<std::string>& moreObjects = {},
                           const std::string& trailerEntries = "");

// A PDF of one page of 100 x 100 pt showing one glyph of a Type 3 font whose glyph paints
// through a luminosity soft mask: poppler's cairo output leaves its context in an error state
// ("invalid value (typically too big) for the size of the input").
std::string pdfWithSoftMaskedType3Glyphs();

// The PDF with an incremental update appended: these objects (number and body) in a new
// cross-reference section whose trailer repeats the last trailer's entries and points back to it.
std::string pdfWithUpdate(const std::string& pdf, const std::vector<std::pair<int, std::string>>& objects);

// The PDF with its last startxref pointing past the file's end: a reader rebuilds the
// cross-references.
std::string pdfWithStartxrefPastItsEnd(const std::string& pdf);

// The linearized PDF (whose last startxref leads to its first page's cross-references, whose
// trailer holds the document's entries) with that startxref leading to its main cross-reference
// section instead (the last table, or the last cross-reference stream), whose trailer holds only
// /Size and /ID; its /L is still the file's length, so a reader still takes it as linearized.
std::string pdfWithLastStartxrefAtMainSection(const std::string& linearized);

// The PDF with its last cross-reference stream's /Type /XRef blanked out.
std::string pdfWithUntypedCrossReferenceStream(const std::string& pdf);

// The bytes of a damaged PDF whose catalogue's page tree is a number, not a dictionary, in a
// file marked as linearized for one page: poppler counts that page and measures it 0 x 0 pt
// (pdfinfo: "Top-level pages object is wrong type").
std::string pdfWithUnreadablePageTree();

// The bytes of a baseline JPEG of width x height grey pixels whose frame header follows that
// many comment segments of 64 KiB each. It has no Huffman tables of its own: its scan is coded
// with the standard ones, which libjpeg-turbo supplies (six bits a block of 8 x 8 pixels).
std::string jpegDeclaringAfterComments(std::uint32_t width, std::uint32_t height, int comments);

// Appends the value's `count` lowest bytes, the lowest first.
void appendLittle(std::string& bytes, std::uint32_t value, int count);

// A field of a TIFF directory: its tag, its type (3 short, 4 long, 5 rational, each value then a
// numerator and a denominator) and its values.
struct TiffField {
    std::uint16_t tag;
    std::uint16_t type;
    std::vector<std::uint32_t> values;
};

// An uncompressed little-endian TIFF of one strip holding `samples`, with these fields (a field
// of more values than its entry holds stored after the directory).
std::string tiffFile(const std::string& samples, std::vector<TiffField> fields);

// The fields of one strip of width x height pixels of that many samples of `bits`, all in the
// file, stored together.
std::vector<TiffField> tiffStripFields(std::uint32_t width, std::uint32_t height, std::uint16_t bits,
                                       std::uint16_t samples, std::uint16_t photometric, std::size_t bytes);

// A layout of TIFF samples: that many bits each, that many colour samples a pixel (an index for
// a palette) standing for what the photometric interpretation says, and one extra sample of that
// meaning (0 none stated, 1 associated alpha, 2 unassociated alpha) or none (-1).
struct SampleLayout {
    const char* name;
    std::uint16_t bits;
    std::uint16_t colours;
    std::uint16_t photometric;
    int extra;
};

// TIFF sample formats, as the SampleFormat field states them.
enum class SampleFormat : std::uint16_t {
    kUnsigned = 1,
    kSigned = 2,
    kFloat = 3,
    kUntyped = 4,
    kComplexInteger = 5,
    kComplexFloat = 6,
};

// The samples of width x height pixels of that layout, each row starting on a byte, every
// sample spread over its range, no two neighbours alike, or each colour sample's complement.
// Alpha, where there is one, runs from none through three partial coverages to full, and colours
// scaled by it stay within it. Signed, each is the unsigned one offset by half the range (its
// top bit flipped), so that it stands for the same shade.
std::string layoutSamples(const SampleLayout& layout, std::uint32_t width, std::uint32_t height,
                          bool complements = false, bool isSigned = false);

// The fields of an uncompressed TIFF of one strip of `bytes` of those samples (tiffFile), stating
// that sample format for each, and of a palette's layout a palette of as many entries as the
// indexes reach, no two alike.
std::vector<TiffField> layoutFields(const SampleLayout& layout, std::uint32_t width, std::uint32_t height,
                                    std::size_t bytes, SampleFormat format = SampleFormat::kUnsigned);

// The bytes of a TIFF file (little-endian, 8-bit RGBA with unassociated alpha, LZW strips of 341
// rows) whose one strip offset and byte count, where a picture of more rows needs more, point to
// 40 bytes of codes: under 200 bytes, whatever size it declares. Of 6 x 4 pixels it is a whole
// picture; a wider or taller one's strips hold too little.
std::string tiffDeclaring(std::uint32_t width, std::uint32_t height);

} // namespace pztest
