// A host that keeps one plug-in loaded while the machine changes around it, as a database host
// stays loaded for weeks: a list of steps, each a request or a command run between requests.
//
//   pz_loaded_host_steps PLUGIN FOLDER STEP...
//
// "draw=FILE" makes a request of the script in FILE; the entries of the container it answers are
// written to FOLDER/answer-N.TYPE (N counts the requests from 1, TYPE is the entry's type in lower
// case: png, jpeg, ...), and an error answer's text to FOLDER/answer-N.error, and printed: a test
// compares each request's outcome, an error among them, with what a plug-in loaded afresh answers.
// "run=COMMAND" runs the shell command and waits for it. "beside=COMMAND" starts the shell command
// as the next request starts, and after that request checks that the command has ended while the
// request ran. "descriptors=FILE" writes to FILE what each of the process's open descriptors names
// (a path, "socket:[...]", ...), one a line: what the plug-in holds open between requests.
// "open=FILE" opens FILE for reading, inherited by any program the process starts, and keeps it
// open: a descriptor of the host's that the plug-in's helpers must not get. "sigchld=default",
// "sigchld=ignore" and "sigchld=reap" set what the process does with SIGCHLD from then on: nothing
// (it waits for each command by its id), ignore it (the kernel reaps every child), or reap every
// child in a handler of its own, as hosts do; a command's success is then known only where it
// could be waited for. "idle" makes one idle call, as the database host makes them between
// requests. "memory=FILE" writes to FILE what memory the process and each of its children (the PDF
// helper among them) hold, one "WHO FIELD KIB" a line for the fields VmSize, VmHWM (the peak
// resident), VmRSS and RssShmem of /proc/PID/status, WHO being "host" for the process and a
// child's command name otherwise.
//
// Exits 0 when every answer and list was written and every command ended with 0 (a command started
// beside a request within it), whatever the requests answered; 1 otherwise. A plug-in that ends
// the process ends it.
#include "pzLoadedPlugin.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The shell command started, or -1.
pid_t startShell(const std::string& command) {
    const char* arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0)
        return -1;
    return child;
}

struct Ended {
    bool already = false;     // it had ended when asked
    bool succeeded = false;   // it exited with 0
};

// Waits for the command to end, and says whether it had ended already. A command reaped by the
// kernel or by the handler (sigchld=ignore, sigchld=reap) cannot be waited for: it is taken to have
// ended, and to have succeeded.
Ended waitFor(pid_t child) {
    Ended ended;
    if (child < 0)
        return ended;
    int status = 0;
    pid_t now = waitpid(child, &status, WNOHANG);
    ended.already = now == child || (now < 0 && errno == ECHILD);
    if (now == 0)
        now = waitpid(child, &status, 0);
    const bool reapedElsewhere = now < 0 && errno == ECHILD;
    ended.succeeded = reapedElsewhere || (now == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return ended;
}

void reapEveryChild(int) {
    const int saved = errno;
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    errno = saved;
}

// Sets what the process does with SIGCHLD; false for no such choice.
bool setChildSignal(const std::string& choice) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    if (choice == "default")
        action.sa_handler = SIG_DFL;
    else if (choice == "ignore")
        action.sa_handler = SIG_IGN;
    else if (choice == "reap")
        action.sa_handler = reapEveryChild;
    else
        return false;
    action.sa_flags = SA_RESTART;
    return sigaction(SIGCHLD, &action, nullptr) == 0;
}

// The bytes in a file of the folder; false, said on standard error, when it could not be written
// (the process may have no descriptor left).
bool writeFile(const fs::path& file, const char* bytes, std::size_t count) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes, static_cast<std::streamsize>(count));
    out.close();
    if (!out)
        std::cerr << "could not write " << file.string() << "\n";
    return static_cast<bool>(out);
}

std::string answerName(int request, const std::string& type) {
    return "answer-" + std::to_string(request) + "." + type;
}

// The container's entries written beside each other, or the error answer's text, which is
// printed too; false when a file could not be written.
bool writeAnswer(const fmx::Data& result, const fs::path& folder, int request) {
    const fmx::BinaryData* container = result.GetBinaryData();
    if (container == nullptr) {
        const std::string error = fmx::host::ToUtf8(result.GetAsText().units());
        std::cerr << "request " << request << " answered error: " << error << "\n";
        return writeFile(folder / answerName(request, "error"), error.data(), error.size());
    }
    bool written = true;
    for (std::int32_t i = 0; i < container->GetCount(); ++i) {
        std::string type = container->GetType(i).AsString();
        type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
        std::transform(type.begin(), type.end(), type.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::vector<std::uint8_t>& data = container->GetData(i);
        written = writeFile(folder / answerName(request, type), reinterpret_cast<const char*>(data.data()),
                            data.size()) &&
                  written;
    }
    return written;
}

// What each open descriptor of the process names, one a line, in the file; false when it could
// not be written.
bool writeDescriptors(const fs::path& file) {
    std::string names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd", ignored)) {
        const fs::path named = fs::read_symlink(entry.path(), ignored);
        if (!ignored)   // a descriptor closed since the listing names nothing
            names += named.string() + "\n";
    }
    return writeFile(file, names.data(), names.size());
}

// The fields of memory of a process's /proc/PID/status, each as "WHO FIELD KIB" lines.
std::string memoryLines(const fs::path& status, const std::string& who) {
    static const char* const kFields[] = {"VmSize", "VmHWM", "VmRSS", "RssShmem"};
    std::string lines;
    std::ifstream in(status);
    for (std::string line; std::getline(in, line);)
        for (const char* field : kFields)
            if (line.starts_with(std::string(field) + ":")) {
                const unsigned long long kib =
                    std::strtoull(line.c_str() + std::strlen(field) + 1, nullptr, 10);
                lines += who + " " + field + " " + std::to_string(kib) + "\n";
            }
    return lines;
}

// The process's children, by their id, found by the parent each names in its /proc/PID/stat.
std::vector<std::string> children() {
    std::vector<std::string> found;
    const std::string self = std::to_string(::getpid());
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ignored)) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        std::getline(in, stat);
        // After the command's name, in parentheses that it may hold itself: the state, then the parent.
        const std::size_t named = stat.rfind(')');
        std::istringstream rest(named == std::string::npos ? std::string() : stat.substr(named + 1));
        std::string state;
        std::string parent;
        if (rest >> state >> parent && parent == self)
            found.push_back(pid);
    }
    return found;
}

// What memory the process and its children hold, in the file; false when it could not be written.
bool writeMemory(const fs::path& file) {
    std::string lines = memoryLines("/proc/self/status", "host");
    for (const std::string& child : children()) {
        std::ifstream comm(fs::path("/proc") / child / "comm");
        std::string name;
        std::getline(comm, name);
        lines += memoryLines(fs::path("/proc") / child / "status", name);
    }
    return writeFile(file, lines.data(), lines.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: pz_loaded_host_steps PLUGIN FOLDER STEP...\n";
        return 2;
    }
    const fs::path folder = argv[2];
    pzloaded::Plugin plugin;
    fmx::ExprEnv environment;
    if (!pzloaded::start(argv[1], folder, plugin, environment))
        return 1;

    bool ok = true;
    int request = 0;
    pid_t beside = -1;
    for (int i = 3; i < argc; ++i) {
        const std::string_view step = argv[i];
        const std::size_t equals = step.find('=');
        const std::string_view kind = step.substr(0, equals);
        const std::string argument(equals == std::string_view::npos ? std::string_view() : step.substr(equals + 1));
        if (kind == "draw") {
            ++request;
            fmx::Data result;
            pzloaded::draw(plugin, environment, pzloaded::readFile(argument), result);
            ok = writeAnswer(result, folder, request) && ok;
            if (beside >= 0) {
                const Ended ended = waitFor(beside);
                if (!ended.already || !ended.succeeded) {
                    std::cerr << "the command beside request " << request
                              << (ended.succeeded ? " outlived it\n" : " failed\n");
                    ok = false;
                }
                beside = -1;
            }
        } else if (kind == "run") {
            if (!waitFor(startShell(argument)).succeeded) {
                std::cerr << "the command failed: " << argument << "\n";
                ok = false;
            }
        } else if (kind == "idle") {
            pzloaded::idle(plugin);
        } else if (kind == "memory") {
            ok = writeMemory(argument) && ok;
        } else if (kind == "descriptors") {
            ok = writeDescriptors(argument) && ok;
        } else if (kind == "open") {
            if (::open(argument.c_str(), O_RDONLY) < 0) { // kept open, inherited: no O_CLOEXEC
                std::cerr << "could not open " << argument << "\n";
                ok = false;
            }
        } else if (kind == "sigchld") {
            if (!setChildSignal(argument)) {
                std::cerr << "no such SIGCHLD choice: " << argument << "\n";
                return 2;
            }
        } else if (kind == "beside") {
            beside = startShell(argument);
            if (beside < 0) {
                std::cerr << "the command did not start: " << argument << "\n";
                ok = false;
            }
        } else {
            std::cerr << "no such step: " << step << "\n";
            return 2;
        }
    }
    pzloaded::stop(plugin);
    return ok ? 0 : 1;
}
