#pragma once

// The programs that climb a ladder of memory conditions, each step in a child process of its own
// (a step that ends its process is one outcome among others): one line a step on standard output,
// the step and its outcome.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace pzsteps {

// What the process holds, in KiB, as a field of /proc/self/status tells it ("VmData:").
inline unsigned long long heldKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::strtoull(line.c_str() + field.size(), nullptr, 10);
    return 0;
}

// A step's outcome: the name of its exit code, "exit N" for a code without one, "signal N".
inline std::string outcomeOf(int status, const std::map<int, std::string>& names) {
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    const auto named = names.find(WEXITSTATUS(status));
    return named != names.end() ? named->second : "exit " + std::to_string(WEXITSTATUS(status));
}

// Runs step(n) in a child of its own for n from `first` to `last` by `by`, printing "n OUTCOME";
// step ends its process with its exit code (4 where it returns). 1 where a child could not be
// started or waited for.
template <typename Step>
int climb(unsigned long long first, unsigned long long last, unsigned long long by,
          const std::map<int, std::string>& names, Step step) {
    for (unsigned long long n = first; n <= last; n += by) {
        std::cout.flush();
        const pid_t child = fork();
        if (child < 0)
            return 1;
        if (child == 0) {
            step(n);
            _exit(4);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child)
            return 1;
        std::cout << n << ' ' << outcomeOf(status, names) << '\n';
    }
    return 0;
}

} // namespace pzsteps
