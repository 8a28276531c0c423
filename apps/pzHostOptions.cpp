/*
 * Turns the command line into a pzHostOptions in one pass from left to right, and holds the usage
 * text that describes the same options. An option that takes a value consumes the argument after
 * it. The first fault ends the pass with a message, and fields set before it keep their new
 * values. A repeated option overwrites the earlier one, while the script may be named once.
 */
#include "pzHostOptions.h"

#include <charconv>
#include <string_view>

namespace {
// "X,Y": two whole numbers, signed, nothing else.
bool parsePosition(const std::string& text, int& x, int& y) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not fit and takes no plus sign or leading
    // blank, so the end pointers are compared below: "3x,4" stops at the x, short of the comma,
    // and is refused. The targets can be written even when the answer is false: "40000,1" stores
    // both numbers before the range check fails.
    const auto first = std::from_chars(text.data(), text.data() + comma, x);
    const auto second = std::from_chars(text.data() + comma + 1, end, y);
    const bool numbers = comma > 0 && first.ec == std::errc() && first.ptr == text.data() + comma &&
                         second.ec == std::errc() && second.ptr == end && comma + 1 < text.size();
    // A window's coordinates are 16-bit on the host's other platform.
    return numbers && x >= -32768 && x <= 32767 && y >= -32768 && y <= 32767;
}
} // namespace

std::string pzHostUsage(const std::string& program) {
    // The defaults, window coordinates and exit codes quoted here are typed by hand; a change to
    // pzHostOptions, to the rectangles in pzHostDesktop.cpp or to the kExit constants has to be
    // repeated in this text.
    return "usage: " + program + " [options] SCRIPT\n"
           "Runs the chart script SCRIPT (a UTF-8 file, or - for standard input) through the\n"
           "plug-in's draw function and writes the pictures it answers.\n"
           "\n"
           "  --out DIR            folder for the pictures and manifest.txt (default: .)\n"
           "  --database PATH      database file the host reports; relative file names in the\n"
           "                       script land in its folder (default: ./database in the current folder)\n"
           "  --language en|de     language of the messages (default: en)\n"
           "  --plugin PATH        plug-in library to load (default: the one built with this host)\n"
           "  --windows            load the Windows-branch plug-in built with this host (PDF from\n"
           "                       the system's own writer, its text in Windows-1252); the host's\n"
           "                       windows are laid out on a 1024 x 768 screen: the main window\n"
           "                       fills it, its frame starts at y 60, and the front document is\n"
           "                       (100,120)-(900,720) with scroll bars at 0 along its bottom\n"
           "                       and right edges\n"
           "  --mouse X,Y          put the mouse at X,Y (pixels) in the front document window and,\n"
           "                       after the draw, print the plug-in's pzTV_GetMouse answer as\n"
           "                       the line \"mouse: ANSWER\" on standard output\n"
           "  --host-version TEXT  the host's version text (default: \"Kestrum Host 1.0.0\")\n"
           "  --help               this text\n"
           "\n"
           "Exit codes: 0 the script ran (pictures written, if it made any), 1 the script or its\n"
           "run failed (the plug-in's message on standard error), 2 usage or loading failed.\n";
}

bool pzParseHostOptions(int argc, char** argv, pzHostOptions& options, std::string& message) {
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Captures i by reference and moves it on, so the loop does not see the value as an
        // argument of its own. The value is taken as it stands, even with a leading dash: "--out
        // --help" names a folder "--help".
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) {
                message = "option " + std::string(arg) + " needs a value";
                return false;
            }
            target = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            // The pass goes on after this, so a wrong option later on the line still fails.
            options.help = true;
        } else if (arg == "--out") {
            if (!value(options.outFolder))
                return false;
        } else if (arg == "--database") {
            if (!value(options.database))
                return false;
        } else if (arg == "--language") {
            if (!value(options.language))
                return false;
            if (options.language != "en" && options.language != "de") {
                message = "--language takes en or de";
                return false;
            }
        } else if (arg == "--plugin") {
            if (!value(options.plugin))
                return false;
        } else if (arg == "--windows") {
            // Shares the plugin field with --plugin, so the later of the two decides the library;
            // the windows are laid out in either order.
            options.plugin = PZ_WINDOWS_PLUGIN;
            options.windows = true;
        } else if (arg == "--mouse") {
            std::string position;
            if (!value(position))
                return false;
            if (!parsePosition(position, options.mouseX, options.mouseY)) {
                message = "--mouse takes X,Y in whole pixels from -32768 to 32767";
                return false;
            }
            options.mouse = true;
        } else if (arg == "--host-version") {
            if (!value(options.hostVersion))
                return false;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            // A lone "-" has length 1 and passes this branch by, to be taken as the script.
            message = "unknown option " + std::string(arg);
            return false;
        } else if (haveScript) {
            message = "only one SCRIPT, please";
            return false;
        } else {
            // The flag, not the text, records that a script was given, so an empty argument counts
            // as one too.
            options.script = arg;
            haveScript = true;
        }
    }
    if (!haveScript && !options.help) {
        message = "no SCRIPT given";
        return false;
    }
    return true;
}
