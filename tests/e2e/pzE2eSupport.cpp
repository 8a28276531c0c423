/*
 * Sets up a scratch folder for a test case, runs a host program in it through a shell command
 * line, and reads back what the run left there. prepareHost lays out the script and database files
 * and hands back a HostRun, which runPrepared fills in. The database's parent is the case folder,
 * and the run's commands and output files depend on that. From there entryFile finds a picture
 * through the manifest and decode turns it into Pixels, which the comparison helpers work on. A
 * picture that cannot be decoded becomes an empty Pixels, so a test has to look for that before it
 * trusts a negative colour check.
 */
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pze2e {

namespace fs = std::filesystem;

std::vector<std::string> entryTypes(const HostRun& run) {
    std::vector<std::string> types;
    std::istringstream lines(readText(run.out / "manifest.txt"));
    for (std::string line; std::getline(lines, line);)
        types.push_back(line.substr(0, 4));
    return types;
}

// The file name starts at column 5, after the four-character type and a separator, and ends at the
// next space. Without a second space the count stays huge and substr takes the rest of the line.
// The first entry of the type wins.
fs::path entryFile(const HostRun& run, const std::string& type) {
    std::istringstream lines(readText(run.out / "manifest.txt"));
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, 4, type) == 0)
            return run.out / line.substr(5, line.find(' ', 5) - 5);
    return {};
}

// The path comes back whether or not the tool succeeded; a PNG that was not written shows up as
// empty Pixels once decode tries it.
fs::path rasteriseSvg(const fs::path& svg) {
    const fs::path png = svg.string() + ".png";
    pztest::run("rsvg-convert -o " + pztest::shellQuote(png.string()) + " " + pztest::shellQuote(svg.string()));
    return png;
}

fs::path rasterisePdf(const fs::path& pdf) {
    // pdftoppm adds .png to the stem itself, and with -singlefile no page number: p.pdf becomes
    // p.pdf-page.png.
    const fs::path stem = pdf.string() + "-page";
    pztest::run("pdftoppm -r 72 -png -singlefile " + pztest::shellQuote(pdf.string()) + " " +
                pztest::shellQuote(stem.string()));
    return stem.string() + ".png";
}

std::string tool(const std::string& commandLine) {
    const pztest::RunResult r = pztest::run(commandLine);
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns a string. The output goes back to the caller even after a failure.
    EXPECT_TRUE(r.ok()) << commandLine << "\n" << r.output;
    return r.output;
}

std::string exampleScript(const std::string& name) {
    return readText(fs::path(PZ_EXAMPLES_DIR) / name);
}

HostRun prepareHost(const std::string& caseName, const std::string& script, const std::vector<DatabaseFile>& files) {
    HostRun run;
    const fs::path folder = pztest::scratchDir(caseName);
    run.out = folder / "out";
    run.database = folder / "db";
    fs::create_directories(run.database);
    // Binary mode keeps the bytes as given, and each temporary stream closes at the end of its
    // statement, so the files are complete before a host starts.
    for (const DatabaseFile& file : files)
        std::ofstream(run.database / file.name, std::ios::binary) << file.bytes;
    std::ofstream(folder / "script.txt", std::ios::binary) << script;
    return run;
}

// The database and script paths are relative, so the command works only from the case folder.
// Options and out go in unquoted: options may thus hold several arguments, while out must be a
// plain shell word. The launcher follows the variable assignments, so it may begin with further
// assignments of its own.
std::string hostCommand(const std::string& options, const std::string& out, const std::string& launcher) {
    // The font stand-in's process-wide caches are no leak of a request, and their report
    // would follow the host's error text on standard error.
    return pztest::sanitizedProgramEnvironment() +
           std::string(" LSAN_OPTIONS=print_suppressions=0:suppressions=" PZ_LSAN_SUPPRESSIONS " ") + launcher +
           " '" PZ_HOST_PROGRAM "' " + options + " --out " + out + " --database db/base.kst script.txt";
}

void runPrepared(HostRun& run, const std::string& options, const std::string& launcher) {
    const fs::path folder = run.database.parent_path();
    const std::string command = "cd " + pztest::shellQuote(folder.string()) + " && " +
                                hostCommand(options, "out", launcher) + " > stdout.txt 2> stderr.txt";
    run.exitCode = pztest::runSanitizedProgram(command, folder / "stderr.txt");
    run.err = readText(folder / "stderr.txt");
}

Usage runTimed(HostRun& run, const std::string& options, const std::string& launcher) {
    // The timer is appended to the launcher, so a limit set by the launcher covers the timer and
    // the host alike. With -o its figures stay out of the host's standard error.
    pze2e::runPrepared(run, options, launcher + " /usr/bin/time -f '%e %U %S %M' -o usage.txt");
    // The figures stand on the last line, after a line on a failing command's status.
    std::istringstream lines(readText(run.database.parent_path() / "usage.txt"));
    std::string last;
    for (std::string line; std::getline(lines, line);)
        last = line;
    Usage usage;
    double user = 0;
    double system = 0;
    std::uint64_t kilobytes = 0;
    // All four figures must parse. A last line of "0.50 0.30 0.10 20480" gives 0.5 s elapsed, 0.4
    // s of processor time and 20971520 bytes.
    if (std::istringstream(last) >> usage.elapsed >> user >> system >> kilobytes) {
        usage.processor = user + system;
        usage.peakBytes = kilobytes * 1024;
    } else {
        // The chained reads may have stored an elapsed time before a later figure failed, so the
        // mark for no figures is put back.
        usage.elapsed = -1;
    }
    return usage;
}

std::string loadedStepsCommand(const std::string& plugin, const fs::path& folder,
                               const std::vector<std::string>& steps, const std::string& environment,
                               const std::string& launcher) {
    std::string command = environment + " " + pztest::sanitizedProgramEnvironment() +
                          " LSAN_OPTIONS=print_suppressions=0:suppressions=" PZ_LSAN_SUPPRESSIONS " " +
                          launcher + " '" PZ_LOADED_HOST_STEPS "' " + pztest::shellQuote(plugin) + " " +
                          pztest::shellQuote(folder.string());
    // Quoting each step keeps it one argument even when it holds spaces or a whole command line,
    // such as one built by this same function.
    for (const std::string& step : steps)
        command += " " + pztest::shellQuote(step);
    return command;
}

StepsRun runLoadedSteps(const std::string& plugin, const fs::path& folder,
                        const std::vector<std::string>& steps, const std::string& environment,
                        const std::string& launcher) {
    // The shell opens stderr.txt in this folder before the host starts, so the folder has to exist
    // first.
    fs::create_directories(folder);
    const std::string command = loadedStepsCommand(plugin, folder, steps, environment, launcher);
    const fs::path err = folder / "stderr.txt";
    StepsRun run;
    run.exitCode =
        pztest::runSanitizedProgram(command + " > /dev/null 2> " + pztest::shellQuote(err.string()), err);
    run.err = readText(err);
    return run;
}

std::string pluginWithHelper(const fs::path& folder, const fs::path& helper) {
    fs::create_directories(folder);
    const fs::path library = folder / fs::path(PZ_PLUGIN_LIBRARY).filename();
    // copy_file throws when the target exists, so the folder must not already hold a copy. It
    // carries the permissions over too, which keeps the helper executable.
    fs::copy_file(PZ_PLUGIN_LIBRARY, library);
    fs::copy_file(helper, folder / "kestrum-pdf");
    return library.string();
}

std::string errorOf(const fs::path& folder, int request) {
    std::string text = readText(folder / ("answer-" + std::to_string(request) + ".error"));
    if (text.ends_with('\r'))
        text.pop_back();
    return text;
}

std::int64_t heldKiB(const fs::path& memory, const std::string& who, const std::string& field) {
    std::istringstream lines(readText(memory));
    std::string name;
    std::string named;
    std::int64_t kib = 0;
    // Reads triples of owner, field and number, such as "host VmRSS 20480", and returns the first
    // match. Reading ends at the first triple that does not parse.
    while (lines >> name >> named >> kib)
        if (name == who && named == field)
            return kib;
    return -1;
}

HostRun runHost(const std::string& caseName, const std::string& script, const std::string& options,
                const std::vector<DatabaseFile>& files, const std::string& environment) {
    HostRun run = prepareHost(caseName, script, files);
    // Variables set ahead of the host's name in its command hold for it alone.
    runPrepared(run, options, environment);
    return run;
}

HostRun runScript(const std::string& caseName, const std::string& script) {
    return runHost(caseName, script, "", {});
}

Pixels decode(const fs::path& picture, int width, int height) {
    const fs::path raw = picture.string() + ".rgb";
    Pixels pixels;
    // The [0] takes only the first frame or page; further ones would add their bytes to the raw
    // file. Dropping alpha and fixing the depth leaves exactly three bytes a pixel.
    const pztest::RunResult r = pztest::run("convert " + pztest::shellQuote(picture.string() + "[0]") +
                                            " -alpha off -depth 8 " + pztest::shellQuote("rgb:" + raw.string()));
    if (!r.ok())
        return pixels;
    const std::string bytes = readText(raw);
    // Raw RGB carries no dimensions, so the byte count is the only check on the size the caller
    // expects: 300 x 200 needs 180000 bytes.
    if (bytes.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
        return pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgb.assign(bytes.begin(), bytes.end());
    return pixels;
}

// Answers 1.0, wholly different, when the sizes disagree or the inset leaves nothing to compare,
// so such a case cannot pass for a match. On 10 x 10 pixels an inset of 1 compares 64; 16
// differing give 0.25.
double differingShare(const Pixels& a, const Pixels& b, int tolerance, int inset) {
    if (a.empty() || a.width != b.width || a.height != b.height)
        return 1.0;
    std::size_t differing = 0;
    std::size_t compared = 0;
    for (int y = inset; y < a.height - inset; ++y) {
        for (int x = inset; x < a.width - inset; ++x) {
            ++compared;
            for (int c = 0; c < 3; ++c) {
                if (std::abs(int(a.channel(x, y, c)) - int(b.channel(x, y, c))) > tolerance) {
                    ++differing;
                    // One channel beyond the tolerance is enough; leaving the loop here counts the
                    // pixel once.
                    break;
                }
            }
        }
    }
    return compared == 0 ? 1.0 : double(differing) / double(compared);
}

Pixels blockAverages(const Pixels& p, int block) {
    Pixels out;
    if (p.empty() || block < 1)
        return out;
    out.width = p.width / block;
    out.height = p.height / block;
    out.rgb.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 3);
    for (int by = 0; by < out.height; ++by) {
        for (int bx = 0; bx < out.width; ++bx) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int y = by * block; y < (by + 1) * block; ++y)
                    for (int x = bx * block; x < (bx + 1) * block; ++x)
                        sum += p.channel(x, y, c);
                // Adding half the block's pixel count rounds to the nearest value: for a block of
                // 2, a sum of 10 gives (10 + 2) / 4 = 3, where plain division would give 2.
                out.rgb.push_back(static_cast<std::uint8_t>((sum + block * block / 2) / (block * block)));
            }
        }
    }
    return out;
}

Pixels crop(const Pixels& p, int left, int top, int right, int bottom) {
    Pixels out;
    // Clamping comes before the size is worked out, so a crop from -10 to 50 is 50 pixels wide,
    // not 60.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, p.width);
    bottom = std::min(bottom, p.height);
    if (p.empty() || right <= left || bottom <= top)
        return out;
    out.width = right - left;
    out.height = bottom - top;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            for (int c = 0; c < 3; ++c)
                out.rgb.push_back(p.channel(x, y, c));
    return out;
}

int darkPixels(const Pixels& p) {
    int count = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            count += p.channel(x, y, 0) < 128 ? 1 : 0;
    return count;
}

// The point must lie inside the picture, since channel does no bounds check. An empty picture
// answers false, which an EXPECT_FALSE would accept.
bool near(const Pixels& p, int x, int y, int r, int g, int b, int tolerance) {
    if (p.empty())
        return false;
    return std::abs(p.channel(x, y, 0) - r) <= tolerance && std::abs(p.channel(x, y, 1) - g) <= tolerance &&
           std::abs(p.channel(x, y, 2) - b) <= tolerance;
}

void expectRedAndBlueHalves(const HostRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Pixels page = decode(entryFile(run, "PNGf"), 300, 200);
    // Stops here on an empty page, because the two negative checks below would otherwise pass on
    // it.
    ASSERT_FALSE(page.empty());
    // The halves meet at x = 100, so 50 and 150 are their centres, far from any blended edge. A
    // tolerance of 12 accepts red from 243 up with green and blue up to 12.
    EXPECT_TRUE(near(page, 50, 50, 255, 0, 0, 12)) << "the left half";
    EXPECT_TRUE(near(page, 150, 50, 0, 0, 255, 12)) << "the right half";
    EXPECT_FALSE(near(page, 250, 50, 0, 0, 255, 12)) << "beside the picture's box";
    EXPECT_FALSE(near(page, 50, 150, 255, 0, 0, 12)) << "below it";
}

FontFolder fontFolder(const std::string& name, int rescanSeconds, const std::string& rules) {
    FontFolder made;
    made.folder = pztest::scratchDir(name);
    made.fonts = made.folder / "fonts";
    fs::create_directories(made.fonts);
    const fs::path configuration = made.folder / "fonts.conf";
    const std::string rescan = rescanSeconds > 0 ? "  <config><rescan><int>" + std::to_string(rescanSeconds) +
                                                       "</int></rescan></config>\n"
                                                 : "";
    // Paths and rules go into the XML as they are, so rules must be well-formed elements.
    std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                    "<fontconfig>\n  <dir>"
                                 << made.fonts.string() << "</dir>\n  <cachedir>"
                                 << (made.folder / "fontconfig").string() << "</cachedir>\n"
                                 << rescan << rules << "</fontconfig>\n";
    // The values are shell-quoted, so the string can go straight to runHost or loadedStepsCommand
    // as their environment.
    made.environment = "FONTCONFIG_FILE=" + pztest::shellQuote(configuration.string()) +
                       " XDG_CACHE_HOME=" + pztest::shellQuote((made.folder / "cache").string());
    return made;
}

} // namespace pze2e
