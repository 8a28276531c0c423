// The script reader on large scripts: throughput in characters a second, the reader's peak
// heap against the size of the wide text it reads, and each case at 1x, 2x and 4x its size
// so that a cost that grows faster than the text shows.
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

// ---- heap accounting: the bytes in use and their peak since the last reset ----

namespace {

std::size_t gInUse = 0;
std::size_t gPeak = 0;

void* allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    gInUse += malloc_usable_size(p);
    if (gInUse > gPeak)
        gPeak = gInUse;
    return p;
}

void release(void* p) noexcept {
    if (p == nullptr)
        return;
    gInUse -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

// ---- receivers that take every call ----

class CountingView : public pzScriptView {
public:
    pzScriptView* assign(pzAssign* call) override {
        calls += call->getNumOfArguments();
        return this;
    }
    bool isError() const override { return false; }
    const pzError* getError() const override { return &error; }
    std::int64_t calls = 0;
    pzError error;
};

class CountingOutput : public pzScriptOutput {
public:
    void assign(pzAssign*) override {}
    bool isError() const override { return false; }
    const pzError* getError() const override { return &error; }
    pzError error;
};

class NullSpecs : public pzScriptDrawingSpecs {
public:
    void setDimension(float, float) override {}
    void setRenderingInfo(std::int16_t) override {}
};

class YesChecks : public pzScriptChecks {
public:
    bool isFontAvailable(const std::wstring&) const override { return true; }
    bool doesFileExist(const std::wstring&) const override { return true; }
    std::int32_t verifyFileName(const std::wstring&) const override { return kFileExists; }
    bool hasClipboardPicture() const override { return true; }
    bool verifyPictureIndex(std::int16_t) const override { return true; }
    bool verifyGradient(const std::vector<float>&, std::int32_t*) const override { return true; }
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

void runReader(benchmark::State& state, std::wstring (*makeScript)(std::int64_t), std::int16_t expected) {
    const std::wstring script = makeScript(state.range(0));
    pzUserSettings settings;
    CountingView view;
    CountingOutput output;
    NullSpecs specs;
    YesChecks checks;
    pzScript reader(&settings, &specs, &view, &output, &checks);
    const auto answer = [&] { return reader.getError() ? reader.getError()->getErrorCode() : pzError::kOutOfMemory; };
    const auto read = [&] {
        reader.resetError();   // the reader is reused: a new text starts without the last error
        reader.tokenize(script);
        return answer();
    };
    // The peak is taken from the first reading, when the reader takes all its memory anew and
    // the text is handed over, as a request hands the script it received; the timed readings
    // copy the text into the reader's kept buffer, as a reader that reads one script after another.
    std::wstring handed;
    handed.reserve(script.size() + 1);   // room for the reader's closing line separator
    handed = script;
    const std::size_t before = gInUse;
    gPeak = gInUse;
    reader.tokenize(std::move(handed));
    const std::int16_t first = answer();
    const std::size_t peak = gPeak - before;
    if (first != expected)
        state.SkipWithError("the reader answered another error");
    for (auto _ : state) {
        if (read() != expected) {
            state.SkipWithError("the reader answered another error");
            break;
        }
    }
    const auto chars = static_cast<double>(script.size());
    state.counters["chars"] = chars;
    state.counters["chars_per_s"] = benchmark::Counter(chars, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_over_text"] = static_cast<double>(peak) / (chars * sizeof(wchar_t));
}

void BM_Polygon(benchmark::State& state) { runReader(state, polygonScript, pzError::kNoError); }
void BM_ChartData(benchmark::State& state) { runReader(state, chartDataScript, pzError::kNoError); }
void BM_ManyCalls(benchmark::State& state) { runReader(state, rectScript, pzError::kNoError); }
void BM_LongString(benchmark::State& state) { runReader(state, stringScript, pzError::kStringTooLong); }

} // namespace

BENCHMARK(BM_Polygon)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartData)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyCalls)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongString)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
