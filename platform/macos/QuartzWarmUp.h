#pragma once

// The first request of a process pays for a library and for memory and caches that later
// requests find ready: HarfBuzz, the default faces, memory for the page and its PNG stream's
// working memory, and cairo's glyph cache, which the first text drawn clears (256 kB of fresh
// pages). A library that will draw prepares them on threads of its own while the first script
// is read.

// Starts preparing them in the background; nothing when started already. Without a thread
// to spare, nothing is prepared and the first request makes them as before.
void StartWarmingUpDrawing();

// Waits for the preparing to end; nothing when none runs. A library stops its background
// work this way before it is unloaded.
void FinishWarmingUpDrawing();
