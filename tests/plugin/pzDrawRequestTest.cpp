/*
 * Tests what pzTV_DrawChart does around a drawing, with the drawing itself replaced. Each test
 * fills gPlan, the factory set in SetUp builds a PlannedDrawing that acts it out, and the test
 * then checks the result, gError and the recorded globals. This makes outcomes reachable that are
 * hard to provoke with a script, such as exceptions, failing file saves and missing streams. The
 * order that matters is run, then packing, then saving the files, and a failure at one step keeps
 * the later ones from happening.
 */
#include "pzPluginTestSupport.h"

#include "errors/pzError.h"
#include "plugin/pzDrawingRun.h"
#include "plugin/pzPluginFunctions.h"
#include "plugin/pzPluginGlobals.h"
#include "settings/pzUserSettings.h"

#include <new>
#include <optional>
#include <stdexcept>

namespace {

// What the next drawing does when it runs.
struct Plan {
    // An empty optional stands for a stream that is counted but cannot be fetched.
    std::vector<std::optional<pzPictureStreamData>> streams;
    std::wstring fileName;
    std::int16_t errorCode = pzError::kNoError;
    bool withFits = false;
    int throwKind = 0;   // 1: out of memory, 2: anything else
    std::int16_t saveErrorCode = pzError::kNoError;   // a file that cannot take its name
};
// Global because the drawing is created inside the call, where a test cannot reach it. A test has
// to fill it before calling.
Plan gPlan;
int gSaves = 0;   // how often the request gave its files their names
// Not reset between tests, so it is meaningful only after a call that reached run().
std::u16string gScriptSeen;

const unsigned char kBytes[] = {1, 2, 3, 4, 5, 6};

// Counts how often it is cleared and set, so a test can tell whether kept results were touched.
// The coefficients are not used here and are 0.
class SomeFits : public pzFittingResults {
public:
    explicit SomeFits(bool any) : mAny(any) {}
    bool isEmpty() const override { return !mAny; }
    void clear() override { ++clears; }
    void set(const pzFittingResults*) override { ++sets; }
    double getCorrCoefficient(std::int32_t, std::int32_t, std::int16_t) const override { return 0.0; }
    double getNthCoefficient(std::int32_t, std::int32_t, std::int16_t, std::int32_t) const override { return 0.0; }
    int clears = 0;
    int sets = 0;

private:
    bool mAny;
};

// Acts out gPlan in place of a real drawing. Streams and error codes are read from the plan when
// asked for, but withFits is read once in the constructor, so it must be set before the call that
// creates the drawing.
class PlannedDrawing : public pzDrawingRun {
public:
    explicit PlannedDrawing(pzUserSettings* settings) : mSettings(settings), mFits(gPlan.withFits) {}
    // Taking this overload would mean that the request had converted the script on the way, so
    // reaching it fails the test.
    void run(std::wstring) override { ADD_FAILURE() << "a request hands the host's text on as it is"; }
    void run(std::u16string_view script) override {
        // The view is copied into a string here, because the test reads it after the call has
        // returned.
        gScriptSeen = script;
        if (gPlan.throwKind == 1)
            throw std::bad_alloc();
        if (gPlan.throwKind == 2)
            throw std::runtime_error("unexpected");
        // The name goes into the settings only during the run, so a FNAM entry shows that packing
        // reads them afterwards. A planned exception leaves before this line.
        mSettings->setFileName(gPlan.fileName);
        if (gPlan.errorCode != pzError::kNoError)
            mError.set(gPlan.errorCode, std::wstring(L"pzDrawingOLD/run/1"));
    }
    bool isError() const override { return mError.isError(); }
    const pzError* getError() const override { return &mError; }
    std::int32_t getNumOfStreams() const override { return static_cast<std::int32_t>(gPlan.streams.size()); }
    bool getNthStream(std::int32_t n, pzPictureStreamData& stream) const override {
        const auto& s = gPlan.streams.at(static_cast<std::size_t>(n));
        if (s)
            stream = *s;
        return s.has_value();
    }
    const pzFittingResults* getCurveFittingData() const override { return &mFits; }
    bool saveFiles() override {
        ++gSaves;
        // The failure is kept in mError as well as returned, so the request can take its message
        // from getError() just as after a failed run.
        if (gPlan.saveErrorCode != pzError::kNoError)
            mError.set(gPlan.saveErrorCode, std::wstring(L"pzWriteFileMAC/commit/2"));
        return !mError.isError();
    }

private:
    pzUserSettings* mSettings;   // not owned
    pzError mError;
    SomeFits mFits;
};

std::unique_ptr<pzDrawingRun> planned(pzUserSettings* settings) {
    return std::make_unique<PlannedDrawing>(settings);
}

class DrawRequest : public pztest::PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        ASSERT_EQ(init(), 51);
        // A fresh plan has no streams, errors or exceptions, so each test states only what differs
        // from an uneventful drawing.
        gPlan = Plan();
        gSaves = 0;
        pzSetDrawingFactoryForTesting(planned);
    }
    void TearDown() override {
        // The factory is global, so it is taken out again before the base class tears down.
        // Otherwise later tests of real drawings would get a planned one.
        pzSetDrawingFactoryForTesting(nullptr);
        PluginTest::TearDown();
    }
    std::vector<std::string> entryTypes() const {
        std::vector<std::string> types;
        const fmx::BinaryData* c = result.GetBinaryData();
        // The result holds no container when it is a text. The loop then does not run and the list
        // stays empty.
        for (std::int32_t i = 0; c && i < c->GetCount(); ++i)
            types.push_back(c->GetType(i).AsString());
        return types;
    }
};

const std::wstring kScript = L"OpenDrawing(40;30)";

} // namespace

TEST_F(DrawRequest, StreamsComeBackAsContainerData) {
    gPlan.streams = {pzPictureStreamData{3, kBytes, 6, 40.5f, 30.2f}, pzPictureStreamData{5, kBytes, 4, 40.5f, 30.2f}};
    gPlan.fileName = L"/data/db/chart.png";
    gError->set(std::wstring(L"earlier"));
    EXPECT_EQ(call(pzTV_DrawChart, {kScript, L""}), 0);
    EXPECT_EQ(result.GetNativeType(), fmx::Data::kDTBinary);
    EXPECT_EQ(entryTypes(), (std::vector<std::string>{"JPEG", "PNGf", "SIZE", "FNAM"}));
    EXPECT_FALSE(gError->isError());
    // Packing succeeded, so the files are given their names, and that happens exactly once per
    // request.
    EXPECT_EQ(gSaves, 1);
}

// The files take their names only once the picture is packed, so their failure is the answer.
TEST_F(DrawRequest, AFileThatCannotTakeItsNameAnswersItsErrorNotThePicture) {
    gPlan.streams = {pzPictureStreamData{5, kBytes, 6, 40, 30}};
    gPlan.saveErrorCode = pzError::kFileWriteError;
    EXPECT_EQ(call(pzTV_DrawChart, {kScript, L""}), 0);
    EXPECT_EQ(result.GetNativeType(), fmx::Data::kDTText);
    EXPECT_EQ(gError->getErrorCode(), pzError::kFileWriteError);
    EXPECT_EQ(text(), L"File write error.\r");
}

TEST_F(DrawRequest, NothingToShowIsTheEmptyTextNeverAnEmptyContainer) {
    for (const auto& streams : {std::vector<std::optional<pzPictureStreamData>>{},
                                std::vector<std::optional<pzPictureStreamData>>{std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(streams.size());
        // No streams at all and two that cannot be fetched must look alike to the host: a text,
        // not a container without entries.
        gPlan.streams = streams;
        EXPECT_EQ(call(pzTV_DrawChart, {kScript, L""}), 0);
        EXPECT_EQ(result.GetNativeType(), fmx::Data::kDTText);
        EXPECT_EQ(text(), L"");
    }
    // A stream the host has no type for still has a size: that container is the answer.
    gPlan.streams = {pzPictureStreamData{10, kBytes, 6, 40, 30}};
    call(pzTV_DrawChart, {kScript, L""});
    EXPECT_EQ(entryTypes(), (std::vector<std::string>{"SIZE"}));
}

TEST_F(DrawRequest, ARefusedEntryAnswersStreamError) {
    gPlan.streams = {pzPictureStreamData{5, kBytes, 6, 40, 30}};
    fmx::host::RefuseEntry(fmx::QuadChar('P', 'N', 'G', 'f'), 8);
    EXPECT_EQ(call(pzTV_DrawChart, {kScript, L""}), 8);
    EXPECT_EQ(text(), L"Stream error.");
    EXPECT_EQ(gError->getErrorMessage(1, L"03"), L"Stream error.");
    // The refusal came during packing, before the files get their names, so a request that answers
    // an error leaves them unnamed.
    EXPECT_EQ(gSaves, 0);
}

TEST_F(DrawRequest, RunErrorsAnswerTheirMessage) {
    gPlan.errorCode = pzError::kChartTooSmall;
    // A stream is planned along with the error to show that the error wins: the picture is neither
    // packed nor saved.
    gPlan.streams = {pzPictureStreamData{5, kBytes, 6, 40, 30}};
    EXPECT_EQ(call(pzTV_DrawChart, {kScript, L""}), 0);
    EXPECT_EQ(result.GetNativeType(), fmx::Data::kDTText);
    EXPECT_EQ(gError->getErrorCode(), pzError::kChartTooSmall);
    EXPECT_FALSE(text().empty());
    // Lines of an answer are separated by carriage returns, so no line feed may be left in the
    // message.
    EXPECT_EQ(text().find(L'\n'), std::wstring::npos);
    EXPECT_EQ(gSaves, 0);
}

TEST_F(DrawRequest, CurveFittingsReplaceTheKeptResultsOnlyWhenThereAreAny) {
    auto kept = std::make_unique<SomeFits>(false);
    // The plain pointer stays usable because gCFData keeps owning this object: new results are
    // copied into it through set(), and the object itself is not exchanged.
    SomeFits* seen = kept.get();
    gCFData = std::move(kept);
    call(pzTV_DrawChart, {kScript, L""});
    // A drawing without fittings leaves the earlier results alone. The second call has some, so it
    // clears once and sets once.
    EXPECT_EQ(seen->clears + seen->sets, 0);
    gPlan.withFits = true;
    call(pzTV_DrawChart, {kScript, L""});
    EXPECT_EQ(seen->clears, 1);
    EXPECT_EQ(seen->sets, 1);
}

TEST_F(DrawRequest, TheDrawingReadsTheHostsTextAsItIs) {
    // The character lies above FFFF and takes two UTF-16 units. Both must arrive unchanged, as
    // must the closing carriage return.
    call(pzTV_DrawChart, {L"AddText(1;1;\"\U0001F34E\")\r", L""});
    EXPECT_EQ(gScriptSeen, u"AddText(1;1;\"\U0001F34E\")\r");
}

TEST_F(DrawRequest, FailuresNothingElseCaughtBecomeMessages) {
    gPlan.throwKind = 1;
    // The exception must not leave the plugin function. bad_alloc becomes the out of memory error
    // and the runtime_error below the unknown error, each with a message and return code 0.
    EXPECT_EQ(call(pzTV_DrawChart, {kScript, L""}), 0);
    EXPECT_EQ(gError->getErrorCode(), pzError::kOutOfMemory);
    EXPECT_FALSE(text().empty());
    gPlan.throwKind = 2;
    EXPECT_EQ(call(pzTV_DrawChart, {kScript, L""}), 0);
    EXPECT_EQ(gError->getErrorCode(), pzError::kUnknownError);
    EXPECT_FALSE(text().empty());
}
