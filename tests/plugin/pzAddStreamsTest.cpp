/*
 * Checks how pzAddStreams turns the picture streams of a request into the typed entries of a host
 * container. A stub request answers streams from a fixed list, pzAddStreams packs them into a
 * container, and the helpers read back the entry types and the size. The cases cover the type of
 * each format, the order of entries, streams that are missing, the narrowing of sizes to 16 bits
 * and the code returned when the host refuses an entry. Refusals are state of the fake host shared
 * by all tests, so the fixture resets it around each one.
 */
#include "pzPluginTestSupport.h"

#include "plugin/pzAddStreams.h"
#include "plugin/pzDrawingRun.h"
#include "plugin/pzInterface.h"
#include "settings/pzUserSettings.h"

#include <optional>

namespace {

// Format ids of the image model.
constexpr std::int16_t kGIF = 2, kJPG = 3, kTIF = 4, kPNG = 5, kBMP = 6, kPCT = 7, kEMF = 8, kPDF = 9, kSVG = 10;

// A request whose drawing left these streams (none: the output answers no stream there).
class StreamsOfADrawing : public pzInterface {
public:
    explicit StreamsOfADrawing(std::vector<std::optional<pzPictureStreamData>> streams)
        : pzInterface(L"/data", L"English", 1, 1), mStreams(std::move(streams)) {}
    std::int32_t getNumOfStreams() const override { return static_cast<std::int32_t>(mStreams.size()); }
    // Leaves the caller's stream untouched when the slot is empty, so only the return value tells
    // whether there is one. An index outside the list throws from at() instead of answering false.
    bool getNthStream(std::int32_t n, pzPictureStreamData& stream) const override {
        const auto& s = mStreams.at(static_cast<std::size_t>(n));
        if (s)
            stream = *s;
        return s.has_value();
    }

private:
    std::vector<std::optional<pzPictureStreamData>> mStreams;
};

// Nine bytes that every test stream points at, so a count given to stream() must not exceed 9.
const unsigned char kBytes[] = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};

// The default size of 40 by 30 differs from the sizes the tests pass explicitly, which shows which
// stream a SIZE entry was taken from.
pzPictureStreamData stream(std::int16_t format, std::int32_t count, float width = 40, float height = 30) {
    return {format, kBytes, count, width, height};
}

std::vector<std::string> types(const fmx::BinaryData& c) {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < c.GetCount(); ++i)
        out.push_back(c.GetType(i).AsString());
    return out;
}

// Returns the first SIZE entry that can be read, or {-1, -1} when there is none, a pair no test
// here expects as a real size.
std::pair<std::int16_t, std::int16_t> sizeEntry(const fmx::BinaryData& c) {
    for (std::int32_t i = 0; i < c.GetCount(); ++i) {
        std::int16_t w = 0, h = 0;
        if (c.GetType(i).AsString() == "SIZE" && fmx::host::ReadSizeEntry(c.GetData(i), w, h))
            return {w, h};
    }
    return {-1, -1};
}

class AddStreams : public testing::Test {
protected:
    // Reset runs before and after each test, so a refusal set by RefuseEntry cannot reach the next
    // one.
    void SetUp() override { fmx::host::Reset(); }
    void TearDown() override { fmx::host::Reset(); }
    fmx::ExprEnv env;
};

} // namespace

TEST_F(AddStreams, EveryHostFormatHasItsType) {
    const std::vector<std::pair<std::int16_t, std::string>> cases = {
        {kGIF, "GIFf"}, {kJPG, "JPEG"}, {kTIF, "TIFF"}, {kPNG, "PNGf"},
        {kBMP, "BMP "}, {kPCT, "PICT"}, {kEMF, "META"}, {kPDF, "PDF "},
    };
    for (const auto& [format, type] : cases) {
        SCOPED_TRACE(type);
        StreamsOfADrawing request({stream(format, 5)});
        fmx::BinaryDataAutoPtr container;
        EXPECT_EQ(pzAddStreams(&request, container, env), 0);
        EXPECT_EQ(types(*container), (std::vector<std::string>{type, "SIZE"}));
        EXPECT_EQ(container->GetData(0), std::vector<std::uint8_t>(kBytes, kBytes + 5));
    }
    // These have no host type. SVG is among them although it is a format of the image model, and
    // the numbers just outside the known range are tried as well.
    for (const std::int16_t other : std::vector<std::int16_t>{-1, 0, 1, kSVG, 11, 12, 99}) {
        fmx::QuadChar type;
        EXPECT_FALSE(pzHostStreamType(other, type)) << other;
    }
}

TEST_F(AddStreams, EntriesFollowTheOutputsOrderThenSizeThenName) {
    // Both PNG streams become entries of their own. The last one is 40 by 30, so the expected 400
    // by 300 can only come from the earlier streams.
    StreamsOfADrawing request({stream(kJPG, 3, 400, 300), stream(kPNG, 9, 400, 300), stream(kPNG, 4)});
    request.getUserSettings()->setFileName(L"Chart \x00E4.png");
    fmx::BinaryDataAutoPtr container;
    EXPECT_EQ(pzAddStreams(&request, container, env), 0);
    EXPECT_EQ(types(*container), (std::vector<std::string>{"JPEG", "PNGf", "PNGf", "SIZE", "FNAM"}));
    EXPECT_EQ(container->GetSize(0), 3u);
    EXPECT_EQ(container->GetSize(1), 9u);
    EXPECT_EQ(sizeEntry(*container), std::make_pair(std::int16_t{400}, std::int16_t{300}));
    const auto& name = container->GetData(4);
    // The name is stored as UTF-8: the single wide character 00E4 becomes the two bytes C3 A4.
    EXPECT_EQ(std::string(name.begin(), name.end()), "Chart \xC3\xA4.png");
}

TEST_F(AddStreams, OnlySvgGivesSizeAndNameWithoutPictures) {
    // The host has no type for SVG, so no picture entry appears, yet the stream exists and its 120
    // by 80 still gives the size.
    StreamsOfADrawing request({stream(kSVG, 9, 120, 80)});
    request.getUserSettings()->setFileName(L"a.svg");
    fmx::BinaryDataAutoPtr container;
    EXPECT_EQ(pzAddStreams(&request, container, env), 0);
    EXPECT_EQ(types(*container), (std::vector<std::string>{"SIZE", "FNAM"}));
    EXPECT_EQ(sizeEntry(*container), std::make_pair(std::int16_t{120}, std::int16_t{80}));
}

TEST_F(AddStreams, MissingStreamsAreSkippedAndTheSizeDescribesTheFirstThatExists) {
    StreamsOfADrawing request({std::nullopt, stream(kPNG, 2, 64, 48)});
    fmx::BinaryDataAutoPtr container;
    EXPECT_EQ(pzAddStreams(&request, container, env), 0);
    EXPECT_EQ(types(*container), (std::vector<std::string>{"PNGf", "SIZE"}));
    EXPECT_EQ(sizeEntry(*container), std::make_pair(std::int16_t{64}, std::int16_t{48}));

    StreamsOfADrawing none({std::nullopt});
    fmx::BinaryDataAutoPtr empty;
    EXPECT_EQ(pzAddStreams(&none, empty, env), 0);
    EXPECT_EQ(empty->GetCount(), 0);
    // A request with no streams behaves like one whose only stream is missing: code 0 and no
    // entries, not even a SIZE.
    StreamsOfADrawing zero({});
    EXPECT_EQ(pzAddStreams(&zero, empty, env), 0);
    EXPECT_EQ(empty->GetCount(), 0);
}

TEST_F(AddStreams, SizesDropTheFractionAndKeepTheLow16Bits) {
    struct Case { float value; std::int16_t expected; };
    // The fraction is cut toward zero, then the low 16 bits are read as signed: 70000.9 becomes
    // 70000, and 70000 - 65536 = 4464. 32768 wraps to -32768. The two values of 1e20 give what the
    // 32-bit limits leave: 7FFFFFFF ends in FFFF, which is -1, and 80000000 ends in 0000. A plain
    // cast of such a float would be undefined in C++.
    const Case cases[] = {
        {70000.9f, 4464}, {-3.7f, -3}, {0.99f, 0}, {32767.5f, 32767}, {32768.0f, -32768},
        {65536.0f, 0}, {-65537.0f, -1}, {1e20f, -1}, {-1e20f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(pzSizeEntryValue(c.value), c.expected);
    }
}

TEST_F(AddStreams, TheFirstRefusedEntryIsTheAnswer) {
    // A refused picture ends the packing at once: the JPEG already added stays, while the PDF, the
    // size and the name are never tried.
    fmx::host::RefuseEntry(fmx::QuadChar('P', 'N', 'G', 'f'), 8);
    StreamsOfADrawing request({stream(kJPG, 3), stream(kPNG, 3), stream(kPDF, 3)});
    request.getUserSettings()->setFileName(L"x.png");
    fmx::BinaryDataAutoPtr container;
    EXPECT_EQ(pzAddStreams(&request, container, env), 8);
    EXPECT_EQ(types(*container), (std::vector<std::string>{"JPEG"}));   // nothing after the refusal

    fmx::host::Reset();
    // A refused SIZE does not stop the work as a refused picture does. The name is still added,
    // but 9 stays the answer.
    fmx::host::RefuseEntry(fmx::QuadChar('S', 'I', 'Z', 'E'), 9);
    fmx::BinaryDataAutoPtr second;
    EXPECT_EQ(pzAddStreams(&request, second, env), 9);   // not hidden by the name that follows
    EXPECT_EQ(types(*second), (std::vector<std::string>{"JPEG", "PNGf", "PDF ", "FNAM"}));

    fmx::host::Reset();
    // The name is the last entry, so its refusal has to come back as the result even though all
    // before it succeeded.
    fmx::host::RefuseEntry(fmx::QuadChar('F', 'N', 'A', 'M'), 10);
    fmx::BinaryDataAutoPtr third;
    EXPECT_EQ(pzAddStreams(&request, third, env), 10);
}
