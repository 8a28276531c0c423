#pragma once

#include <cstddef>
#include <cstdint>

// Working memory a kept plug-in needs at every request (the page's pixels, the encoders' rows,
// output and state), kept from one request to the next instead of being mapped, faulted in and
// given back each time: on a virtual machine every first touch of a 4 KB page is a fault of tens
// of microseconds, and a buffer taken from the C library's heap and freed lets it trim its top,
// so that the next request faults that in again too. The process's own heap settings are the
// host's and are left alone: the plug-in keeps its own.
//
// What is kept is bounded: at most kMostKeptBytes (and kMostKeptThings things) lie kept between
// uses, a thing larger than that is never kept, and what the request before the running one did not
// use is given back as the next request starts, so a plug-in that now asks much less keeps no more
// than what its last request asked for. Everything kept is given back once the plug-in has used
// none of it for kIdleSeconds, looked at as a request starts and at the host's idle calls (the
// plug-in starts no thread for it), and when the platform's services stop.
inline constexpr std::size_t kMostKeptBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMostKeptThings = 16;
inline constexpr std::int64_t kIdleSeconds = 10;

// A kept thing is known by its kind (any address that tells one kind from another) and the bytes
// it holds; it is given back through its release function.
using KeptRelease = void (*)(void* thing, std::size_t bytes);

// A kept thing of the kind that holds at least `bytes` and no more than about twice that (the
// smallest such), taken out of the keeping; null when none is kept. `bytes` answers what it holds.
void* TakeKept(const void* kind, std::size_t& bytes);
// The thing kept for a later TakeKept, or released at once where the bound leaves no room for it.
void GiveKept(const void* kind, void* thing, std::size_t bytes, KeptRelease release);

// A request starts: what the request before did not use is given back, and all where nothing was
// used for the idle time.
void KeptMemoryRequestStarts();
// The host's idle call: all is given back where nothing was used for the idle time.
void KeptMemoryIdle();
// All is given back.
void GiveBackKeptMemory();
// The bytes kept now, and how many things hold them.
std::size_t KeptBytes();
std::size_t KeptThings();

// A buffer of at least `bytes` for the length of a step, kept for the next step of its size when it
// ends. From kKeptBufferFrom bytes up it is a mapping of its own (from 1 MB up whole 2 MB blocks
// advised onto large pages, as MapLargePageBlock maps them), taken from what is kept where a block of
// its size is; a smaller one comes from the heap. Cleared only when asked (a fresh mapping starts
// cleared). data() is null when no memory could be had, even with everything kept given back.
inline constexpr std::size_t kKeptBufferFrom = std::size_t{64} << 10;

// A mapping of at least `bytes` (kKeptBufferFrom up), as a KeptBuffer's, for a holder whose bytes
// outlive a step (a file encoded now and handed on): taken from the rooms kept for such files (apart
// from KeptBuffer's) where one of its size is, mapped anew otherwise; `bytes` answers its size. Null
// where none could be had, even with everything kept given back.
void* TakeKeptBlock(std::size_t& bytes);
// The block (of the `bytes` TakeKeptBlock answered) fitted to the pages its first `used` bytes lie
// on (one at least) while it is held: the room past them is kept apart, for the next file that
// needs room or, where memory is short or the bound leaves no room for it, for the system; a file
// held to the request's end holds no more than its own pages.
void FitKeptBlock(void* block, std::size_t used, std::size_t bytes);
// The block of `bytes`, fitted to its first `used` bytes (or not: `used` is all of it), kept whole
// for a later TakeKeptBlock, with the room past its pages where that is kept still, mapped anew
// past them otherwise (the pages written staying as they are); or unmapped where it cannot be
// whole again or the bound leaves no room. Its arguments are a taken-over block's release's
// (PictureBytes, SetHandleBytesTakingOver).
void GiveKeptBlock(void* block, std::size_t used, std::size_t bytes);

class KeptBuffer {
public:
    KeptBuffer(std::size_t bytes, bool clear);
    ~KeptBuffer();
    KeptBuffer(const KeptBuffer&) = delete;
    KeptBuffer& operator=(const KeptBuffer&) = delete;
    unsigned char* data() const { return mBytes; }

private:
    unsigned char* mBytes = nullptr;
    std::size_t mMapped = 0;   // bytes mapped for it, 0 when it came from the heap
};
