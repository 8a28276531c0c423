// kestrum-host: a command-line stand-in for the database host. See pzHostUsage.
#include "pzHostDesktop.h"
#include "pzHostOptions.h"
#include "pzHostRun.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {
bool readScript(const std::string& name, std::string& text) {
    if (name == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        text = all.str();
        return static_cast<bool>(std::cin) || std::cin.eof();
    }
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
} // namespace

int main(int argc, char** argv) {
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
    std::string script;
    if (!readScript(options.script, script)) {
        std::cerr << program << ": cannot read " << options.script << "\n";
        return kExitUsage;
    }
    pzLayOutHostWindows(options);
    return pzRunHost(options, script, std::cerr);
}
