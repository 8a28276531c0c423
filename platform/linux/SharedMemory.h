#pragma once

#include "linux/Descriptor.h"

#include <cerrno>
#include <cstddef>

// Gives the pages of the `count` mapped bytes from `bytes` memory of their own, as a write to each
// would (a page never written is the kernel's zero page, or no page at all, until then), so that
// what is written there later needs none: in one call where the kernel has it (Linux 5.14), else a
// byte of each page written back into it. 0, or the errno value. Under a container's limit the
// kernel ends a process that finds no page rather than answer it, and takes the PDF helper first.
int PopulatePages(unsigned char* bytes, std::size_t count);

// Memory shared with another process through a descriptor of its own (memfd): made here and
// sent with a message, or received with one and mapped. A block is sealed against growing and
// shrinking once it is made, and a received block is mapped only when it is sealed against
// shrinking: a reader past the end of a file cut under its mapping ends with SIGBUS, so nothing the
// other process does afterwards may cut it.
class SharedMemory {
public:
    SharedMemory() = default;
    ~SharedMemory();
    SharedMemory(SharedMemory&& other) noexcept;
    SharedMemory& operator=(SharedMemory&& other) noexcept;
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    // A fresh block of `bytes` (more than 0), cleared, mapped for reading and writing: 0, or the
    // errno value (EFBIG, without a signal, for a block beyond the process's file-size limit).
    int create(std::size_t bytes);
    // The same, not mapped here: its bytes are written and read through the descriptor (write,
    // read), and only the pages written take memory, in this process or in one that maps it.
    int createUnmapped(std::size_t bytes);
    // A fresh block of the first `count` bytes of the regular file open at `file`, from its start
    // (fewer where it ends sooner), which the kernel copies: not mapped here, so this process never
    // holds the bytes. 0, or the errno value (EIO where the file does not read, EINVAL where it
    // has no bytes left).
    int createCopyOf(int file, std::size_t count);
    // Writes count bytes at offset into a block, or reads them from it, through its descriptor:
    // 0, or the errno value (ENOMEM where no memory could hold a page).
    int write(std::size_t offset, const void* bytes, std::size_t count) const;
    int read(std::size_t offset, void* bytes, std::size_t count) const;
    // Writes `rows` rows of rowBytes bytes, each `stride` bytes after the one before from `first`
    // (the rows of a box of pixels), into the block with each row `blockStride` bytes after the one
    // before from `offset` (the box's rows in their places in a surface the block holds whole); or
    // reads them back from there. A call takes many rows at once. 0, or the errno value (EIO where
    // the block ends before them). A block mapped here (mapHere) is copied through its mapping where
    // the rows lie within its reserved pages (a mapped page that still needs memory could be
    // refused it only by a signal); any other through its descriptor.
    int writeRowsAt(std::size_t offset, std::size_t blockStride, const unsigned char* first, std::size_t stride,
                    std::size_t rowBytes, std::size_t rows);
    int readRowsAt(std::size_t offset, std::size_t blockStride, unsigned char* first, std::size_t stride,
                   std::size_t rowBytes, std::size_t rows);
    // Gives the bytes from `from` up to `to` of a block mapped here pages of their own (what of them
    // is not yet, and what lies between them and the bytes reserved before, so that those reserved
    // stay one run), so that nothing written or read there later, here or in another process,
    // needs memory: 0, or the errno value (ENOMEM where there is no memory for them, EINVAL for a
    // block not mapped here).
    int reserve(std::size_t from, std::size_t to);
    // Whether every page of the bytes from `from` up to `to` is the block's own already, as the
    // process that made it reserved them: then they are taken for the reserved run, so that rows
    // there are copied through a mapping. A block whose pages are missing would need memory of the
    // process that writes or maps them.
    bool holdsReserved(std::size_t from, std::size_t to);
    // Maps the block here for reading and writing, where its bytes were read and written through
    // its descriptor, its reserved pages mapped at once: 0, or the errno value, the block left as
    // it was.
    int mapHere();
    // Maps the received block, whatever its size: 0, or the errno value (EPERM for a descriptor
    // that is no block of shared memory sealed against shrinking, EINVAL for an empty one).
    int map(Descriptor descriptor);
    // Takes the received block without mapping it, its bytes read and written through the
    // descriptor: 0, or the errno value as map answers it.
    int adopt(Descriptor descriptor);

    // Null for a block not mapped here.
    unsigned char* data() const { return mBytes; }
    std::size_t size() const { return mSize; }
    // The block's descriptor, to send; -1 where there is none.
    int descriptor() const { return mDescriptor.get(); }

    // Whether an error of making, writing or mapping a block is a want of memory: ENOMEM, or
    // ENOSPC where strict accounting refuses a block its pages. Any other (no descriptor left,
    // a call refused) is not, and is not to be answered as one.
    static bool isWantOfMemory(int error) { return error == ENOMEM || error == ENOSPC; }

private:
    void unmap();
    int copyRowsAt(std::size_t offset, std::size_t blockStride, unsigned char* first, std::size_t stride,
                   std::size_t rowBytes, std::size_t rows, bool toBlock);
    int createSealed(std::size_t bytes, int seals);
    void mapReserved() const;

    Descriptor mDescriptor;
    unsigned char* mBytes = nullptr;
    std::size_t mSize = 0;
    // The bytes whose pages are reserved, from mReservedFrom up to mReservedTo. Pages are never
    // freed under a block once reserved: it is never cut, and the helper may not punch holes in it
    // (its sandbox refuses fallocate and MADV_REMOVE).
    std::size_t mReservedFrom = 0;
    std::size_t mReservedTo = 0;
};
