/*
 * Measures rendered chart pictures and questions the plug-in about a chart it has just drawn. One
 * path turns an output file into pixels, groups matching pixels into blobs, and fits a line from
 * data values to pixel positions, so that a test can compare marks with the data behind them. Text
 * and attributes are read straight from SVG source by string search, without an XML parser. The
 * questioning path runs the plug-in in a forked child, which loads it, draws, asks and sends the
 * answers back through a pipe.
 */
#include "pzChartProbes.h"

#include "fmx/FMXCall.h"
#include "fmx/FMXHost.h"
#include "fmx/FMXTypes.h"
#include "support/pzTestTools.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>

namespace pzprobe {

// Flood fill with an explicit stack instead of recursion, so a large filled area can't exhaust the
// call stack. Pixels touching only at a corner belong to the same blob. The test may be called
// several times for one pixel, so it must give the same answer each time.
std::vector<Blob> blobsWhere(const pze2e::Pixels& pixels, const PixelTest& test) {
    std::vector<Blob> blobs;
    std::vector<bool> seen(static_cast<std::size_t>(pixels.width * pixels.height), false);
    for (int y0 = 0; y0 < pixels.height; ++y0) {
        for (int x0 = 0; x0 < pixels.width; ++x0) {
            if (seen[static_cast<std::size_t>(y0 * pixels.width + x0)] || !test(pixels, x0, y0))
                continue;
            Blob blob;
            // The box starts at the seed pixel because the min and max below need a real position
            // to grow from. The seed is not counted here; that happens when it is popped from the
            // stack.
            blob.left = blob.right = x0;
            blob.top = blob.bottom = y0;
            std::vector<std::pair<int, int>> todo{{x0, y0}};
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
                    continue;
                const auto at = static_cast<std::size_t>(y * pixels.width + x);
                // A pixel can be on the stack several times, pushed by different neighbours, since
                // it is marked only when popped. This check keeps it from being counted twice and
                // lets the fill end.
                if (seen[at] || !test(pixels, x, y))
                    continue;
                seen[at] = true;
                ++blob.count;
                blob.sumX += x;
                blob.sumY += y;
                blob.left = std::min(blob.left, x);
                blob.top = std::min(blob.top, y);
                blob.right = std::max(blob.right, x);
                blob.bottom = std::max(blob.bottom, y);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        todo.emplace_back(x + dx, y + dy);
            }
            blobs.push_back(blob);
        }
    }
    // Left to right by centre, so callers can match blobs to items along a horizontal axis. Blobs
    // with equal centres come in no particular order.
    std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.cx() < b.cx(); });
    return blobs;
}

std::vector<Blob> blobsOf(const pze2e::Pixels& pixels, const Rgb& rgb, int tolerance) {
    return blobsWhere(pixels, [&](const pze2e::Pixels& p, int x, int y) {
        return pze2e::near(p, x, y, rgb[0], rgb[1], rgb[2], tolerance);
    });
}

// Searches a square of 2 * reach + 1 pixels a side around the rounded position: a reach of 2 looks
// at up to 25 pixels. Positions outside the picture are skipped, so a point at the edge is
// allowed.
bool colourNear(const pze2e::Pixels& pixels, double px, double py, const Rgb& rgb, int tolerance, int reach) {
    const int cx = static_cast<int>(std::lround(px));
    const int cy = static_cast<int>(std::lround(py));
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (x >= 0 && y >= 0 && x < pixels.width && y < pixels.height &&
                pze2e::near(pixels, x, y, rgb[0], rgb[1], rgb[2], tolerance))
                return true;
    return false;
}

void expectRefused(const std::string& caseStem, const std::string& lead, const std::vector<Refusal>& refusals) {
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // The lead must end its own last line, as the call is appended directly. The save after
        // the call shows whether the script went on past the refusal: the database folder must
        // still be empty.
        const std::string script = lead + r.call + "\nSaveAsSVGFile(\"bad.svg\")\n";
        const pze2e::HostRun run = pze2e::runScript(caseStem + r.name, script);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, r.err);
        EXPECT_FALSE(std::filesystem::exists(run.out / "picture.png"));
        EXPECT_TRUE(std::filesystem::is_empty(run.database));
    }
}

double svgAttribute(const std::string& element, const std::string& name) {
    // The leading space keeps "x" from matching the end of a longer name such as "rx". The 3 added
    // below covers that space, the equals sign and the opening quote; atof then stops at the
    // closing quote. A missing attribute gives -1.
    const std::size_t at = element.find(" " + name + "=\"");
    return at == std::string::npos ? -1.0 : std::atof(element.c_str() + at + name.size() + 3);
}

std::vector<SvgText> svgTexts(const std::string& svg) {
    std::vector<SvgText> texts;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const std::size_t open = svg.find('>', at);
        const std::size_t close = svg.find("</text>", open);
        if (open == std::string::npos || close == std::string::npos)
            break;
        const std::string tag = svg.substr(at, open - at);
        SvgText t{svgAttribute(tag, "x"), svgAttribute(tag, "y"), ""};
        for (std::size_t i = open + 1; i < close; ++i) {
            // A hexadecimal reference becomes one char: "&#x41;" yields the digits "41", hence 65,
            // "A". Moving i to the semicolon lets the loop step past it. Literal white space is
            // dropped, so expected texts must be written without it.
            if (svg.compare(i, 3, "&#x") == 0) {
                const std::size_t semicolon = svg.find(';', i);
                t.text += static_cast<char>(std::stoi(svg.substr(i + 3, semicolon - i - 3), nullptr, 16));
                i = semicolon;
            } else if (!std::isspace(static_cast<unsigned char>(svg[i]))) {
                t.text += svg[i];
            }
        }
        texts.push_back(t);
    }
    return texts;
}

pze2e::Pixels checkedPixels(const std::filesystem::path& file, Format format, int width, int height) {
    const std::string quoted = pztest::shellQuote(file.string());
    const std::string size = std::to_string(width) + " " + std::to_string(height);
    switch (format) {
    case Format::Png:
        pze2e::tool("pngcheck -q " + quoted);
        return pze2e::decode(file, width, height);
    case Format::Jpeg:
        EXPECT_EQ(pze2e::tool("identify -format '%m %w %h' " + quoted), "JPEG " + size);
        return pze2e::decode(file, width, height);
    case Format::Pdf: {
        pze2e::tool("qpdf --check " + quoted);
        const std::string info = pze2e::tool("pdfinfo " + quoted);
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        // The page is expected to measure one point per pixel, so 800 by 600 must read "800 x 600
        // pts".
        EXPECT_NE(info.find("Page size:       " + std::to_string(width) + " x " + std::to_string(height) + " pts"),
                  std::string::npos)
            << info;
        return pze2e::decode(pze2e::rasterisePdf(file), width, height);
    }
    case Format::Svg:
        pze2e::tool("xmllint --noout --nonet " + quoted);
        return pze2e::decode(pze2e::rasteriseSvg(file), width, height);
    }
    return {};
}

// The least-squares line through (value, pixel) pairs.
AxisMap fitMap(const std::vector<double>& values, const std::vector<double>& pixels) {
    // Needs at least two different values, or svv is zero and the scale is not finite, and a pixel
    // for every value. Values 0, 10, 20 at pixels 300, 200, 100 give svp -2000 and svv 200, so
    // scale -10 and offset 300. The worst field keeps the largest distance of a pair from the
    // line, which tells whether the axis is really linear.
    const double n = static_cast<double>(values.size());
    double mv = 0.0, mp = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        mv += values[i] / n;
        mp += pixels[i] / n;
    }
    double svp = 0.0, svv = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        svp += (values[i] - mv) * (pixels[i] - mp);
        svv += (values[i] - mv) * (values[i] - mv);
    }
    AxisMap map;
    map.scale = svp / svv;
    map.offset = mp - map.scale * mv;
    for (std::size_t i = 0; i < values.size(); ++i)
        map.worst = std::max(map.worst, std::fabs(map.at(values[i]) - pixels[i]));
    return map;
}

namespace {

// What the plug-in answers, in the child process: the script run through its draw function as
// the command-line host runs it, then every question, one answer a line; "failed" and the
// message when the request failed.
std::string requestAndAsk(const std::string& script, const std::filesystem::path& database,
                          const std::vector<Question>& questions) {
    void* library = dlopen(PZ_PLUGIN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return "failed: cannot load the plug-in";
    auto entry = reinterpret_cast<fmx::ExternCallProc>(dlsym(library, fmx::kEntryPointName));
    auto ask = reinterpret_cast<fmx::ExtPluginType>(dlsym(library, "pzTV_GetCFValue"));
    if (entry == nullptr || ask == nullptr)
        return "failed: the plug-in lacks its entry point or pzTV_GetCFValue";
    fmx::host::StartPlugin(entry, u"Kestrum Host 1.0.0");
    const fmx::host::RegisteredFunction* draw = fmx::host::FindFunction(fmx::QuadChar('K', 'S', 'T', 'M'), 1);
    if (draw == nullptr)
        return "failed: no draw function";
    fmx::ExprEnv environment;
    environment.SetValue(u"FilePath", fmx::host::FromUtf8("file:" + (database / "base.kst").string()));
    environment.SetValue(u"SystemLanguage", u"English");
    std::string lines = script;
    // FileMaker text separates lines with carriage returns, so the script is converted before it
    // is passed on.
    std::replace(lines.begin(), lines.end(), '\n', '\r');
    fmx::DataVect arguments;
    arguments.PushBackText(fmx::host::FromUtf8(lines));
    arguments.PushBackText(u"");
    fmx::Data picture;
    draw->callback(1, environment, arguments, picture);
    if (picture.GetBinaryData() == nullptr)
        return "failed: " + fmx::host::ToUtf8(picture.GetAsText().units());
    std::string answers;
    for (const Question& q : questions) {
        fmx::DataVect values;
        for (int n : {q.chart, q.series, q.type, q.index})
            values.PushBackNumber(n);
        // Without a format the fifth argument is left out altogether, not passed as empty text.
        if (!q.format.empty())
            values.PushBackText(fmx::host::FromUtf8(q.format));
        fmx::Data answer;
        // The questions are put before StopPlugin and with the environment of the draw call, since
        // they concern the chart just drawn.
        ask(0, environment, values, answer);
        answers += fmx::host::ToUtf8(answer.GetAsText().units()) + "\n";
    }
    fmx::host::StopPlugin(entry);
    return answers;
}

} // namespace

// The fork keeps the loaded library and its state out of the test process, so each request starts
// afresh. A child that dies before writing yields an empty list, so callers should check the
// number of answers as well as their text.
std::vector<std::string> askAfterRequest(const std::string& script, const std::filesystem::path& database,
                                         const std::vector<Question>& questions) {
    int channel[2];
    if (pipe(channel) != 0)
        return {"failed: no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string text = requestAndAsk(script, database, questions);
        // A pipe may accept only part of a long text at once, so writing resumes from what is
        // done.
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = write(channel[1], text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0);   // no exit handlers: the child's leak report would be the plug-in's
    }
    // The parent must close its write end, or read would never see the end of the data. It also
    // reads everything before waitpid, because a child blocked on a full pipe would never exit.
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<std::string> answers;
    std::istringstream in(text);
    // An empty answer still takes a line, which keeps answers in step with the questions.
    for (std::string line; std::getline(in, line);)
        answers.push_back(line);
    return answers;
}

// Leading zeros don't count but trailing ones do, and the exponent is cut off first: "0.00120" has
// 3 digits, and so has "1.50e+03". A text of zeros only gives 0.
int significantDigits(const std::string& text) {
    const std::string mantissa = text.substr(0, text.find_first_of("eE"));
    std::string digits;
    for (char c : mantissa)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
}

} // namespace pzprobe
