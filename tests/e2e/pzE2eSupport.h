#pragma once

#include "support/pzTestTools.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Runs scripts through the command-line host and reads the pictures it leaves behind.
namespace pze2e {

// Whether the hosts this suite runs are the release build's, whose requests' time and memory the
// tests bound. The address checker slows every step and keeps memory of its own, in proportion
// to what the program asks rather than to what it touches (freeing a gigabyte that was never
// touched writes that gigabyte's shadow, 128 MB): a sanitized run checks the answers, the release
// run their cost as well.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kReleaseHosts = false;
#else
inline constexpr bool kReleaseHosts = true;
#endif

struct HostRun {
    int exitCode = -1;
    std::string err;                 // what the host printed on standard error
    std::filesystem::path out;       // --out folder: container entries and manifest.txt
    std::filesystem::path database;  // the database's folder: files the script names land here
};

// A file put into the database's folder before a run.
struct DatabaseFile {
    std::string bytes;
    std::string name;
};

// Runs the host, with its command-line options, on the script text in a fresh folder named
// after the case, with the files in the database's folder; `environment` ("NAME=value ...")
// is set for the host alone.
HostRun runHost(const std::string& caseName, const std::string& script, const std::string& options,
                const std::vector<DatabaseFile>& files, const std::string& environment = "");

// A fresh folder named after the case, holding script.txt and the database's folder db/ with
// the files; the run's folders are the folder's out/ and db/.
HostRun prepareHost(const std::string& caseName, const std::string& script, const std::vector<DatabaseFile>& files);

// The command that runs the host from a folder prepareHost made, with its options, its picture
// streams going to the folder out. A launcher, when given, is a program that starts the host
// (prlimit or setpriv, say), with its options.
std::string hostCommand(const std::string& options, const std::string& out, const std::string& launcher = "");

// Runs the host in the prepared run's folders; fills in its exit code and standard error.
void runPrepared(HostRun& run, const std::string& options, const std::string& launcher = "");

// What /usr/bin/time measured of a host run: its elapsed and processor seconds and its peak
// resident memory; elapsed is negative when the run left no figures (it was killed).
struct Usage {
    double elapsed = -1;
    double processor = -1;
    std::uint64_t peakBytes = 0;
};

// Runs the host in the prepared run's folders as runPrepared does, timed by /usr/bin/time
// inside the launcher (which may bound it: prlimit, timeout).
Usage runTimed(HostRun& run, const std::string& options, const std::string& launcher = "");

// What the steps host (one plug-in kept loaded over a list of requests and commands run between
// them) did: its exit code and standard error.
struct StepsRun {
    int exitCode = -1;
    std::string err;
};

// The command that runs the steps host over the plug-in library at `plugin` (PZ_PLUGIN_LIBRARY or
// PZ_WINDOWS_PLUGIN_LIBRARY) with its database file in `folder`, where it writes each request's
// answer (answer-N.TYPE, or answer-N.error), and the steps ("draw=FILE", "run=COMMAND",
// "beside=COMMAND", "descriptors=FILE", "idle", "memory=FILE", each one argument); `environment`
// ("NAME=value ...") is set for it alone, and a launcher, when given, starts it (prlimit, say). A
// step of another steps host may run it: a host loaded afresh between the kept host's requests.
std::string loadedStepsCommand(const std::string& plugin, const std::filesystem::path& folder,
                               const std::vector<std::string>& steps, const std::string& environment = "",
                               const std::string& launcher = "");

// Runs the steps host's command, its folder made.
StepsRun runLoadedSteps(const std::string& plugin, const std::filesystem::path& folder,
                        const std::vector<std::string>& steps, const std::string& environment = "",
                        const std::string& launcher = "");

// A copy of the plug-in's library (PZ_PLUGIN_LIBRARY) in the folder, made, with the executable
// beside it as its PDF helper, in place of its own: the copy's path.
std::string pluginWithHelper(const std::filesystem::path& folder, const std::filesystem::path& helper);

// The text of a steps host's request's error (its answer-N.error), as the host is handed it,
// without its closing return; empty where the request answered none.
std::string errorOf(const std::filesystem::path& folder, int request);

// The KiB of a field of memory (VmSize, VmHWM, VmRSS, RssShmem) that a steps host's "memory=FILE" step
// wrote for the host ("host") or a child of its (by its command name: "kestrum-pdf"); -1 where the
// file names none.
std::int64_t heldKiB(const std::filesystem::path& memory, const std::string& who, const std::string& field);

// Runs the host on the script text in a fresh folder named after the case.
HostRun runScript(const std::string& caseName, const std::string& script);

// The text of an example script from examples/.
std::string exampleScript(const std::string& name);

using pztest::readText;

// The entry types of the host's container, in order, from the run's manifest.
std::vector<std::string> entryTypes(const HostRun& run);

// The file the manifest gives the entry of this type; empty when there is none.
std::filesystem::path entryFile(const HostRun& run, const std::string& type);

// Rasterises an SVG file at its own size (rsvg-convert); answers the PNG's path.
std::filesystem::path rasteriseSvg(const std::filesystem::path& svg);

// Rasterises page 1 of a PDF at one pixel per point (pdftoppm); answers the PNG's path.
std::filesystem::path rasterisePdf(const std::filesystem::path& pdf);

// What a checker tool printed; a failing tool fails the test that runs it.
std::string tool(const std::string& commandLine);

// Decoded pixels of any picture file ImageMagick reads, as 8-bit RGB rows.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    bool empty() const { return rgb.empty(); }
    std::uint8_t channel(int x, int y, int c) const {
        return rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3 +
                   static_cast<std::size_t>(c)];
    }
};
Pixels decode(const std::filesystem::path& picture, int width, int height);

// The share of pixels (0 to 1) whose largest channel difference exceeds the tolerance,
// leaving out a margin of inset pixels along the edges.
double differingShare(const Pixels& a, const Pixels& b, int tolerance, int inset = 0);

// The picture scaled down by averaging square blocks of `block` pixels (a partial block at
// the right or bottom edge is left out): two renderings of one page whose fine patterns or
// glyph edges fall a pixel apart agree block for block where they do not pixel for pixel.
Pixels blockAverages(const Pixels& p, int block);

// The rectangle from (left, top) to (right, bottom), exclusive and clamped to the picture, as a
// picture of its own; empty when nothing of it lies inside.
Pixels crop(const Pixels& p, int left, int top, int right, int bottom);

// How many pixels are dark (red below half): the ink of black text on a light page.
int darkPixels(const Pixels& p);

// True when the pixel is within the tolerance of the colour on every channel.
bool near(const Pixels& p, int x, int y, int r, int g, int b, int tolerance);

// A request's page of 300 x 200 with a picture of a red left half and a blue right half drawn
// into (0, 0, 200, 100): each half where it belongs, neither beside the picture's box nor below.
void expectRedAndBlueHalves(const HostRun& run);

// A folder whose font configuration lists only the fonts put into its fonts/ folder, with caches
// of its own (fontconfig's, and the plug-in's font answers); `environment` ("NAME=value ...")
// makes a host draw from it. A rescan interval, when given, is how often fontconfig's own
// bringing up to date would look at the fonts again (30 seconds unless configured); `rules`, when
// given, are elements of the configuration's own (<match> rules, say).
struct FontFolder {
    std::filesystem::path folder;
    std::filesystem::path fonts;
    std::string environment;
};
FontFolder fontFolder(const std::string& name, int rescanSeconds = 0, const std::string& rules = "");

} // namespace pze2e
