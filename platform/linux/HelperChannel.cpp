#include "linux/HelperChannel.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/uio.h>

namespace {

static_assert(sizeof(HelperOutcomeRecord) == 16, "the record is one packet of fixed fields, no padding");

// Room for the most descriptors one message carries, aligned as the kernel writes them.
union ControlBuffer {
    cmsghdr header;
    unsigned char bytes[CMSG_SPACE(sizeof(int) * kHelperMostDescriptors)];
};

ssize_t sendRetried(int channel, const msghdr& packet, int flags) {
    ssize_t sent = 0;
    do
        sent = ::sendmsg(channel, &packet, flags | MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent;
}

// The descriptors a received packet carried, kept in holders so that none leaks whatever is
// made of the packet.
std::vector<Descriptor> descriptorsOf(msghdr& packet) {
    std::vector<Descriptor> descriptors;
    for (cmsghdr* part = CMSG_FIRSTHDR(&packet); part != nullptr; part = CMSG_NXTHDR(&packet, part)) {
        if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_RIGHTS)
            continue;
        const std::size_t count = (part->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int descriptor = -1;
            std::memcpy(&descriptor, CMSG_DATA(part) + i * sizeof(int), sizeof descriptor);
            descriptors.emplace_back(descriptor);
        }
    }
    return descriptors;
}

} // namespace

int SendHelperMessage(int channel, const void* bytes, std::size_t count, std::span<const int> descriptors,
                      bool wait) {
    if (count > kHelperMostMessageBytes || descriptors.size() > kHelperMostDescriptors)
        return EMSGSIZE;
    HelperPacketKind kind = HelperPacketKind::kMessage;
    iovec parts[2] = {{&kind, sizeof kind}, {const_cast<void*>(bytes), count}};
    msghdr packet{};
    packet.msg_iov = parts;
    packet.msg_iovlen = 2;
    ControlBuffer control{};
    if (!descriptors.empty()) {
        packet.msg_control = control.bytes;
        packet.msg_controllen = CMSG_SPACE(sizeof(int) * descriptors.size());
        cmsghdr* part = CMSG_FIRSTHDR(&packet);
        part->cmsg_level = SOL_SOCKET;
        part->cmsg_type = SCM_RIGHTS;
        part->cmsg_len = CMSG_LEN(sizeof(int) * descriptors.size());
        std::memcpy(CMSG_DATA(part), descriptors.data(), sizeof(int) * descriptors.size());
    }
    return sendRetried(channel, packet, wait ? 0 : MSG_DONTWAIT) < 0 ? errno : 0;
}

bool SendHelperRecord(int channel, const HelperOutcomeRecord& record) {
    // Called from signal handlers: no allocation, no lock, nothing but sendmsg.
    iovec part{const_cast<HelperOutcomeRecord*>(&record), sizeof record};
    msghdr packet{};
    packet.msg_iov = &part;
    packet.msg_iovlen = 1;
    return sendRetried(channel, packet, 0) == static_cast<ssize_t>(sizeof record);
}

HelperPacket ReceiveHelperPacket(int channel, bool wait, HelperMessage& message, HelperOutcomeRecord& record,
                                 int& error) {
    HelperPacketKind kind{};
    // The packet lands in room for the largest message that is not cleared first, and only what
    // came is kept: clearing (and so touching) the whole room for each message, most of them a
    // few dozen bytes, cost an exchange more than its message did.
    const std::unique_ptr<unsigned char[]> room =
        std::make_unique_for_overwrite<unsigned char[]>(kHelperMostMessageBytes);
    message.bytes.clear();
    message.descriptors.clear();
    iovec parts[2] = {{&kind, sizeof kind}, {room.get(), kHelperMostMessageBytes}};
    ControlBuffer control{};
    msghdr packet{};
    packet.msg_iov = parts;
    packet.msg_iovlen = 2;
    packet.msg_control = control.bytes;
    packet.msg_controllen = sizeof control.bytes;
    // Close-on-exec from the start: a descriptor received here never reaches a program the host
    // starts meanwhile on another thread.
    const int flags = MSG_CMSG_CLOEXEC | (wait ? 0 : MSG_DONTWAIT);
    ssize_t got = 0;
    do
        got = ::recvmsg(channel, &packet, flags);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return HelperPacket::kNone;
        error = errno;
        return HelperPacket::kError;
    }
    std::vector<Descriptor> descriptors = descriptorsOf(packet);
    const std::size_t size =
        static_cast<std::size_t>(got) - std::min(static_cast<std::size_t>(got), sizeof kind);
    message.bytes.assign(room.get(), room.get() + size);
    if (got == 0)
        return HelperPacket::kEnd;
    error = (packet.msg_flags & MSG_TRUNC) != 0    ? EMSGSIZE
            : (packet.msg_flags & MSG_CTRUNC) != 0 ? EMFILE
                                                   : 0;
    if (error != 0)
        return HelperPacket::kError;
    if (static_cast<std::size_t>(got) >= sizeof kind && kind == HelperPacketKind::kMessage) {
        message.descriptors = std::move(descriptors);
        return HelperPacket::kMessage;
    }
    if (static_cast<std::size_t>(got) == sizeof record && kind == HelperPacketKind::kRecord &&
        descriptors.empty()) {
        record.kind = kind;
        std::memcpy(reinterpret_cast<unsigned char*>(&record) + sizeof kind, message.bytes.data(), size);
        message.bytes.clear();
        return HelperPacket::kRecord;
    }
    message.bytes.clear();
    error = EPROTO;
    return HelperPacket::kError;
}
