#pragma once

#include <cstdint>

// The plug-in's requests as the platform layer counts them: what follows the machine (the fonts,
// the limits a helper process runs under) looks at it at most once a request, at its first need
// in the request. A process that starts no request (a tool that links the drawing code) is one
// request.

// A request starts (the host called the draw entry).
void StartRequest();
// The number of the request running, counted by StartRequest from 0.
std::uint64_t RequestNumber();

// A want of memory met where the code that met it cannot make it the request's error (the font
// configuration, whose users draw on without it): the request answers out of memory whatever its
// parts answered, and writes no file. Cleared by StartRequest.
void NoteRequestOutOfMemory();
bool RequestRanOutOfMemory();
