#pragma once

// Lets the rest of the host's heap grow on 2 MB large pages. A request fills a few megabytes
// of fresh heap, and on a virtual machine the first touch of each 4 KB page costs more than
// the work done in it; a large page costs about as much as a dozen small ones and serves 512.
// Blocks up to the heap's reserve come from the heap instead of mappings of their own, and
// every thread shares it. Only advice: a system without large pages, or an allocator that is
// not the C library's, keeps working as before.
void pzPlaceHeapOnLargePages();
