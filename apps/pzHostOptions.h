#pragma once

#include <string>

// What the command line asks of the host.
struct pzHostOptions {
    std::string script;             // a file, or "-" for standard input
    std::string outFolder = ".";    // where the container entries and the manifest go
    std::string database;           // the database file the host reports; default: in the current folder
    std::string language = "en";    // en or de: message language and the system language reported
    std::string plugin = PZ_DEFAULT_PLUGIN;
    std::string hostVersion = "Kestrum Host 1.0.0";
    bool windows = false;           // the Windows-branch plug-in, with the host's windows laid out
    bool mouse = false;             // ask the mouse function after the draw
    int mouseX = 0;                 // the mouse in the front document window, in pixels
    int mouseY = 0;
    bool help = false;
};

// Fills the options from argv; false with a message when the command line is wrong.
bool pzParseHostOptions(int argc, char** argv, pzHostOptions& options, std::string& message);
std::string pzHostUsage(const std::string& program);
