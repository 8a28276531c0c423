// The script reader on large scripts, read as a request reads them (the host's UTF-16 text,
// where it lies): throughput in characters a second, the peak heap of the host's text and
// the reader together against the script's UTF-8 bytes, and each case at 1x, 2x and 4x its
// size so that a cost that grows faster than the text shows.
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"

#include "pzBenchHeap.h"
#include "pzBenchScriptTargets.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ---- receivers that take every call ----

class CountingView : public pzScriptView {
public:
    pzScriptView* assign(pzAssign* call) override {
        calls += call->getNumOfArguments();
        // A receiver that reads every argument as text, as a log of the calls would.
        for (std::int32_t i = 0; reads == Reads::kTexts && i < call->getNumOfArguments(); ++i)
            calls += static_cast<std::int64_t>(call->getString(i).size());
        // A receiver that takes a number from each argument, as a call of number arguments does.
        for (std::int32_t i = 0; reads == Reads::kNumbers && i < call->getNumOfArguments(); ++i)
            calls += static_cast<std::int64_t>(call->getDouble(i)) + call->getShort(i);
        return this;
    }
    enum class Reads { kNothing, kTexts, kNumbers };
    Reads reads = Reads::kNothing;
    bool isError() const override { return false; }
    const pzError* getError() const override { return &error; }
    std::int64_t calls = 0;
    pzError error;
};

// ---- the scripts ----

const std::wstring kOpen = L"OpenDrawing(1000;1000)\r";

// One polygon of 250,000 points on one line of 1,000,000 characters per unit of size.
std::wstring polygonScript(std::int64_t size) {
    std::wstring points;
    const std::int64_t count = 250000 * size;
    points.reserve(static_cast<std::size_t>(count) * 4);
    for (std::int64_t i = 0; i < count; ++i) {
        points += static_cast<wchar_t>(L'0' + i % 10);
        points += L' ';
        points += static_cast<wchar_t>(L'0' + (i / 10) % 10);
        points += L' ';
    }
    return kOpen + L"AddPolygon(;" + points + L")\rCloseDrawing()";
}

// Chart data of 500,000 elements per unit of size: numbers, "null", decimal commas, dates.
std::wstring chartDataScript(std::int64_t size) {
    static const wchar_t* const kElements[] = {L"12.5", L"null", L"3,25", L"1/15/2007", L"-7", L"1e3", L"0,5", L"42"};
    std::wstring data;
    const std::int64_t count = 500000 * size;
    for (std::int64_t i = 0; i < count; ++i) {
        data += kElements[i % 8];
        data += L' ';
    }
    return kOpen + L"OpenChart()ChartData(" + data + L")\rCloseDrawing()";
}

// 100,000 AddRect calls of about 100 characters with comments per unit of size.
std::wstring rectScript(std::int64_t size) {
    std::wstring script = kOpen;
    const std::int64_t count = 100000 * size;
    for (std::int64_t i = 0; i < count; ++i) {
        script += L"AddRect(" + std::to_wstring(i % 900) + L".5;" + std::to_wstring(i % 700) +
                  L";120,25;80) /* box */ // rectangle number " + std::to_wstring(i) + L" of the grid\r";
        script += L"   // a line of comment between the calls\r";
    }
    return script + L"CloseDrawing()";
}

// One string argument of 1,000,000 characters per unit of size, with escapes and doubled
// quotes; the reader reads it whole and then finds it longer than a text may be.
std::wstring stringScript(std::int64_t size) {
    std::wstring text;
    const std::int64_t count = 1000000 * size / 50;
    for (std::int64_t i = 0; i < count; ++i)
        text += L"The quick brown fox jumps over the dog \\t \"\"a\"\" ";
    return kOpen + L"AddText(10;10;\"" + text + L"\")\rCloseDrawing()";
}

// 25,000,000 characters per unit of size in one line, built as the host's UTF-16 text.
std::u16string hugeScript(std::int64_t size, std::u16string_view open, std::u16string_view close) {
    constexpr std::u16string_view kWords = u"The quick brown fox jumps over the dog ";
    constexpr std::int64_t kUnit = 25000000;
    std::u16string script(u"OpenDrawing(1000;1000)\r");
    script.reserve(static_cast<std::size_t>(kUnit * size) + 100);
    script += open;
    while (static_cast<std::int64_t>(script.size()) < kUnit * size)
        script += kWords;
    script += close;
    script += u"\rCloseDrawing()";
    return script;
}

// A block comment of 25 million characters per unit of size between two calls.
std::u16string commentScript(std::int64_t size) { return hugeScript(size, u"/* ", u"*/ AddRect(1;1;2;2)"); }

// A string argument of 25 million characters per unit of size: refused by its length.
std::u16string hugeStringScript(std::int64_t size) { return hugeScript(size, u"AddText(10;10;\"", u"\")"); }

std::u16string hostText(const std::wstring& script) {
    std::u16string units;
    units.reserve(script.size());
    for (const wchar_t c : script)
        units.push_back(static_cast<char16_t>(c));   // the scripts here lie in the basic plane
    return units;
}

// The bytes of the script as UTF-8, the size the goals are stated in.
double utf8Bytes(std::u16string_view script) {
    double bytes = 0;
    for (const char16_t c : script)
        bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    return bytes;
}

void runReader(benchmark::State& state, const std::u16string& script, std::int16_t expected,
               CountingView::Reads reads = CountingView::Reads::kNothing) {
    pzUserSettings settings;
    CountingView view;
    view.reads = reads;
    pzBenchOutput output;
    pzBenchSpecs specs;
    pzBenchChecks checks;
    pzScript reader(&settings, &specs, &view, &output, &checks);
    const auto answer = [&] { return reader.getError() ? reader.getError()->getErrorCode() : pzError::kOutOfMemory; };
    const auto read = [&] {
        reader.resetError();   // the reader is reused: a new text starts without the last error
        reader.tokenize(std::u16string_view(script));
        return answer();
    };
    // The peak is taken from the first reading, when the reader takes all its memory anew;
    // the timed readings reuse the reader, as a host that reads one script after another.
    const std::ptrdiff_t before = pzBenchHeap::mark();
    const std::int16_t first = read();
    const std::size_t peak = pzBenchHeap::peakSince(before);
    if (first != expected)
        state.SkipWithError("the reader answered another error");
    for (auto _ : state) {
        if (read() != expected) {
            state.SkipWithError("the reader answered another error");
            break;
        }
    }
    const auto chars = static_cast<double>(script.size());
    const double hostBytes = chars * sizeof(char16_t);
    state.counters["chars"] = chars;
    state.counters["chars_per_s"] = benchmark::Counter(chars, benchmark::Counter::kIsIterationInvariantRate);
    // The host's text and the reader's peak beside it, against the script's UTF-8 bytes.
    state.counters["peak_over_utf8"] = (hostBytes + static_cast<double>(peak)) / utf8Bytes(script);
}

void BM_Polygon(benchmark::State& state) { runReader(state, hostText(polygonScript(state.range(0))), pzError::kNoError); }
// The floor of BM_Polygon: the polygon's numbers in the host's text, narrowed to bytes and parsed
// with std::from_chars into a list of floats, nothing else (no syntax of the script, no checks,
// no call). The reader's time over this one's is the cost of being a reader.
void BM_PolygonFloor(benchmark::State& state) {
    const std::u16string script = hostText(polygonScript(state.range(0)));
    const std::size_t open = script.find(u"AddPolygon(;") + std::u16string_view(u"AddPolygon(;").size();
    const std::u16string_view numbers = std::u16string_view(script).substr(open, script.find(u')', open) - open);
    for (auto _ : state) {
        std::string narrow(numbers.size(), ' ');
        for (std::size_t i = 0; i < numbers.size(); ++i)
            narrow[i] = static_cast<char>(numbers[i]);
        std::vector<float> values;
        const char* next = narrow.data();
        const char* const end = narrow.data() + narrow.size();
        while (next != end) {
            if (*next == ' ') {
                ++next;
                continue;
            }
            float value = 0;
            next = std::from_chars(next, end, value).ptr;
            values.push_back(value);
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["chars"] = static_cast<double>(script.size());
    state.counters["chars_per_s"] =
        benchmark::Counter(static_cast<double>(script.size()), benchmark::Counter::kIsIterationInvariantRate);
}
// The same polygon with a receiver that asks for every argument as text.
void BM_PolygonAsText(benchmark::State& state) {
    runReader(state, hostText(polygonScript(state.range(0))), pzError::kNoError, CountingView::Reads::kTexts);
}
void BM_ChartData(benchmark::State& state) {
    runReader(state, hostText(chartDataScript(state.range(0))), pzError::kNoError);
}
// The same chart data with a receiver that reads a number from each argument: the data list's
// leading number is read from the one-byte argument where it lies.
void BM_ChartDataAsNumbers(benchmark::State& state) {
    runReader(state, hostText(chartDataScript(state.range(0))), pzError::kNoError, CountingView::Reads::kNumbers);
}
void BM_ManyCalls(benchmark::State& state) { runReader(state, hostText(rectScript(state.range(0))), pzError::kNoError); }
void BM_LongString(benchmark::State& state) {
    runReader(state, hostText(stringScript(state.range(0))), pzError::kStringTooLong);
}
void BM_HugeComment(benchmark::State& state) { runReader(state, commentScript(state.range(0)), pzError::kNoError); }
void BM_HugeString(benchmark::State& state) {
    runReader(state, hugeStringScript(state.range(0)), pzError::kStringTooLong);
}

} // namespace

BENCHMARK(BM_Polygon)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolygonFloor)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolygonAsText)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartData)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartDataAsNumbers)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyCalls)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongString)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HugeComment)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HugeString)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
