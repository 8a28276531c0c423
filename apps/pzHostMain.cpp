// kestrum-host: a command-line stand-in for the database host. See pzHostUsage.
#include "pzHostDesktop.h"
#include "pzHostOptions.h"
#include "pzHostRun.h"
#include "pzHostScriptFile.h"

#include <csignal>
#include <iostream>
#include <string>

// The plug-in's font stand-in keeps fontconfig's configuration and one FreeType library for
// the whole process, as a host keeps what a loaded plug-in made; the system frees them at
// exit. The leak checker of a sanitizer build asks the program itself, not the plug-in it
// loaded, for what to leave out: fontconfig's and FreeType's blocks, by their libraries.
extern "C" const char* __lsan_default_suppressions();  // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\nleak:libfreetype.so\n";
}
// Quietly: the host's standard error carries the plug-in's messages.
extern "C" const char* __lsan_default_options();  // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

int main(int argc, char** argv) {
    // A write beyond the file-size limit then fails (EFBIG) and is reported as a failed write,
    // with the writers' clean-up done, instead of the signal ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string program = "kestrum-host";
    pzHostOptions options;
    std::string message;
    if (!pzParseHostOptions(argc, argv, options, message)) {
        std::cerr << program << ": " << message << "\n" << pzHostUsage(program);
        return kExitUsage;
    }
    if (options.help) {
        std::cout << pzHostUsage(program);
        return kExitPicture;
    }
    pzHostScriptFile script;
    if (!script.open(options.script)) {
        std::cerr << program << ": cannot read " << options.script << "\n";
        return kExitUsage;
    }
    pzLayOutHostWindows(options);
    return pzRunHost(options, script.takeText(), std::cerr);
}
