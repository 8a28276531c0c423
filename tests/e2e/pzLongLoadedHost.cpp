// A host that keeps one plug-in loaded for thousands of requests, as a database host keeps it
// for weeks: a mix of drawings, charts, failing scripts, picture and data-file reads and saves,
// in English and German, each naming a font family that no machine has. Every request of a kind
// must answer what the first one did; the process's descriptors and threads must stay as they
// were; and the heap in use must level off (its least-squares slope over the second half of the
// requests at most two bytes a request) when the heap is checked.
//
//   pz_long_loaded_host PLUGIN FOLDER REQUESTS [heap]
//
// Prints what it measured; exits 0 when every check holds, 1 otherwise.
#include "pzLoadedPlugin.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// The address checker's own count of the bytes allocated and not yet freed (its runtime's
// interface; GCC installs no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// At most this much growth of the heap a request, over the second half of the requests.
constexpr double kMostBytesPerRequest = 2.0;

// A kind of request; "@FONT@" in its script stands for a family name used by no other request,
// and a script that starts with "example:" is the example script of that name.
struct Kind {
    const char* name;
    const char* script;
};

const Kind kKinds[] = {
    {"drawing", "OpenDrawing(200;120)\rBackground(white)\rAddRect(10;10;80;50;red)\rAddOval(100;10;80;50;blue)\r"
                "AddText(100;100;\"Hello\";\"@FONT@\";14;bold;black;center)"},
    {"chart", "OpenDrawing(240;160)\rAddText(5;15;\"t\";\"@FONT@\";9;plain;black)\rBarChart()\r"
              "ChartData(3 1 4 1 5;2 7 1 8 2)"},
    {"error", "OpenDrawing(100;100)\rAddText(5;15;\"t\";\"@FONT@\";9;plain;black)\rAddRect(1;2;3)"},
    {"save", "OpenDrawing(60;40)\rAddText(5;15;\"t\";\"@FONT@\";9;plain;black)\rAddRect(0;0;30;40;red)\r"
             "SaveAsPNGFile(\"saved.png\";replace)\rSaveAsJPGFile(\"saved.jpg\";replace)\r"
             "SaveAsGIFFile(\"saved.gif\";replace)"},
    {"pictures", "OpenDrawing(200;60)\rAddText(5;15;\"t\";\"@FONT@\";9;plain;black)\r"
                 "AddPicture(0;0;60;40;file;\"saved.png\")\rAddPicture(70;0;60;40;file;\"saved.jpg\")\r"
                 "AddPicture(140;0;60;40;file;\"saved.gif\")"},
    {"missing picture", "OpenDrawing(60;40)\rAddText(5;15;\"t\";\"@FONT@\";9;plain;black)\r"
                        "AddPicture(0;0;60;40;file;\"missing.png\")"},
    {"primitives example", "example:primitives.txt"},
    {"gradient example, saved in six formats", "example:gradient.txt"},
    {"data file", "OpenDrawing(240;160)\rAddText(5;15;\"t\";\"@FONT@\";9;plain;black)\rLineChart()\r"
                  "ChartDataRead(\"data.txt\")"},
};

std::string scriptOf(const Kind& kind, std::size_t request) {
    constexpr std::string_view kExample = "example:";
    if (std::string_view(kind.script).starts_with(kExample))
        return pzloaded::readFile(fs::path(PZ_EXAMPLES_DIR) / (kind.script + kExample.size()));
    std::string script = kind.script;
    const std::string family = "Nofamily " + std::to_string(request);
    for (std::size_t at = script.find("@FONT@"); at != std::string::npos; at = script.find("@FONT@"))
        script.replace(at, 6, family);
    return script;
}

std::size_t entriesOf(const char* folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

// The bytes the plug-in holds on the heap: the C library's count, or the address checker's.
double heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#endif
}

// The least-squares slope of the values against their index.
double slopeOf(const std::vector<double>& values) {
    const auto n = static_cast<double>(values.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto x = static_cast<double>(i);
        sx += x;
        sy += values[i];
        sxx += x * x;
        sxy += x * values[i];
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && !(argc == 5 && std::string(argv[4]) == "heap")) {
        std::cerr << "usage: pz_long_loaded_host PLUGIN FOLDER REQUESTS [heap]\n";
        return 2;
    }
    const bool heapChecked = argc == 5;
    const fs::path folder = argv[2];
    const auto requests = static_cast<std::size_t>(std::strtoul(argv[3], nullptr, 10));
    pzloaded::Plugin plugin;
    fmx::ExprEnv environment;
    if (!pzloaded::start(argv[1], folder, plugin, environment))
        return 1;
    std::ofstream(folder / "data.txt") << "3\t1\t4\t1\t5\n2\t7\t1\t8\t2\n";

    constexpr std::size_t kKindCount = std::size(kKinds);
    std::map<std::pair<std::size_t, bool>, std::string> firstAnswers;
    std::vector<double> heap;
    heap.reserve(requests);   // the record itself must not count as growth
    std::size_t descriptorsAfterFirstRound = 0;
    std::size_t threadsAfterFirstRound = 0;
    bool ok = true;
    for (std::size_t request = 0; request < requests; ++request) {
        const std::size_t kind = request % kKindCount;
        const bool german = request / kKindCount % 2 == 1;
        pzloaded::setLanguage(plugin, environment, german);
        fmx::Data result;
        pzloaded::draw(plugin, environment, scriptOf(kKinds[kind], request), result);
        const std::string answer = pzloaded::answerOf(result);
        const auto [first, inserted] = firstAnswers.try_emplace({kind, german}, answer);
        if (!inserted && first->second != answer && ok) {
            std::cerr << "request " << request << " (" << kKinds[kind].name << (german ? ", German" : "")
                      << ") answered otherwise than the first of its kind: "
                      << answer.substr(0, answer.find('\0')).substr(0, 200) << "\n";
            ok = false;
        }
        heap.push_back(heapInUse());
        if (request + 1 == 2 * kKindCount) {
            descriptorsAfterFirstRound = entriesOf("/proc/self/fd");
            threadsAfterFirstRound = entriesOf("/proc/self/task");
        }
    }
    for (const auto& [key, answer] : firstAnswers) {
        const bool refused = answer.rfind("error: ", 0) == 0;
        const std::string kindName = kKinds[key.first].name;
        const bool shouldFail = kindName == "error" || kindName == "missing picture";
        if (refused != shouldFail) {
            std::cerr << kindName << (key.second ? ", German" : "") << " answered " << answer.substr(0, 200) << "\n";
            ok = false;
        }
    }
    const std::size_t descriptors = entriesOf("/proc/self/fd");
    const std::size_t threads = entriesOf("/proc/self/task");
    const std::vector<double> secondHalf(heap.begin() + static_cast<std::ptrdiff_t>(heap.size() / 2), heap.end());
    const double slope = secondHalf.size() > 1 ? slopeOf(secondHalf) : 0.0;
    std::cout << "requests " << requests << ", descriptors " << descriptorsAfterFirstRound << " -> " << descriptors
              << ", threads " << threadsAfterFirstRound << " -> " << threads << ", heap " << heap.front() << " -> "
              << heap.back() << " bytes, second half's slope " << slope << " bytes a request\n";
    if (descriptors != descriptorsAfterFirstRound || threads != threadsAfterFirstRound) {
        std::cerr << "descriptors or threads grew\n";
        ok = false;
    }
    if (heapChecked && slope > kMostBytesPerRequest) {
        std::cerr << "the heap grows by " << slope << " bytes a request\n";
        ok = false;
    }
    pzloaded::stop(plugin);
    return ok ? 0 : 1;
}
