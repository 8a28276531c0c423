#pragma once

// The channel between the plug-in and a helper process it started: a connected pair of AF_UNIX
// sequenced-packet sockets. A packet keeps a message whole and in order, and the descriptors
// sent with it arrive with it; a helper that crashes while it writes a message writes its
// outcome record as a packet of its own, never into the middle of another, and a message is
// never read in parts. Large contents (pixels, documents) travel in shared memory.
#include "linux/Descriptor.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The helper's end of the channel, at this number in every helper.
constexpr int kHelperChannel = 3;
// The most bytes one message carries.
constexpr std::size_t kHelperMostMessageBytes = 64 * 1024;
// The most descriptors one message carries.
constexpr std::size_t kHelperMostDescriptors = 8;

// What a packet holds, its first four bytes.
enum class HelperPacketKind : std::uint32_t { kMessage = 1, kRecord = 2 };

// How a helper ended, in its own words: the packet its crash handlers and its normal end write.
struct HelperOutcomeRecord {
    HelperPacketKind kind = HelperPacketKind::kRecord;
    std::int32_t exitStatus = 0;        // what exit() was given, where signal is 0
    std::int32_t signal = 0;            // the signal that ended it, 0 for a normal end
    std::uint32_t allocationFailed = 0; // 1 where an allocation in it answered no memory
};

// A message received: its bytes, and the descriptors that came with it (close-on-exec).
struct HelperMessage {
    std::vector<unsigned char> bytes;
    std::vector<Descriptor> descriptors;
};

// Sends one message of count bytes (at most kHelperMostMessageBytes) with copies of the
// descriptors (at most kHelperMostDescriptors): 0, or the errno value (EPIPE where the other end
// is gone; EAGAIN where wait is false and the channel has no room). Never raises SIGPIPE; EINTR is
// retried.
int SendHelperMessage(int channel, const void* bytes, std::size_t count, std::span<const int> descriptors,
                      bool wait);

// Sends an outcome record with async-signal-safe calls only, waiting for room: true when it went.
bool SendHelperRecord(int channel, const HelperOutcomeRecord& record);

// What ReceiveHelperPacket found.
enum class HelperPacket {
    kMessage, // a message, in `message`
    kRecord,  // an outcome record, in `record`
    kEnd,     // end of file: the other side has gone, or sends no more
    kNone,    // nothing yet (only where wait is false)
    kError,   // see `error`
};

// Reads the next packet of the channel, waiting for one where wait is true. On kError, `error`
// holds the errno value: EMSGSIZE for a packet larger than any message, EPROTO for one that is
// no packet of ours, EMFILE where the descriptors sent with a message found no room in this
// process (none of them is kept). EINTR is retried.
HelperPacket ReceiveHelperPacket(int channel, bool wait, HelperMessage& message, HelperOutcomeRecord& record,
                                 int& error);
