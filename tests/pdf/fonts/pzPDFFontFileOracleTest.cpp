// Our sfnt reader against an independent one: fontTools reads the same font files, and a small
// Python computation turns what it reads into the descriptor and the 256 widths by code that
// the PDF fonts must write (code page 1252 glyph names, the post table's names, the Unicode
// cmap for names the post table lacks, half-away-from-zero scaling to thousandths of the em).

#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontName.h"
#include "pdf/fonts/pzPDFFontTrueType.h"
#include "pdf/fonts/pzPDFTrueTypeFile.h"
#include "pzPDFFontTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using Trelvin::pzPDFFontEncoding;
using Trelvin::pzPDFFontName;
using Trelvin::pzPDFFontTrueType;
using Trelvin::pzPDFTrueTypeFile;
using Trelvin::pzString;

namespace {

// Each line of the answer: a key and its values, numbers or the font name.
using Entries = std::map<std::string, std::vector<std::string>>;

// The oracle. It reads the file with fontTools and the glyph names from Adobe's lists (the
// aglfn package); nothing here comes from our reader or our tables.
constexpr const char* kOracle = R"PY(
import logging, re, sys
logging.disable(logging.WARNING)
from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1])
units = font['head'].unitsPerEm

def scale(v):
    s = v * (1000.0 / units)
    return int(s + 0.5) if s >= 0 else int(s - 0.5)

order = font.getGlyphOrder()
advance = [font['hmtx'][name][0] for name in order]   # fontTools repeats the last metric

# Post names (formats 1 and 2 only); fontTools marks repeats "name#1", the later glyph wins.
post = font['post']
names = {}
if post.formatType in (1.0, 2.0):
    for gid, name in enumerate(order):
        name = re.sub(r'#\d+$', '', name)
        names[name] = gid
        if len(name) > 3 and name[-4:] in ('20AC', '20ac'):
            names['Euro'] = gid
table = font['cmap'].getcmap(3, 1)
cmap = table.cmap if table else {}

# Adobe's glyph names: the list for new fonts first, the full list where it has one name only.
agl, full = {}, {}
for line in open('/usr/share/aglfn/aglfn.txt'):
    if not line.startswith('#') and line.strip():
        uv, name = line.split(';')[:2]
        agl[int(uv, 16)] = name
for line in open('/usr/share/aglfn/glyphlist.txt'):
    if not line.startswith('#') and line.strip():
        name, uvs = line.strip().split(';')
        if ' ' not in uvs:
            full.setdefault(int(uvs, 16), []).append(name)
for uv, listed in full.items():
    if uv not in agl and len(listed) == 1:
        agl[uv] = listed[0]

def name1252(code):
    if code < 32 or code == 127:
        return '.notdef', None
    try:
        ch = bytes([code]).decode('cp1252')
    except UnicodeDecodeError:
        return None, None
    # The PDF encoding names no-break space and soft hyphen after space and hyphen.
    special = {0xA0: 'space', 0xAD: 'hyphen'}
    return (special[code] if code in special else agl[ord(ch)]), ord(ch)

missing = scale(advance[0])
widths = []
for code in range(256):
    name, char = name1252(code)
    width = missing
    if name in names:
        width = scale(advance[names[name]])
    elif name not in (None, '.notdef') and char in cmap:
        width = scale(advance[font.getGlyphID(cmap[char])])
    widths.append(width)

ps = ''
for record in font['name'].names:
    if record.nameID == 6 and ((record.platformID, record.platEncID, record.langID) in ((1, 0, 0), (3, 1, 1033))):
        ps = record.toUnicode()
        break

head, hhea, os2 = font['head'], font['hhea'], font['OS/2']
ascent = scale(hhea.ascent)
cap = scale(os2.sCapHeight) if os2.version >= 2 else 0
flags = (1 if post.isFixedPitch else 0) + 32 + (64 if abs(post.italicAngle) >= 0.001 else 0)
out = {
    'FontName': ps,
    'Flags': flags,
    'FontBBox': ' '.join(str(scale(v)) for v in (head.xMin, head.yMin, head.xMax, head.yMax)),
    'ItalicAngle': post.italicAngle,
    'Ascent': ascent if ascent > 0.5 else 1000,
    'Descent': scale(hhea.descent),
    'CapHeight': cap if cap > 0.5 else ascent,
    'StemV': 120 if os2.usWeightClass > 650 else 70,
    'FirstChar': 0,
    'LastChar': 255,
    'Widths': ' '.join(str(w) for w in widths),
}
if os2.version >= 2 and scale(os2.sxHeight) != 0:
    out['XHeight'] = scale(os2.sxHeight)
if scale(os2.xAvgCharWidth) != 0:
    out['AvgWidth'] = scale(os2.xAvgCharWidth)
if missing != 0:
    out['MissingWidth'] = missing
for key, value in out.items():
    print('@', key, value)
)PY";

Entries oracleFor(const std::string& path) {
    const std::filesystem::path script = pztest::scratchDir("pdffonts-oracle") / "oracle.py";
    std::ofstream(script) << kOracle;
    const pztest::RunResult result =
        pztest::run(std::string(pztest::python3()) + " " + pztest::shellQuote(script.string()) + " " +
                    pztest::shellQuote(path));
    EXPECT_TRUE(result.ok()) << result.output;
    Entries entries;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("@ ", 0) != 0)
            continue;
        std::istringstream words(line.substr(2));
        std::string key;
        words >> key;
        for (std::string word; words >> word;)
            entries[key].push_back(word);
    }
    return entries;
}

// The keys and values of the dictionaries our font writes: /Key followed by a name, a number
// or an array of numbers.
void addDictionary(const std::string& dictionary, Entries& entries) {
    static const std::regex entry(R"(/(\w+) +(\[[^\]]*\]|/[^ />\[]+|-?[0-9.]+))");
    for (auto it = std::sregex_iterator(dictionary.begin(), dictionary.end(), entry); it != std::sregex_iterator();
         ++it) {
        std::string value = (*it)[2];
        if (value.front() == '[')
            value = value.substr(1, value.size() - 2);
        else if (value.front() == '/')
            value.erase(0, 1);
        std::istringstream words(value);
        std::vector<std::string>& values = entries[(*it)[1]];
        values.clear();
        for (std::string word; words >> word;)
            values.push_back(word);
    }
}

Entries ourEntries(const std::shared_ptr<const pzPDFTrueTypeFile>& file) {
    const pzPDFFontTrueType font(pzPDFFontName(pzString(L"Oracle"), false, false), pzPDFFontEncoding(), false, file, 0);
    std::string descriptor, dictionary;
    font.getFontDescriptorData(descriptor);
    font.getData(dictionary);
    Entries entries;
    addDictionary(dictionary, entries);
    addDictionary(descriptor, entries); // its FontName wins over the dictionary's BaseFont
    for (const char* notCompared : {"Type", "Subtype", "BaseFont", "Encoding", "FontDescriptor"})
        entries.erase(notCompared);
    return entries;
}

void expectSameEntries(const Entries& ours, const Entries& theirs) {
    for (const auto& [key, values] : theirs) {
        SCOPED_TRACE(key);
        const auto found = ours.find(key);
        ASSERT_NE(found, ours.end()) << "we write no /" << key;
        ASSERT_EQ(found->second.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (key == "FontName") {
                EXPECT_EQ(found->second[i], values[i]);
                continue;
            }
            // Fixed 16.16 angles print with six digits on our side.
            EXPECT_NEAR(std::strtod(found->second[i].c_str(), nullptr), std::strtod(values[i].c_str(), nullptr),
                        key == "ItalicAngle" ? 1e-4 : 0.0)
                << "entry " << i;
        }
    }
    for (const auto& [key, values] : ours)
        EXPECT_EQ(theirs.count(key), 1u) << "we write /" << key << " that the font does not call for";
}

} // namespace

// Fonts chosen for what sets them apart: the plain face; bold (stem 120); oblique (italic
// flag and angle); monospaced with four metrics for thousands of glyphs (fixed-pitch flag,
// every later glyph sharing the last advance); an OS/2 version 3 serif italic (cap and x
// heights of its own).
TEST(PDFFontFileOracle, DescriptorAndWidthsMatchFontTools) {
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    const std::string liberation = "/usr/share/fonts/truetype/liberation2/";
    const std::vector<std::string> paths = {
        dejavu + "DejaVuSans.ttf",          dejavu + "DejaVuSans-Bold.ttf",
        dejavu + "DejaVuSans-Oblique.ttf",  dejavu + "DejaVuSansMono.ttf",
        liberation + "LiberationSerif-Italic.ttf",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto file = pzPDFTrueTypeFile::read(path);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(file->isValid()) << file->getError();
        const Entries theirs = oracleFor(path);
        ASSERT_EQ(theirs.count("Widths"), 1u);
        expectSameEntries(ourEntries(file), theirs);
    }
}

// Without post names every width comes through the cmap; the oracle reads the same changed file.
TEST(PDFFontFileOracle, PostFormat3WidthsMatchFontTools) {
    auto bytes = pdffonttest::bytesOf(pdffonttest::kDejaVuSans);
    const std::size_t post = pdffonttest::tableOffset(bytes, "post");
    pdffonttest::setU16(bytes, post, 3); // version 3.0
    pdffonttest::setU16(bytes, post + 2, 0);
    const std::filesystem::path path = pztest::scratchDir("pdffonts-post3") / "DejaVuSans-post3.ttf";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    const Entries theirs = oracleFor(path.string());
    ASSERT_EQ(theirs.count("Widths"), 1u);
    expectSameEntries(ourEntries(std::make_shared<const pzPDFTrueTypeFile>(bytes)), theirs);
}
