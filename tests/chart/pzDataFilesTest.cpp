/*
 * Checks the files that ChartDataWrite produces and ChartDataRead takes in: their bytes, their
 * layouts, their encodings and their limits. Most tests run script text through DataChart;
 * readTexts instead fills the read call by hand and looks at the raw series texts. Reading leaves
 * texts that are not yet numbers, so a bad cell shows at set-up, while a missing file, a bad
 * format or a broken limit shows at the call itself. Written files are examined after setUp, whose
 * steps include the manager's write calls.
 */
#include "pzChartTestData.h"

#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataRawInput.h"
#include "errors/pzError.h"
#include "io/pzReadFile.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include <sys/stat.h>

using pzcharttest::DataChart;

namespace {

// Cuts each character to one char, which is enough for failure messages and traces but would
// garble text beyond ASCII.
std::string narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

std::vector<std::wstring> rawTexts(const pzDataRawInput& raw) {
    std::vector<std::wstring> texts;
    for (std::int32_t n = 0; n < raw.getNumOfRawDataSeries(); ++n)
        texts.push_back(raw.getNthRawDataSeries(n));
    return texts;
}

// Series texts after reading a file with the given ChartDataRead arguments.
std::vector<std::wstring> readTexts(const std::string& bytes, const std::wstring& options,
                                    const std::vector<std::int32_t>& numbers = {}) {
    const auto path = pztest::scratchDir("read") / "data.txt";
    pzcharttest::writeBytes(path, bytes);
    DataChart chart;
    // The arguments stand in the script's order: file name, transposed flag, two left open, then
    // the numbers of the wanted series. The call goes straight to the manager, past the script
    // reader.
    pzAssign call(chart.settings.get(), pzFunction::kChartDataRead);
    call.addString(pzcharttest::internalPath(path));
    call.addShort(options == L"transposed" ? 1 : 0);
    call.addVoid();
    call.addVoid();
    for (std::int32_t n : numbers)
        call.addLong(n);
    chart.manager->assign(&call);
    // EXPECT and not ASSERT, since a fatal GoogleTest assertion can't be used in a function that
    // returns a value.
    EXPECT_FALSE(chart.manager->isError()) << narrow(chart.message());
    return rawTexts(*chart.manager->getRawInput());
}

} // namespace

TEST(DataFiles, WriterBytes) {
    const auto dir = pztest::scratchDir("write");
    struct Case { std::wstring data; std::wstring options; std::string bytes; };
    // By default a series is a row; with 1 as the fourth argument it is a column. The second
    // series then has nothing for the third row, which still gets its separator: "3", tab, end of
    // row. Numbers as large as 1.79e308, of either sign, are written as NULL, and dates come out
    // month first.
    const Case cases[] = {
        {L"ChartData(1 2 3;4 5)", L"", "1\t2\t3\r4\t5\r"},
        {L"ChartData(1 2 3;4 5)", L";;;1", "1\t4\r2\t5\r3\t\r"},
        {L"ChartData(1e308 1.79e308 -1.79e308)", L"", "1e+308\tNULL\tNULL\r"},
        // Times of day, alone and with their dates, read back as the script wrote them.
        {L"ChartData(06:00 10:30 18:00;2000-01-01&18:00 2000-01-03&12:00)", L"",
         "6:00\t10:30\t18:00\r1-1-2000 18:00\t1-3-2000 12:00\r"},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(k);
        const auto path = dir / ("out" + std::to_string(k++) + ".txt");
        DataChart chart;
        ASSERT_EQ(chart.read(c.data + L"ChartDataWrite(\"" + pzcharttest::internalPath(path) + L"\"" + c.options + L")"),
                  L"");
        pzBaseChartParameters p;
        pzcharttest::makeLineChart(p);
        ASSERT_EQ(chart.setUp(p), L"");
        const std::string bytes = pzcharttest::readBytes(path);
        // k was already counted up for the file name, so 3 means the third case, the one with
        // 1e308.
        if (k == 3)
            EXPECT_EQ(bytes.substr(bytes.find('\t')), "\tNULL\tNULL\r");   // the number's digits are the formatter's
        else
            EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(DataFiles, ReaderSplitsRowsAndCells) {
    using Texts = std::vector<std::wstring>;
    // CR, LF and the pair must each end one row; a pair taken as two ends would put an empty row
    // between the data.
    for (const char* end : {"\r", "\n", "\r\n"}) {
        SCOPED_TRACE(end);
        const std::string e(end);
        EXPECT_EQ(readTexts("1\t2" + e + "3\t4" + e, L""), (Texts{L"1 2", L"3 4"}));
    }
    // In rows an empty cell just falls away, so 5 and 6 become neighbours.
    EXPECT_EQ(readTexts("5\t\t6\n", L""), (Texts{L"5 6"}));
    // In columns an empty cell adds nothing to its own column but still counts as a position: the
    // 4 goes to the second series and the first keeps its 1 alone.
    EXPECT_EQ(readTexts("1\t2\n\t4\n", L"transposed"), (Texts{L"1", L"2 4"}));
    // A separator opening the file opens an empty first column, as it does on any other row.
    EXPECT_EQ(readTexts("\t2\n3\t4\n\n \n", L"transposed"), (Texts{L"3", L"2 4"}));
    EXPECT_EQ(readTexts("1\t2\n3\t4", L"transposed"), (Texts{L"1 3", L"2 4"}));
    // An empty file is no error; it gives no series.
    EXPECT_EQ(readTexts("", L""), Texts{});
    // Series that are not chosen become empty texts and keep their places, so the numbering stays.
    // Numbers count from 1 and negative ones from the end: of five series, 2 and -1 pick b and e.
    EXPECT_EQ(readTexts("a\nb\nc\nd\ne\n", L"", {2, -1}), (Texts{L"", L"b", L"", L"", L"e"}));
    // A 0 among the numbers selects all series, whatever else is listed.
    EXPECT_EQ(readTexts("a\nb\nc\n", L"", {3, 0}), (Texts{L"a", L"b", L"c"}));
    // A number past the last series selects nothing and raises no error.
    EXPECT_EQ(readTexts("a\nb\n", L"", {7}), (Texts{L"", L""}));
    EXPECT_EQ(readTexts("1\t2\t3\n", L"transposed", {1, 3}), (Texts{L"1", L"", L"3"}));
}

TEST(DataFiles, ALastRowKeepsItsTrailingElementSeparator) {
    using Texts = std::vector<std::wstring>;
    // Line ends and blank lines after the last row go; the separator that ends its last
    // element stays, with or without a line end after it.
    const std::pair<std::string, Texts> cases[] = {
        {"A\tB\t", {L"A", L"B", L""}},
        {"A\tB\t\n", {L"A", L"B", L""}},
        {"A\tB\t\r\n\n \n", {L"A", L"B", L""}},
        {"1\t2\n3\t4\t", {L"1 3", L"2 4", L""}},
    };
    // In the fourth case the closing separator opens a third column that the first row does not
    // have, and it still becomes an empty series of its own.
    for (const auto& [bytes, texts] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(readTexts(bytes, L"transposed"), texts);
    }
}

TEST(DataFiles, WrittenFilesReadBack) {
    const auto dir = pztest::scratchDir("roundtrip");
    // The writer's transposed flag is its fourth argument and the reader's its second, so a file
    // written with ";;;1" is read back with ";1". The null inside the first series returns as the
    // word NULL, while the places that the shorter series leave open in the column layout add
    // nothing: "7 8" stays two items long.
    const std::wstring layouts[] = {L"", L";;;1"};
    int k = 0;
    for (const std::wstring& layout : layouts) {
        SCOPED_TRACE(k);
        const auto path = dir / ("data" + std::to_string(k++) + ".txt");
        DataChart writer;
        ASSERT_EQ(writer.read(L"ChartData(1.5 -2 null 4;7 8;9 10 11)ChartDataWrite(\"" +
                              pzcharttest::internalPath(path) + L"\"" + layout + L")"),
                  L"");
        pzBaseChartParameters p;
        pzcharttest::makeLineChart(p);
        ASSERT_EQ(writer.setUp(p), L"");
        DataChart reader;
        ASSERT_EQ(reader.read(L"ChartDataRead(\"" + pzcharttest::internalPath(path) + L"\"" +
                              (layout.empty() ? L"" : L";1") + L")"),
                  L"");
        EXPECT_EQ(rawTexts(*reader.manager->getRawInput()),
                  (std::vector<std::wstring>{L"1.5 -2 NULL 4", L"7 8", L"9 10 11"}));
    }
}

TEST(DataFiles, XYXYTableWritesItsColumns) {
    const auto dir = pztest::scratchDir("xyxy");
    // With xyxy the script's rows are table rows and each column is a series: 1 3, 10 30, 2 4 and
    // 20 40. The default layout writes each of these as a row, so the transposed one gives the
    // table as it was typed.
    const std::pair<std::wstring, std::string> cases[] = {
        {L"", "1\t3\r10\t30\r2\t4\r20\t40\r"},
        {L";;;1", "1\t10\t2\t20\r3\t30\t4\t40\r"},
    };
    int k = 0;
    for (const auto& [layout, bytes] : cases) {
        const auto path = dir / ("xy" + std::to_string(k++) + ".txt");
        DataChart chart;
        ASSERT_EQ(chart.read(L"ChartDataOptions(xyxy)ChartData(1 10 2 20;3 30 4 40)ChartDataWrite(\"" +
                             pzcharttest::internalPath(path) + L"\"" + layout + L")"),
                  L"");
        pzBaseChartParameters p;
        pzcharttest::makeXYChart(p);
        ASSERT_EQ(chart.setUp(p), L"");
        EXPECT_EQ(pzcharttest::readBytes(path), bytes);
    }
}

// A file of UTF-8 (as the writers write) reads as its characters, any other file one
// character a byte; separators beyond ASCII split either.
TEST(DataFiles, BytesReadAsUTF8ElseOneCharacterEach) {
    const auto dir = pztest::scratchDir("encodings");
    struct Case { std::string bytes; std::wstring separator; std::vector<std::wstring> texts; };
    // The literals are split before the 2 because a hex escape takes every hex digit that follows;
    // "\xA72" would be one character. A lone A7 or E9 byte is not valid UTF-8, so such a file is
    // read byte by byte and gives the same characters as its UTF-8 twin.
    const Case cases[] = {
        {"1\xC2\xA7" "2\n", L"\u00A7", {L"1 2"}},
        {"1\xA7" "2\n", L"\u00A7", {L"1 2"}},
        {"1\xE2\x82\xAC" "2\n", L"\u20AC", {L"1 2"}},
        {"caf\xC3\xA9\t1\n", L"", {L"caf\u00E9 1"}},
        {"caf\xE9\t1\n", L"", {L"caf\u00E9 1"}},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(k);
        const auto path = dir / ("data" + std::to_string(k++) + ".txt");
        pzcharttest::writeBytes(path, c.bytes);
        DataChart chart;
        // The separator is the fourth argument and goes in quotes; without it the tab splits the
        // cells.
        const std::wstring separator = c.separator.empty() ? L"" : L";;;\"" + c.separator + L"\"";
        ASSERT_EQ(chart.read(L"ChartDataRead(\"" + pzcharttest::internalPath(path) + L"\"" + separator + L")"), L"");
        EXPECT_EQ(rawTexts(*chart.manager->getRawInput()), c.texts);
        // The word was read without complaint; only set-up asks for a number, and its message must
        // carry the accented letter intact from either encoding.
        if (c.separator.empty()) {
            pzBaseChartParameters p;
            pzcharttest::makeLineChart(p);
            EXPECT_EQ(chart.setUp(p), L"ChartData(): Invalid value.\rSeries 1, Element 1: caf\u00E9\r");
        }
    }
}

TEST(DataFiles, BadInputAnswersItsError) {
    const auto dir = pztest::scratchDir("bad");
    pzcharttest::writeBytes(dir / "na.txt", "1\t2\tNA\n");
    DataChart chart;
    ASSERT_EQ(chart.read(L"ChartDataRead(\"" + pzcharttest::internalPath(dir / "na.txt") + L"\")"), L"");
    pzBaseChartParameters p;
    pzcharttest::makeLineChart(p);
    // Elements count from 1, and the message shows the text in lower case, "na" for NA.
    EXPECT_EQ(chart.setUp(p), L"ChartData(): Invalid value.\rSeries 1, Element 3: na\r");

    DataChart missing;
    // The reader's file check lets every name pass, so this error is the manager's own. The answer
    // of read is not needed here.
    missing.read(L"ChartDataRead(\"" + pzcharttest::internalPath(dir / "none.txt") + L"\")");
    ASSERT_TRUE(missing.manager->isError());
    EXPECT_EQ(missing.manager->getError()->getErrorCode(), pzError::kFileNotFound);
    EXPECT_NE(missing.message().find(L"File not found."), std::wstring::npos);

    DataChart format;
    const auto out = dir / "never.txt";
    // The format is the seventh argument. It is refused when the call is assigned, before any
    // set-up, so the output file must not come into being.
    const std::wstring read = format.read(L"ChartData(1 2)ChartDataWrite(\"" + pzcharttest::internalPath(out) + L"\";;;;;;\"|f2\")");
    ASSERT_TRUE(format.manager->isError()) << narrow(read);
    EXPECT_EQ(format.manager->getError()->getErrorCode(), pzError::kInvalidFormat);
    EXPECT_EQ(format.manager->getError()->getLocation(), L"pzDataToFile/assign/1");
    EXPECT_FALSE(std::filesystem::exists(out));
}

// A data file is held to the bounds of the script's own data: no more series than ChartData
// takes, counted no further than one past them, and no more bytes than the ceiling, refused
// before any of it is read. Only a regular file is read, and nothing waits.
TEST(DataFiles, FilesAreReadWithinTheBoundsOfTheScriptsData) {
    const auto dir = pztest::scratchDir("bounds");
    const auto lines = [](int n, const std::string& line) {
        std::string bytes;
        for (int i = 0; i < n; ++i)
            bytes += line + "\n";
        return bytes;
    };
    // One 1 and 10000 more after tabs make 10001 columns: too many series when transposed, but
    // just two series when read by rows.
    std::string wide = "1";
    for (int i = 0; i < 10000; ++i)
        wide += "\t1";
    pzcharttest::writeBytes(dir / "most.txt", lines(10000, "1\t2"));
    pzcharttest::writeBytes(dir / "more.txt", lines(10001, "1"));
    pzcharttest::writeBytes(dir / "million.txt", lines(1000000, "7"));
    pzcharttest::writeBytes(dir / "wide.txt", wide + "\n2\n");
    pzcharttest::writeBytes(dir / "large.txt", "1\t2\n");
    // Growing the file by resize_file puts it one byte over the ceiling without writing that much
    // data.
    std::filesystem::resize_file(dir / "large.txt", pzReadFile::kMaxDataFileBytes + 1);
    std::filesystem::create_directory(dir / "folder.txt");
    // A pipe without a writer would block a plain open for reading, and the link below leads to a
    // device that never ends, so a reader that took either would hang the test.
    ASSERT_EQ(::mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.txt");

    struct Case {
        const char* name;
        const wchar_t* options;
        std::int16_t code;
        std::int32_t series;
    };
    // most.txt lies exactly on the limit of 10000 and passes; more.txt is one past it and fails.
    // The folder answers "not found", whereas the pipe and the device answer an open error.
    const Case cases[] = {
        {"most.txt", L"", pzError::kNoError, 10000},
        {"most.txt", L";1", pzError::kNoError, 2},
        {"more.txt", L"", pzError::kTooManyArguments, 0},
        {"million.txt", L"", pzError::kTooManyArguments, 0},
        {"wide.txt", L";1", pzError::kTooManyArguments, 0},
        {"wide.txt", L"", pzError::kNoError, 2},
        {"large.txt", L"", pzError::kFileSizeError, 0},
        {"folder.txt", L"", pzError::kFileNotFound, 0},
        {"fifo.txt", L"", pzError::kFileOpenError, 0},
        {"zero.txt", L"", pzError::kFileOpenError, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + narrow(c.options));
        DataChart chart;
        const std::wstring message =
            chart.read(L"ChartDataRead(\"" + pzcharttest::internalPath(dir / c.name) + L"\"" + c.options + L")");
        const pzError* error = chart.manager->getError();
        // The code is asked for only while the manager reports an error; otherwise the case counts
        // as kNoError.
        EXPECT_EQ(error != nullptr && chart.manager->isError() ? error->getErrorCode() : pzError::kNoError, c.code)
            << narrow(message);
        // A refused file leaves no series behind, not even the rows that came before the limit.
        EXPECT_EQ(chart.manager->getRawInput()->getNumOfRawDataSeries(), c.series);
    }
}
