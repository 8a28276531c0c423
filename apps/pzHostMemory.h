#pragma once

// Defined in a build with the address sanitizer, whose allocator and stack frames are its own.
#if defined(__SANITIZE_ADDRESS__)
#define PZ_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PZ_ADDRESS_SANITIZER
#endif
#endif

// Lets the rest of the host's heap grow on 2 MB large pages. A request fills a few megabytes
// of fresh heap, and on a virtual machine the first touch of each 4 KB page costs more than
// the work done in it; a large page costs about as much as a dozen small ones and serves 512.
// Blocks up to the heap's reserve come from the heap instead of mappings of their own, and
// every thread shares it. Only advice: a system without large pages, or an allocator that is
// not the C library's, keeps working as before.
void pzPlaceHeapOnLargePages();

// Threads the host and its plug-in start from now on get 512 kB stacks instead of the C
// library's 8 MB. A request starts about ten threads (its picture encoders); here making one
// with a large stack costs twice as long, and ending it gives the stack back to the system
// (the library keeps only 40 MB of them), another slow step. Kept as it is in a build with
// the address sanitizer, whose frames are larger.
void pzUseSmallThreadStacks();
