// The helper the helper-process tests start: it answers each message, a command in text, with a
// message, and does on request what a helper may do or suffer (crash, run out of memory, busy
// itself, run past its bounds, raise its limits, take time in a second thread or a trickle of
// it, wait for ever, shut its sending side, end). What it was started with (its descriptors and signals) is taken before anything
// else runs.
#include "linux/HelperChannel.h"
#include "linux/HelperChild.h"
#include "linux/SharedMemory.h"
#include "support/pzProcessorTime.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <malloc.h>
#include <new>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// A text of one block, which strdup copies.
char gText[kBlockBytes];

// "N target" for each open descriptor but the listing's own.
std::string descriptorList() {
    std::ostringstream list;
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr)
        return "unreadable";
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == ::dirfd(folder))
            continue;
        char target[PATH_MAX] = {};
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        if (::readlink(link.c_str(), target, sizeof target - 1) < 0)
            std::strcpy(target, "?");
        list << entry->d_name << ' ' << target << '\n';
    }
    ::closedir(folder);
    return list.str();
}

// The blocked, ignored and caught signals, as the kernel lists them.
std::string signalLines() {
    std::ifstream status("/proc/self/status");
    std::string lines;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigBlk:", 0) == 0 || line.rfind("SigIgn:", 0) == 0 || line.rfind("SigCgt:", 0) == 0)
            lines += line + '\n';
    return lines;
}

std::string limitLines() {
    const std::pair<const char*, __rlimit_resource_t> limits[] = {
        {"as", RLIMIT_AS}, {"data", RLIMIT_DATA}, {"nofile", RLIMIT_NOFILE}, {"core", RLIMIT_CORE}};
    std::ostringstream lines;
    for (const auto& [name, resource] : limits) {
        rlimit limit{};
        ::getrlimit(resource, &limit);
        lines << name << ' ' << limit.rlim_cur << ' ' << limit.rlim_max << '\n';
    }
    return lines.str();
}

void reply(const std::string& text, std::span<const int> descriptors = {}) {
    SendHelperMessage(kHelperChannel, text.data(), text.size(), descriptors, true);
}

// One more block taken with the named function, null when it answered no memory (the blocks
// taken are kept: the helper is filling its memory).
void* allocateWith(const std::string& function) {
    static void* grown = nullptr;
    static std::size_t grownBytes = 0;
    void* block = nullptr;
    if (function == "malloc")
        block = std::malloc(kBlockBytes);
    else if (function == "calloc")
        block = std::calloc(kBlockBytes / 16, 16);
    else if (function == "realloc" || function == "reallocarray") {
        block = function == "realloc" ? std::realloc(grown, grownBytes + kBlockBytes)
                                      : ::reallocarray(grown, grownBytes / 16 + kBlockBytes / 16, 16);
        grown = block != nullptr ? block : grown;
        grownBytes += block != nullptr ? kBlockBytes : 0;
    } else if (function == "memalign")
        block = ::memalign(64, kBlockBytes);
    else if (function == "aligned_alloc")
        block = std::aligned_alloc(4096, kBlockBytes);
    else if (function == "posix_memalign")
        block = ::posix_memalign(&block, 64, kBlockBytes) == 0 ? block : nullptr;
    else if (function == "valloc")
        block = ::valloc(kBlockBytes);
    else if (function == "pvalloc")
        block = ::pvalloc(kBlockBytes);
    else if (function == "new")
        block = new (std::nothrow) unsigned char[kBlockBytes];
    else if (function == "strdup")
        block = ::strdup(gText);
    return block;
}

int deeper(volatile unsigned char* above) {
    volatile unsigned char frame[4096];
    frame[0] = above != nullptr ? above[0] : 1;
    if (frame[0] == 0xFF)
        return 0;
    return deeper(frame) + frame[0];
}

// Answers one command.
void handle(const std::string& command, HelperMessage& message, const std::string& descriptors,
            const std::string& signals) {
    std::istringstream words(command);
    std::string verb;
    words >> verb;
    if (verb == "descriptors")
        reply(descriptors);
    else if (verb == "signals")
        reply(signals);
    else if (verb == "limits")
        reply(limitLines());
    else if (verb == "echo" && message.descriptors.empty())
        reply(command);
    else if (verb == "echo") {
        // The block that came, reversed into a block of the helper's own.
        SharedMemory in;
        SharedMemory out;
        const int error = in.map(std::move(message.descriptors[0]));
        if (error != 0 || out.create(in.size()) != 0)
            return reply("refused " + std::to_string(error));
        std::reverse_copy(in.data(), in.data() + in.size(), out.data());
        const int block = out.descriptor();
        reply(command, {&block, 1});
    } else if (verb == "allocate") {
        std::string function;
        std::string then;
        words >> function >> then;
        std::memset(gText, 'x', sizeof gText - 1);
        while (allocateWith(function) != nullptr) {
        }
        if (then == "abort") // as poppler's allocator does
            std::abort();
        reply(HelperAllocationFailed() ? "noted" : "not noted");
    } else if (verb == "exit") {
        int status = 0;
        words >> status;
        std::exit(status);
    } else if (verb == "segv") {
        volatile int* volatile nowhere = nullptr;
        *nowhere = 1;
    } else if (verb == "abort")
        std::abort();
    else if (verb == "overflow")
        reply(std::to_string(deeper(nullptr)));
    else if (verb == "spin") {
        // Takes this many milliseconds of processor time, then answers.
        long milliseconds = 0;
        words >> milliseconds;
        pztest::takeProcessorTime(std::chrono::milliseconds(milliseconds));
        reply("spun");
    } else if (verb == "deaf") {
        // Answers, then neither reads nor works: a helper that waits on something that never comes.
        reply("deaf");
        for (;;)
            ::pause();
    } else if (verb == "runaway") {
        // Takes processor time for ever, and never answers.
        pztest::takeProcessorTimeForEver();
    } else if (verb == "busy") {
        reply("busy");
        pztest::takeProcessorTimeForEver();
    } else if (verb == "raise") {
        // Its soft limit of processor time raised to its hard one (none, where the host set none),
        // then as runaway.
        rlimit cpu{};
        ::getrlimit(RLIMIT_CPU, &cpu);
        cpu.rlim_cur = cpu.rlim_max;
        ::setrlimit(RLIMIT_CPU, &cpu);
        pztest::takeProcessorTimeForEver();
    } else if (verb == "thread") {
        // A second thread takes processor time for ever; the first waits, and never answers.
        std::thread(pztest::takeProcessorTimeForEver).detach();
        for (;;)
            ::pause();
    } else if (verb == "trickle") {
        // 5 ms of processor time each second, and never an answer.
        for (;;) {
            pztest::takeProcessorTime(std::chrono::milliseconds(5));
            ::usleep(995'000);
        }
    } else if (verb == "shut") {
        // Shuts its sending side and goes on, deaf to the host's hang-up.
        ::signal(SIGIO, SIG_IGN);
        ::shutdown(kHelperChannel, SHUT_WR);
        for (;;)
            ::pause();
    } else
        reply("unknown " + command);
}

} // namespace

int main() {
    const std::string descriptors = descriptorList();
    const std::string signals = signalLines();
    if (BeginHelper() != 0)
        return 2;
    HelperMessage message;
    HelperOutcomeRecord record;
    for (;;) {
        int error = 0;
        const HelperPacket packet = ReceiveHelperPacket(kHelperChannel, true, message, record, error);
        if (packet != HelperPacket::kMessage)
            return packet == HelperPacket::kEnd ? 0 : 1;
        handle(std::string(message.bytes.begin(), message.bytes.end()), message, descriptors, signals);
    }
}
