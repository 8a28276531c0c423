#pragma once

// Inside of the Quartz 2D stand-in: a drawing's operations, written by another process as a cairo
// script (the PDF helper's page, for a vector context), replayed on a surface of the host's.
// cairo's script interpreter is loaded when a script is first replayed.
#include <cairo.h>

#include <cstddef>

enum class QuartzReplay { kDone, kOutOfMemory, kFailed };

// Replays the script's operations on a context of its own over the surface: the script's first
// surface is that one, with its clip, transform and drawing as the script states them.
QuartzReplay quartzReplayOperations(cairo_surface_t* surface, const unsigned char* script, std::size_t size);
