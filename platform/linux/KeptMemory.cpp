#include "linux/KeptMemory.h"

#include "linux/LargePages.h"
#include "linux/Requests.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

struct Kept {
    const void* kind = nullptr;   // null: the slot is free
    void* thing = nullptr;
    std::size_t bytes = 0;
    KeptRelease release = nullptr;
    std::uint64_t request = 0;   // the request that gave it back last
};

struct Keeping {
    std::mutex lock;
    std::array<Kept, kMostKeptThings> things{};
    std::size_t bytes = 0;
    std::int64_t lastUse = 0;   // monotonic seconds of the last take or give
};

Keeping& keeping() {
    static Keeping* const kept = new Keeping;   // never destroyed: a release may come at the process's exit
    return *kept;
}

std::int64_t nowSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec);
}

// The things the test picks are taken out of the keeping under its lock and released after it: a
// release is a system call or a free, which the next taker need not wait for.
template <typename Test>
void giveBackWhere(Test test) {
    std::array<Kept, kMostKeptThings> released{};
    {
        Keeping& kept = keeping();
        const std::lock_guard<std::mutex> hold(kept.lock);
        for (std::size_t i = 0; i < kept.things.size(); ++i) {
            Kept& thing = kept.things[i];
            if (thing.kind == nullptr || !test(thing))
                continue;
            released[i] = thing;
            kept.bytes -= thing.bytes;
            thing = Kept{};
        }
    }
    for (const Kept& thing : released)
        if (thing.kind != nullptr)
            thing.release(thing.thing, thing.bytes);
}

bool idleLongEnough() {
    Keeping& kept = keeping();
    const std::lock_guard<std::mutex> hold(kept.lock);
    return kept.bytes > 0 && nowSeconds() - kept.lastUse >= kIdleSeconds;
}

// Kept buffers: mappings of their own, in page-sized steps up to 1 MB (where a large page would
// hold several times what is asked for) and in whole large pages from there. Rooms for files are
// mapped alike but kept apart: a file's room is written only as far as the file goes, a buffer
// all through, and a room that once served as a buffer would hold all its pages in memory.
const char kKeptBufferKind = 0;
const char kKeptRoomKind = 0;
constexpr std::size_t kLargeBufferFrom = std::size_t{1} << 20;

std::size_t smallMappingBytes(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

// The pages a room's first `used` bytes lie on, one at least and no more than the room's `bytes`.
std::size_t fittedRoomBytes(std::size_t used, std::size_t bytes) {
    return std::min(bytes, smallMappingBytes(std::max<std::size_t>(used, 1)));
}

void unmapBuffer(void* block, std::size_t mapped) { munmap(block, mapped); }

void* mapBuffer(std::size_t bytes, std::size_t& mapped) {
    if (bytes >= kLargeBufferFrom)
        return MapLargePageBlock(bytes, mapped);
    mapped = smallMappingBytes(bytes);
    void* block = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block != MAP_FAILED)
        return block;
    mapped = 0;
    return nullptr;
}

// What a kept mapping of `bytes` holds: whole pages, or whole large pages from 1 MB.
std::size_t keptBlockBytes(std::size_t bytes) {
    return bytes >= kLargeBufferFrom ? bytes : smallMappingBytes(bytes);
}

// A fresh mapping, cleared; under a limit on memory what is kept may be all that stands between
// it and room for it, and is given back before the mapping is refused.
void* mapFreshBlock(std::size_t& bytes) {
    const std::size_t wanted = bytes;
    void* block = mapBuffer(wanted, bytes);
    if (block == nullptr && KeptThings() > 0) {
        GiveBackKeptMemory();
        block = mapBuffer(wanted, bytes);
    }
    return block;
}

// The room past a block's first `used` bytes, kept apart while the block is held.
struct RoomPast {
    unsigned char* at;
    std::size_t bytes;
};

RoomPast roomPast(void* block, std::size_t used, std::size_t bytes) {
    const std::size_t fitted = fittedRoomBytes(used, bytes);
    return {static_cast<unsigned char*>(block) + fitted, bytes - fitted};
}

// The kept room that is exactly this one, taken out of the keeping; false where it is not kept
// (taken by another, or given back).
bool takeKeptRoom(const RoomPast& room) {
    Keeping& kept = keeping();
    const std::lock_guard<std::mutex> hold(kept.lock);
    kept.lastUse = nowSeconds();
    for (Kept& thing : kept.things) {
        if (thing.kind != &kKeptRoomKind || thing.thing != room.at || thing.bytes != room.bytes)
            continue;
        kept.bytes -= thing.bytes;
        thing = Kept{};
        return true;
    }
    return false;
}

// Kept, pages are the kernel's to take back whenever it needs the memory (under a container's
// limit, before it would end a process for it): until then they are used again as they are, with
// no fault; one taken comes back cleared at its next use.
void giveKeptPages(const char& kind, void* at, std::size_t bytes) {
    madvise(at, bytes, MADV_FREE);
    GiveKept(&kind, at, bytes, unmapBuffer);
}

} // namespace

void* TakeKept(const void* kind, std::size_t& bytes) {
    Keeping& kept = keeping();
    const std::lock_guard<std::mutex> hold(kept.lock);
    kept.lastUse = nowSeconds();
    Kept* best = nullptr;
    for (Kept& thing : kept.things)
        if (thing.kind == kind && thing.bytes >= bytes && thing.bytes / 2 <= bytes &&
            (best == nullptr || thing.bytes < best->bytes))
            best = &thing;
    if (best == nullptr)
        return nullptr;
    void* taken = best->thing;
    bytes = best->bytes;
    kept.bytes -= best->bytes;
    *best = Kept{};
    return taken;
}

void GiveKept(const void* kind, void* thing, std::size_t bytes, KeptRelease release) {
    if (thing == nullptr)
        return;
    {
        Keeping& kept = keeping();
        const std::lock_guard<std::mutex> hold(kept.lock);
        kept.lastUse = nowSeconds();
        if (bytes <= kMostKeptBytes - kept.bytes) {
            for (Kept& slot : kept.things) {
                if (slot.kind != nullptr)
                    continue;
                slot = Kept{kind, thing, bytes, release, RequestNumber()};
                kept.bytes += bytes;
                return;
            }
        }
    }
    release(thing, bytes);
}

void KeptMemoryRequestStarts() {
    if (idleLongEnough()) {
        GiveBackKeptMemory();
        return;
    }
    // Numbered by StartRequest, which has counted the request starting: the one before it is one less.
    const std::uint64_t before = RequestNumber() - 1;
    giveBackWhere([before](const Kept& thing) { return thing.request < before; });
}

void KeptMemoryIdle() {
    if (idleLongEnough())
        GiveBackKeptMemory();
}

void GiveBackKeptMemory() {
    giveBackWhere([](const Kept&) { return true; });
}

std::size_t KeptBytes() {
    Keeping& kept = keeping();
    const std::lock_guard<std::mutex> hold(kept.lock);
    return kept.bytes;
}

std::size_t KeptThings() {
    Keeping& kept = keeping();
    const std::lock_guard<std::mutex> hold(kept.lock);
    std::size_t count = 0;
    for (const Kept& thing : kept.things)
        count += thing.kind != nullptr ? std::size_t{1} : std::size_t{0};
    return count;
}

void* TakeKeptBlock(std::size_t& bytes) {
    bytes = keptBlockBytes(bytes);
    if (void* kept = TakeKept(&kKeptRoomKind, bytes))
        return kept;
    return mapFreshBlock(bytes);
}

void FitKeptBlock(void* block, std::size_t used, std::size_t bytes) {
    const RoomPast room = roomPast(block, used, bytes);
    if (room.bytes > 0)
        giveKeptPages(kKeptRoomKind, room.at, room.bytes);
}

void GiveKeptBlock(void* block, std::size_t used, std::size_t bytes) {
    if (block == nullptr)
        return;
    const RoomPast room = roomPast(block, used, bytes);
    if (room.bytes > 0 && !takeKeptRoom(room)) {
        // Its room went to another or back to the system: mapped anew, in place where that is
        // free, the block's pages moved with it otherwise.
        const std::size_t held = bytes - room.bytes;
        void* whole = mremap(block, held, bytes, MREMAP_MAYMOVE);
        if (whole == MAP_FAILED) {
            munmap(block, held);
            return;
        }
        block = whole;
    }
    giveKeptPages(kKeptRoomKind, block, bytes);
}

KeptBuffer::KeptBuffer(std::size_t bytes, bool clear) {
    if (bytes >= kKeptBufferFrom) {
        std::size_t held = keptBlockBytes(bytes);
        if (void* kept = TakeKept(&kKeptBufferKind, held)) {
            mBytes = static_cast<unsigned char*>(kept);
            mMapped = held;
            if (clear)
                std::memset(mBytes, 0, bytes);
            return;
        }
        // A fresh mapping starts cleared.
        mBytes = static_cast<unsigned char*>(mapFreshBlock(held));
        if (mBytes != nullptr) {
            mMapped = held;
            return;
        }
    }
    // A small buffer, or one no mapping could hold, from the heap; under a limit on memory, with
    // what is kept given back first where that is what stands in its way.
    for (int attempt = 0; attempt < 2 && mBytes == nullptr; ++attempt) {
        if (attempt > 0 && KeptThings() == 0)
            break;
        if (attempt > 0)
            GiveBackKeptMemory();
        mBytes = static_cast<unsigned char*>(clear ? std::calloc(bytes, 1) : std::malloc(bytes));
    }
}

KeptBuffer::~KeptBuffer() {
    if (mMapped != 0)
        giveKeptPages(kKeptBufferKind, mBytes, mMapped);
    else
        std::free(mBytes);
}
